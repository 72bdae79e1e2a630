#include "story/cinematics/DirectorController.h"

#include "engine/Log.h"
#include "engine/PlayableDirector.h"
#include "engine/Runtime.h"
#include "engine/SceneObject.h"
#include "engine/TimelineAsset.h"

engine::PlayableDirector* DirectorController::Director() {
    if (!_director) _director = GetComponent<engine::PlayableDirector>();
    return _director.Get();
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
