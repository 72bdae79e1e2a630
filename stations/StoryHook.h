#pragma once
#include <glm/vec3.hpp>

namespace engine {
class Component;
class Transform;
}  // namespace engine
class TimedBalloon;
class TrayHintBalloon;

// The story's balloons and in-level cinematic loader as the stations reach them: the story fills the slots
// when it registers its types (RegisterStoryTypes). An empty slot does nothing and answers none or false, as
// with no story at all. They hold plain functions and no state of a run, so they are process-wide, as the
// type registry is.
struct StoryHook {
    // BalloonManager.ClearAllBalloons, CreateTrayHintBalloon and CreateBalloonFromTemplate.
    void (*clearAllBalloons)() = nullptr;
    TrayHintBalloon* (*createTrayHintBalloon)(glm::vec3 position) = nullptr;
    TimedBalloon* (*createBalloonFromTemplate)(TimedBalloon* balloonTemplate, engine::Transform* parent,
                                               glm::vec3 position, int fillTime) = nullptr;
    // The in-level cinematic loader (InGameCinematicSceneLoader.Instance), or none; whether it exists and
    // its Pause flag holds the level; setting the flag of the loader.
    engine::Component* (*cinematicLoader)() = nullptr;
    bool (*cinematicPaused)() = nullptr;
    void (*setCinematicPaused)(engine::Component* loader, bool paused) = nullptr;

    // The slots in use.
    static StoryHook& Installed();

    void ClearAllBalloons() const {
        if (clearAllBalloons) clearAllBalloons();
    }
    TrayHintBalloon* CreateTrayHintBalloon(glm::vec3 position) const {
        return createTrayHintBalloon ? createTrayHintBalloon(position) : nullptr;
    }
    TimedBalloon* CreateBalloonFromTemplate(TimedBalloon* balloonTemplate, engine::Transform* parent,
                                            glm::vec3 position, int fillTime) const {
        return createBalloonFromTemplate
                   ? createBalloonFromTemplate(balloonTemplate, parent, position, fillTime)
                   : nullptr;
    }
    engine::Component* CinematicLoader() const { return cinematicLoader ? cinematicLoader() : nullptr; }
    bool CinematicPaused() const { return cinematicPaused && cinematicPaused(); }
    void SetCinematicPaused(engine::Component* loader, bool paused) const {
        if (loader != nullptr && setCinematicPaused) setCinematicPaused(loader, paused);
    }
};
