#include "framework/WaitForPlayableEnd.h"

#include "engine/Log.h"
#include "engine/PlayableDirector.h"
#include "story/cinematics/DirectorController.h"

namespace KTN {

WaitForPlayableEnd::WaitForPlayableEnd(engine::PlayableDirector* director, engine::TimelineAsset* playThis)
    : playableDirector(director) {
    if (!playableDirector) {
        engine::Debug::LogError("WaitForPlayableEnd was given no director; it does not wait");
        return;
    }
    director->playableAsset = playThis;
    if (auto* controller = director->GetComponent<DirectorController>()) controller->RebindTracks();
    director->Play();
}

bool WaitForPlayableEnd::KeepWaiting() {
    engine::PlayableDirector* director = playableDirector.Get();
    return director && (director->state() == engine::PlayState::Playing || director->time > 0.0);
}

}  // namespace KTN
