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
class LevelComposition;
namespace KTN {
class SavedFloat;
}

// The base of the game's timeline directors: a component beside the engine's director on the same
// scene object, which binds the director's timeline to the scene before it plays.
class DirectorController : public KTN::KTNComponent {
public:
    ENGINE_TYPE(DirectorController, KTN::KTNComponent)
    void Describe(engine::FieldVisitor& visitor) override;

    // The engine's director on the same scene object, looked up again once the cached one is gone.
    engine::PlayableDirector* Director();

    // Binds each output track of the director's timeline to the active scene object named by the track's
    // parent (its group track, or the timeline itself for a track at the top level), found once per name;
    // music tracks are passed over. A custom track binds its own component type on that object, an
    // animation track the object of its first animator, an activation track the object itself. A missing
    // object gives an error line and leaves that track unbound. Nothing without a director or a timeline.
    void RebindTracks();

    // Jumps to two frames before the timeline's end (at its frame rate), marks the cinematic skipped and
    // plays on when the director was paused.
    virtual void SkipCinematic();

    // Listens to the director's rebinding requests (engine::PlayableDirector::RebindTracks).
    void OnEnabled() override;

    const LevelComposition* levelComposition() const { return _levelComposition; }

    // Scene objects found at the last rebinding, by the name they were looked up by.
    std::map<std::string, engine::Ref<engine::SceneObject>> trackBindings;
    // Not read while playing.
    bool startAnimationOnCurrentTime = false;
    // The level whose cinematics are played.
    LevelComposition* _levelComposition = nullptr;
    // The timeline now playing was skipped.
    bool skipped = false;

    // Where editing tools start a timeline (stored globally under "editorTimelineInitialTime").
    static KTN::SavedFloat& editorTimelineInitialTime();

protected:
    DirectorController() = default;

private:
    engine::Ref<engine::PlayableDirector> _director;
    bool listening = false;
};

namespace KTN::Cinematics {
// The director of story-telling timelines; it adds nothing to the base.
class TellStoryDirectorController : public DirectorController {
public:
    ENGINE_TYPE(TellStoryDirectorController, DirectorController)
};
}  // namespace KTN::Cinematics
