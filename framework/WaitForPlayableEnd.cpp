/*
 * Starts a timeline from the constructor, then lets a routine poll the director until it has
 * stopped. Without a director the reference stays empty, so the first check already ends the wait.
 */
#include "framework/WaitForPlayableEnd.h"

#include "engine/Log.h"
#include "engine/PlayableDirector.h"

namespace KTN {

WaitForPlayableEnd::WaitForPlayableEnd(engine::PlayableDirector* director, engine::TimelineAsset* playThis)
    : playableDirector(director) {
    if (!playableDirector) {
        engine::Debug::LogError("WaitForPlayableEnd was given no director; it does not wait");
        return;
    }
    // Set before rebinding and playing, so that both act on playThis.
    director->playableAsset = playThis;
    director->RebindTracks();
    director->Play();
}

bool WaitForPlayableEnd::KeepWaiting() {
    engine::PlayableDirector* director = playableDirector.Get();
    return director && (director->state() == engine::PlayState::Playing || director->time > 0.0);
}

}  // namespace KTN
