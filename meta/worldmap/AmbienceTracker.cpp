/*
 * Keeps a list of enabled ambience points and each frame picks the one nearest to the main camera.
 * When the pick differs from previousSFXPoint, StartNewAmbienceSFX swaps the sounds and remembers
 * the new point. An animatic stops the current sound and sets stopAmbience, which makes OnFrame
 * return early until the animatic ends.
 */
#include "meta/worldmap/AmbienceTracker.h"

#include <algorithm>

#include "app/data/GameParameters.h"
#include "engine/Camera.h"
#include "engine/FieldVisitor.h"
#include "engine/Transform.h"
#include "framework/EventHolder.h"
#include "framework/GameEventSystem.h"
#include "framework/SFX.h"
#include "framework/SFXSingletonPlayer.h"

namespace KTN {

void AmbienceSFXPoint::Describe(engine::FieldVisitor& v) {
    Component::Describe(v);
    v.Field("AmbienceSFX", AmbienceSFX);
}

void AmbienceSFXPoint::OnEnabled() {
    if (AmbienceTracker* tracker = AmbienceTracker::Instance()) tracker->AmbienceSFXPoints.emplace_back(this);
}

void AmbienceSFXPoint::OnDisabled() {
    // Asking for the instance would create a tracker, so a point that is being disabled checks
    // first.
    if (!AmbienceTracker::HasBeenInstantiated()) return;
    auto& points = AmbienceTracker::Instance()->AmbienceSFXPoints;
    // A point leaves the list; dead references go with it.
    std::erase_if(
        points, [this](const engine::Ref<AmbienceSFXPoint>& point) { return !point || point.Get() == this; });
}

void AmbienceTracker::OnEnabled() {
    auto context = GameEventSystem::Context(this);
    EventHolder& events = context;
    events.animaticStart.AddListener(Listener::Of(this, &AmbienceTracker::AnimaticStarted));
    events.animaticEnd.AddListener(Listener::Of(this, &AmbienceTracker::AnimaticFinished));
}

void AmbienceTracker::AnimaticStarted() {
    stopAmbience = true;
    SFXSingletonPlayer::StaticStop(currentPlayingSFX.Get());
}

void AmbienceTracker::AnimaticFinished() {
    stopAmbience = false;
}

// The caller must have set currentClosestSFXPoint already. previousSFXPoint changes last because
// its old value is still needed to stop the earlier sound.
void AmbienceTracker::StartNewAmbienceSFX(SFX* sfx) {
    currentPlayingSFX = sfx;
    const GameParameters* parameters = GameParameters::Instance();
    SFXSingletonPlayer::StaticPlay(sfx, parameters ? parameters->worldMapAmbienceAMG : nullptr);
    if (AmbienceSFXPoint* previous = previousSFXPoint.Get())
        SFXSingletonPlayer::StaticStop(previous->AmbienceSFX.Get());
    previousSFXPoint = currentClosestSFXPoint;
}

void AmbienceTracker::OnFrame() {
    if (stopAmbience) return;
    if (AmbienceSFXPoints.empty()) {
        // Forgetting the previous point makes the next enabled one count as new, even if it is the
        // same point.
        previousSFXPoint.Reset();
        return;
    }
    // Without a main camera the last known position stays in use.
    if (engine::Camera* camera = engine::Camera::main())
        cameraPosition = camera->GetTransform()->GetPosition();

    AmbienceSFXPoint* closest = nullptr;
    float closestDistance = 0.0f;
    for (const engine::Ref<AmbienceSFXPoint>& ref : AmbienceSFXPoints) {
        AmbienceSFXPoint* point = ref.Get();
        if (!point) continue;
        // Squared distances order the points as the distances do; on a tie the earlier point stays.
        const glm::vec3 offset = point->GetTransform()->GetPosition() - cameraPosition;
        const float distance = glm::dot(offset, offset);
        // The first live point is taken without comparing, so the starting distance of 0 never
        // wins.
        if (!closest || distance < closestDistance) {
            closest = point;
            closestDistance = distance;
        }
    }
    if (!closest) return;
    currentClosestSFXPoint = closest;
    if (previousSFXPoint.Get() != closest) StartNewAmbienceSFX(closest->AmbienceSFX.Get());
}

}  // namespace KTN
