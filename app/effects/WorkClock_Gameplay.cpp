/*
 * Turns level-clock times into the picture of a dial and removes the dial when its time is up.
 * Each OnFrame passes its two times to StepWorkClock, which either draws the progress and returns
 * true, or draws nothing and returns false, whereupon the caller destroys an object. The outro
 * event is the other way out. Progress is not stored but worked out afresh each frame, so changed
 * times take effect at the next step.
 */
#include "app/effects/WorkClock_Gameplay.h"

#include <algorithm>
#include <glm/vec3.hpp>

#include "engine/FieldVisitor.h"
#include "engine/Graphic.h"
#include "engine/Resources.h"
#include "engine/SceneObject.h"
#include "engine/Transform.h"
#include "framework/EventHolder.h"
#include "framework/GameEventSystem.h"
#include "framework/Listener.h"
#include "level/clock/LevelClock.h"

bool StepWorkClock(engine::Image* filledImage, engine::SceneObject* clockPointer, int start, int end) {
    const int now = LevelClock::levelTime();
    if (now >= end) return false;
    // With start 1000 and end 5000, time 2000 gives 0.25: a quarter ring and the hand at -90
    // degrees. Times before the start clamp to 0, and the test on `end > start` keeps the divisor
    // above zero.
    const float p =
        end > start
            ? std::clamp(static_cast<float>(now - start) / static_cast<float>(end - start), 0.0f, 1.0f)
            : 1.0f;
    if (filledImage) filledImage->SetFillAmount(p);
    if (clockPointer) clockPointer->GetTransform()->SetEulerAngles(glm::vec3(0.0f, 0.0f, -360.0f * p));
    return true;
}

namespace {
// The outro listener of a clock, owned by the clock: it goes when the clock is destroyed.
template <class Clock>
void ListenToOutro(Clock* clock, void (Clock::*hide)(bool)) {
    auto context = KTN::GameEventSystem::Context(clock);
    KTN::EventHolder& events = context;
    // The private HideBalloon can be passed in because each clock forms the pointer inside its own
    // method.
    events.outroStarted.AddListener(KTN::Listener::Of(clock, hide));
}

template <class Clock>
void DescribeClock(engine::FieldVisitor& v, Clock& clock) {
    v.Field("filledImage", clock.filledImage);
    v.Field("clockPointer", clock.clockPointer);
}
}  // namespace

void WorkClock_Gameplay::Describe(engine::FieldVisitor& v) {
    KTNComponent::Describe(v);
    DescribeClock(v, *this);
    v.Field("StartTime", StartTime);
    v.Field("EndTime", EndTime);
}

void WorkClock_Gameplay::OnEnabled() {
    ListenToOutro(this, &WorkClock_Gameplay::HideBalloon);
}

// Pairs with OnEnabled, so a clock switched off and on again does not hold two registrations.
void WorkClock_Gameplay::OnDisabled() {
    KTN::GameEventSystem::UnregisterFromAllEvents(this);
}

WorkClock_Gameplay* WorkClock_Gameplay::Create(const WorkClock_Gameplay* clockTemplate,
                                               engine::Transform* parent, int duration) {
    if (clockTemplate == nullptr) return nullptr;
    WorkClock_Gameplay* clock = engine::Instantiate(clockTemplate, parent);
    // Set after the copy is made, replacing the template's times. A duration of 0 makes both
    // equal, so the first step already ends the clock.
    clock->StartTime = LevelClock::levelTime();
    clock->EndTime = clock->StartTime + duration;
    return clock;
}

void WorkClock_Gameplay::OnFrame() {
    if (!StepWorkClock(filledImage.Get(), clockPointer.Get(), StartTime, EndTime))
        engine::Destroy(GetSceneObject());
}

void WorkClock_Gameplay::HideBalloon(bool) {
    engine::Destroy(GetSceneObject());
}

void WorkClock_InspectorFields::Describe(engine::FieldVisitor& v) {
    KTNComponent::Describe(v);
    DescribeClock(v, *this);
    v.Field("delay", delay);
    v.Field("startTime", startTime);
    v.Field("endTime", endTime);
}

void WorkClock_InspectorFields::OnCreated() {
    // Both times are overwritten here, whatever the scene holds: a delay of 3000 at level time
    // 12000 ends at 15000.
    startTime = LevelClock::levelTime();
    endTime = delay + startTime;
    ListenToOutro(this, &WorkClock_InspectorFields::HideBalloon);
}

void WorkClock_InspectorFields::OnDestroyed() {
    KTN::GameEventSystem::UnregisterFromAllEvents(this);
}

void WorkClock_InspectorFields::OnFrame() {
    if (!StepWorkClock(filledImage.Get(), clockPointer.Get(), startTime, endTime))
        engine::Destroy(GetSceneObject());
}

void WorkClock_InspectorFields::HideBalloon(bool) {
    engine::Destroy(GetSceneObject());
}

void WorkClock_UI::Describe(engine::FieldVisitor& v) {
    KTNComponent::Describe(v);
    DescribeClock(v, *this);
    v.Field("StartTime", StartTime);
    v.Field("EndTime", EndTime);
}

void WorkClock_UI::OnEnabled() {
    ListenToOutro(this, &WorkClock_UI::HideBalloon);
}

void WorkClock_UI::OnDisabled() {
    KTN::GameEventSystem::UnregisterFromAllEvents(this);
}

void WorkClock_UI::OnFrame() {
    if (StepWorkClock(filledImage.Get(), clockPointer.Get(), StartTime, EndTime)) return;
    // The balloon canvas it was placed on goes with it.
    engine::Transform* parent = GetTransform()->GetParent();
    // Without a parent, the clock's own object goes instead.
    engine::Destroy(parent ? parent->GetSceneObject() : GetSceneObject());
}

void WorkClock_UI::HideBalloon(bool) {
    engine::Destroy(GetSceneObject());
}
