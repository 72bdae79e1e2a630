#pragma once
#include <map>
#include <string>

#include "engine/Object.h"
#include "engine/TypeInfo.h"
#include "framework/KTNComponent.h"

namespace engine {
class PlayableDirector;
class SceneObject;
}  // namespace engine

// The base of the game's timeline directors: a component beside the engine's director on the same
// scene object, which binds the director's timeline to the scene before it plays.
class DirectorController : public KTN::KTNComponent {
public:
    ENGINE_TYPE(DirectorController, KTN::KTNComponent)

    // The engine's director on the same scene object, looked up again once the cached one is gone.
    engine::PlayableDirector* Director();

    // Binds each output track of the director's timeline to the active scene object named by the track's
    // parent (its group track, or the timeline itself for a track at the top level). A missing object
    // gives an error line and leaves that track as it was. Nothing without a director or a timeline.
    void RebindTracks();

    // Listens to the director's rebinding requests (engine::PlayableDirector::RebindTracks).
    void OnEnabled() override;

    // Scene objects found at the last rebinding, by the name they were looked up by.
    std::map<std::string, engine::Ref<engine::SceneObject>> trackBindings;

protected:
    DirectorController() = default;

private:
    engine::Ref<engine::PlayableDirector> _director;
    bool listening = false;
};
