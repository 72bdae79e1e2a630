/*
 * Keeps a meter between the hero's walking and standing, driven by movement events and updated
 * once a frame. The events only set `isHeroMoving` and `blocked`; `OnFrame` reads both and changes
 * `fillAmount`, which the gauge then shows. `StartOfShift` must run first, because it computes
 * `fillSpeed` and lifts the initial block.
 */
#include "level/objectives/HeroMovingObjective.h"

#include "engine/FieldVisitor.h"
#include "engine/Log.h"
#include "engine/SceneObject.h"
#include "engine/Time.h"
#include "framework/EventHolder.h"
#include "framework/GameEventSystem.h"
#include "level/objectives/ObjectiveGauge.h"

void HeroMovingObjective::Describe(engine::FieldVisitor& visitor) {
    BaseObjective::Describe(visitor);
    visitor.Field("objectiveCountdownDuration", objectiveCountdownDuration);
    visitor.Field("stayTime", stayTime);
    visitor.Field("fillUpSpeed", fillUpSpeed);
    visitor.Field("dropSpeed", dropSpeed);
    visitor.Field("isHeroMoving", isHeroMoving);
    visitor.Field("_maxCount", _maxCount);
}

void HeroMovingObjective::OnEnabled() {
    BaseObjective::OnEnabled();
    KTN::EventHolder& events = KTN::GameEventSystem::Events();
    {
        auto context = KTN::GameEventSystem::Context(this);
        events.heroStartsMoving.AddListener(
            KTN::Listener::Of(this, &HeroMovingObjective::OnHeroStartsMoving));
        events.heroStoppedMoving.AddListener(
            KTN::Listener::Of(this, &HeroMovingObjective::OnHeroStoppedMoving));
        events.startOfShift.AddListener(KTN::Listener::Of(this, &HeroMovingObjective::StartOfShift));
    }
    fillAmount = 1.0f;
    isHeroMoving = false;
}

void HeroMovingObjective::OnDisabled() {
    BaseObjective::OnDisabled();
    KTN::GameEventSystem::UnregisterFromAllEvents(this);
}

void HeroMovingObjective::StartOfShift(LevelComposition* /*composition*/) {
    // The duration passes through `CheckedCountdown` before it is used as a divisor. `fillSpeed`
    // is the share of the meter per second: 10000 ms gives 0.1, so a full meter drains in 10 s at
    // a `dropSpeed` of 1.
    objectiveCountdownDuration = CheckedCountdown(objectiveCountdownDuration, "objectiveCountdownDuration");
    fillSpeed = 1.0f / (static_cast<float>(objectiveCountdownDuration) / 1000.0f);
    Initialize();
    blocked = false;
}

bool HeroMovingObjective::ShouldUpdate() {
    if (isFinished || blocked) return false;
    return BaseObjective::ShouldUpdate();
}

void HeroMovingObjective::OnFrame() {
    BaseObjective::OnFrame();
    if (!ShouldUpdate()) return;
    const float frame = engine::Time::DeltaTime();
    if (isHeroMoving) {
        fillAmount += fillSpeed * fillUpSpeed * frame;
    } else {
        // Tested before draining, so the failure comes a frame after the meter runs out, and only
        // if the hero is still standing then. At 0.001 with a drain of 0.002, this frame ends at
        // -0.001 and the next one fails.
        if (fillAmount <= 0.0f) {
            End(false);
            return;
        }
        fillAmount -= fillSpeed * dropSpeed * frame;
    }
    if (ObjectiveGauge* opened = Gauge()) opened->SetProgress(fillAmount);
}

void HeroMovingObjective::OnHeroStartsMoving(ICharacterDestination* /*destination*/) {
    isHeroMoving = true;
}

void HeroMovingObjective::OnHeroStoppedMoving(ICharacterDestination* /*destination*/) {
    StartRoutine(Grace());
    isHeroMoving = false;
}

// `stayTime` is in seconds, unlike the countdown. The freeze holds in both directions: with 2 s, a
// hero who walks off after 1 s starts refilling the meter only when the second second is over.
engine::Routine HeroMovingObjective::Grace() {
    blocked = true;
    co_await engine::WaitForSeconds{stayTime};
    blocked = false;
}

void HeroMovingObjective::End(bool success) {
    BaseObjective::End(success);
    if (success) InvokeFirstProgressEvent();
}
