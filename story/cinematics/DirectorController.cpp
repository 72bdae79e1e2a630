#include "story/cinematics/DirectorController.h"

#include "engine/Log.h"
#include "engine/PlayableDirector.h"
#include "engine/Runtime.h"
#include "engine/SceneObject.h"
#include "engine/TimelineAsset.h"

engine::PlayableDirector* DirectorController::Director() {
    if (!_director) {
        _director = GetComponent<engine::PlayableDirector>();
        listening = false;
    }
    engine::PlayableDirector* director = _director.Get();
    if (director != nullptr && !listening) {
        listening = true;
        // The controller may go before its director: a request after that finds no controller.
        director->rebinding.push_back(
            [self = engine::Ref<DirectorController>(this)](engine::PlayableDirector&) {
                if (DirectorController* controller = self.Get()) controller->RebindTracks();
            });
    }
    return director;
}

void DirectorController::OnEnabled() {
    Director();
}

void DirectorController::RebindTracks() {
    engine::PlayableDirector* director = Director();
    engine::TimelineAsset* timeline = director ? director->playableAsset.Get() : nullptr;
    if (!timeline) return;
    trackBindings.clear();
    for (engine::TrackAsset* track : timeline->GetOutputTracks()) {
        const std::string& name = track->GetParent()->GetName();
        engine::SceneObject* found = nullptr;
        if (auto known = trackBindings.find(name); known != trackBindings.end()) found = known->second.Get();
        if (!found) found = engine::Runtime::Current().FindObject(name);
        if (!found) {
            engine::Debug::LogError("Director controller couldn't find an object named '" + name + "'");
            continue;
        }
        trackBindings[name] = found;
        director->SetGenericBinding(track, found);
    }
}
