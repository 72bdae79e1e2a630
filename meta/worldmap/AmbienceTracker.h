#pragma once
#include <glm/glm.hpp>
#include <vector>

#include "engine/Component.h"
#include "engine/Object.h"
#include "engine/TypeInfo.h"
#include "framework/Singleton.h"

namespace KTN {

class SFX;

// A place in a scene with the looping ambience heard while it is the point nearest to the main camera.
class AmbienceSFXPoint : public engine::Component {
public:
    ENGINE_TYPE(AmbienceSFXPoint, engine::Component)
    void Describe(engine::FieldVisitor& v) override;

    // Joins the tracker's list, creating the tracker when there is none.
    void OnEnabled() override;
    // Leaves the list of an existing tracker.
    void OnDisabled() override;

    engine::Ref<SFX> AmbienceSFX;
};

// Plays the ambience of the point nearest to the main camera, switching when another point becomes
// nearer, and falls silent while a video animatic plays. Made on first need and kept for the run.
class AmbienceTracker : public AutoSingleton<AmbienceTracker> {
public:
    ENGINE_TYPE(AmbienceTracker, AutoSingleton<AmbienceTracker>)

    // Listens to the animatic events for the rest of the run.
    void OnEnabled() override;
    void OnFrame() override;

    void AnimaticStarted();
    void AnimaticFinished();
    // Starts `sfx` on the world-map ambience group, then stops the ambience of the point started before.
    void StartNewAmbienceSFX(SFX* sfx);

    // The enabled points, in the order they were enabled.
    std::vector<engine::Ref<AmbienceSFXPoint>> AmbienceSFXPoints;
    glm::vec3 cameraPosition{0.0f};
    engine::Ref<AmbienceSFXPoint> previousSFXPoint;
    engine::Ref<AmbienceSFXPoint> currentClosestSFXPoint;
    bool stopAmbience = false;
    engine::Ref<SFX> currentPlayingSFX;
};

}  // namespace KTN
