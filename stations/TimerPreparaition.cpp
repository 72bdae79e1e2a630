/*
 * Runs two kinds of dial clock for self-cooking items, both timed in level milliseconds from
 * StartTime. On each frame a running clock turns the time into a progress and the progress into a
 * pointer angle, a phase taking one third of the dial however long it lasts. Taking the item and
 * running out of time both lead to StartClosing, whose routine pops, shrinks and destroys the
 * clock. The templates at the top hold the steps the two classes share.
 */
#include "stations/TimerPreparaition.h"

#include <fmt/format.h>

#include <algorithm>
#include <glm/gtc/quaternion.hpp>

#include "app/ui/ColorPulse.h"
#include "engine/FieldVisitor.h"
#include "engine/Graphic.h"
#include "engine/Log.h"
#include "engine/SceneObject.h"
#include "engine/Sprite.h"
#include "engine/Transform.h"
#include "engine/Tween.h"
#include "engine/TypeRegistry.h"
#include "framework/EventHolder.h"
#include "framework/GameEventSystem.h"
#include "framework/WaitForMilliseconds.h"
#include "level/clock/LevelClock.h"
#include "level/clock/WaitForLevelTime.h"
#include "stations/SelfCookingItemButton.h"

namespace {

constexpr int kZoneCount = 3;
constexpr float kPopScale = 1.4f;
constexpr int kPopMs = 100;
constexpr int kShrinkMs = 500;
// The success pause is divided by this in whole milliseconds, so a remainder is lost: 500 gives
// six steps of 83, 498 in all.
constexpr int kSuccessSteps = 6;

// Where t lies between from and to, clamped to 0..1; 0 for an empty interval.
float Fraction(float from, float to, float t) {
    if (to <= from) return 0.0f;
    return std::clamp((t - from) / (to - from), 0.0f, 1.0f);
}

// One full turn over the dial: z from 0 to -360 degrees.
void TurnPointer(engine::SceneObject* pointer, float progress) {
    if (pointer == nullptr) return;
    // The phase borders at one and two thirds fall on -120 and -240 degrees.
    const float degrees = -360.0f * std::clamp(progress, 0.0f, 1.0f);
    // Sets the whole rotation from the progress and adds nothing to the old one, so skipped frames
    // cause no drift.
    pointer->GetTransform()->localRotation = glm::quat(glm::vec3(0.0f, 0.0f, glm::radians(degrees)));
}

// Destroys the parent object, or the object itself when asked to or when it has none.
void DestroySelfOrParent(engine::Component* clock, bool ownObjectOnly) {
    engine::Transform* parent = clock->GetTransform()->GetParent();
    // The condition of the ?: is the whole || expression, so the parent is read only when there is
    // one.
    engine::Destroy(ownObjectOnly || parent == nullptr ? clock->GetSceneObject() : parent->GetSceneObject());
}

// The item of the clock was taken: the dial freezes, then the success close, or the clock goes at once.
template <class Clock>
void Taken(Clock& clock, const SelfCookingItemButton* button) {
    // A press is announced to all listening clocks, so each one picks out its own button. The null
    // test keeps a clock without a button from answering a press that carries none.
    if (button == nullptr || button != clock.parentButton) return;
    // Must come before the closing: with the clock paused, OnFrame no longer moves the dial or
    // reports a timeout during the success pause.
    clock.isPaused = true;
    if (clock.animateSuccess)
        clock.StartClosing(true);
    else
        clock.DestroyWithParent();
}

// The closing routine runs once.
template <class Clock>
void StartClosingOnce(Clock& clock, bool success) {
    // OnFrame asks for closing again on each frame after the end, and without this test each
    // request would start another routine. The first request decides: a press after a timeout does
    // not turn the close into a success.
    if (clock.isClosing) return;
    clock.isClosing = true;
    clock.StartRoutine(clock.ScaleDownAndClose(success));
}

}  // namespace

void TimerPreparaition::Describe(engine::FieldVisitor& visitor) {
    KTN::KTNComponent::Describe(visitor);
    visitor.Field("DontDestroyParent", DontDestroyParent);
    visitor.Field("StartTime", StartTime);
    visitor.Field("CookingDuration", CookingDuration);
    visitor.Field("ReadyDuration", ReadyDuration);
    visitor.Field("DecayDuration", DecayDuration);
    visitor.Field("parentButton", parentButton);
    visitor.Field("preparationZones", preparationZones);
    visitor.Field("clockPointer", clockPointer);
    visitor.Field("PauseDuration", PauseDuration);
    visitor.Field("animateSuccess", animateSuccess);
    visitor.Field("warningPulse", warningPulse);
    visitor.Field("readyTimeProportion", readyTimeProportion);
    visitor.Field("backgroundFiller", backgroundFiller);
}

void TimerPreparaition::OnEnabled() {
    KTN::EventHolder& events = KTN::GameEventSystem::Events();
    events.selfCookingItemButtonPressed.AddListener(
        KTN::Listener::Of(this, &TimerPreparaition::OnSelfCookingButtonPressed), this);
    auto context = KTN::GameEventSystem::Context(this);
    events.outroStarted.AddListener(KTN::Listener::Of(this, &TimerPreparaition::HideBalloon));
}

void TimerPreparaition::OnDisabled() {
    // The event system may already be gone when the clock is disabled, and then there is nothing
    // to unregister from.
    if (KTN::GameEventSystem::TryInstance()) KTN::GameEventSystem::UnregisterFromAllEvents(this);
}

// Only reports a short list. The clock still runs with it, since SetState treats a missing zone as
// none.
void TimerPreparaition::SanityCheck() {
    KTN::KTNComponent::SanityCheck();
    if (preparationZones.size() < kZoneCount)
        engine::Debug::LogError(fmt::format("TimerPreparaition {}: preparationZones holds {} of the {} zones",
                                            GetSceneObject()->GetName(), preparationZones.size(),
                                            kZoneCount));
}

// Finishes without waiting; the co_return is what makes the body a routine, as the return type
// requires.
engine::Routine TimerPreparaition::Init() {
    SanityCheck();
    co_return;
}

// Not a plain getter: it also switches the zone and starts the warning pulse. With StartTime 1000,
// CookingDuration 3000, ReadyDuration 2000 and readyTimeProportion 0.5, the borders are 4000, 5000
// and 6000. A time of 2500 gives 0.5 / 3 = 0.17, 4500 gives 0.5, and 5500 gives 2/3 + 0.5 / 3 =
// 0.83.
float TimerPreparaition::Progress(int t) {
    const auto time = static_cast<float>(t);
    const auto start = static_cast<float>(StartTime);
    const auto ready = static_cast<float>(StartTime + CookingDuration);
    const float end = ready + static_cast<float>(ReadyDuration);
    const float pressure = ready + readyTimeProportion * static_cast<float>(ReadyDuration);
    if (time < ready) {
        SetState(TimerPreparationState::Preparing);
        return Fraction(start, ready, time) / 3.0f;
    }
    if (time < pressure) {
        SetState(TimerPreparationState::Ready);
        return 1.0f / 3.0f + Fraction(ready, pressure, time) / 3.0f;
    }
    if (time < end) {
        SetState(TimerPreparationState::TimePressure);
        // This branch runs on each frame of the phase, so the pulse is started only while it is
        // not already pulsing.
        if (ColorPulse* pulse = warningPulse.Get(); pulse && !pulse->pulsing) pulse->StartPulse();
        return 2.0f / 3.0f + Fraction(pressure, end, time) / 3.0f;
    }
    // From the end on no state is set, so the last zone stays as it is while the progress drops to
    // 0.
    return 0.0f;
}

void TimerPreparaition::OnFrame() {
    if (isPaused) return;
    const int t = LevelClock::levelTime();
    const float progress = Progress(t);
    if (engine::Image* filler = backgroundFiller.Get()) filler->SetFillAmount(progress);
    TurnPointer(clockPointer.Get(), progress);
    // Stays true until the object is destroyed; isClosing absorbs the repeats.
    if (t >= StartTime + TotalDuration()) StartClosing(false);
}

void TimerPreparaition::SetState(TimerPreparationState state) {
    // Progress calls this on each frame, so the zones are touched only when the state changes.
    if (state == currentState) return;
    auto zone = [&](TimerPreparationState s) -> engine::SceneObject* {
        const auto index = static_cast<size_t>(s);
        // A state beyond the end of the list has no object; currentState still changes, so the old
        // zone goes off and none comes on.
        return index < preparationZones.size() ? preparationZones[index].Get() : nullptr;
    };
    if (engine::SceneObject* old = zone(currentState)) old->SetActive(false);
    if (engine::SceneObject* now = zone(state)) now->SetActive(true);
    currentState = state;
}

void TimerPreparaition::OnSelfCookingButtonPressed(SelfCookingItemButton* button) {
    Taken(*this, button);
}

// Closes as a timeout does, without the success pause.
void TimerPreparaition::ForceClose() {
    StartClosing(false);
}

void TimerPreparaition::StartClosing(bool success) {
    StartClosingOnce(*this, success);
}

engine::Routine TimerPreparaition::ScaleDownAndClose(bool success) {
    // Set here as well, so a routine started directly also blocks a second close.
    isClosing = true;
    // Holds the dial for the success pause, rounded down to a multiple of six; a PauseDuration
    // below 6 gives no pause.
    if (success && PauseDuration > 0)
        co_await KTN::WaitForDurationInLevel(kSuccessSteps * (PauseDuration / kSuccessSteps));
    engine::Tweens::ScaleTo(GetTransform(), glm::vec3(kPopScale), kPopMs / 1000.0f);
    // The tween is not awaited itself, so this wait of equal length lets the pop end before the
    // shrink begins. With a PauseDuration of 600 a successful close takes 600 + 100 + 500 = 1200
    // level ms.
    co_await KTN::WaitForDurationInLevel(kPopMs);
    engine::Tweens::ScaleTo(GetTransform(), glm::vec3(0.0f), kShrinkMs / 1000.0f);
    co_await KTN::WaitForDurationInLevel(kShrinkMs);
    DestroyWithParent();
}

// Used when the outro starts: the clock's own object goes at once, with no animation, and the
// parent stays whatever DontDestroyParent says.
void TimerPreparaition::HideBalloon(bool /*started*/) {
    engine::Destroy(GetSceneObject());
}

void TimerPreparaition::DestroyWithParent() {
    DestroySelfOrParent(this, DontDestroyParent);
}

void DecayClock_UI::Describe(engine::FieldVisitor& visitor) {
    KTN::KTNComponent::Describe(visitor);
    visitor.Field("backgroundImage", backgroundImage);
    visitor.Field("normalBGSprite", normalBGSprite);
    visitor.Field("readyBGSprite", readyBGSprite);
    visitor.Field("clockPointer", clockPointer);
    visitor.Field("StartTime", StartTime);
    visitor.Field("CookingDuration", CookingDuration);
    visitor.Field("ReadyDuration", ReadyDuration);
    visitor.Field("DecayDuration", DecayDuration);
    visitor.Field("PauseDuration", PauseDuration);
    visitor.Field("animateSuccess", animateSuccess);
    visitor.Field("parentButton", parentButton);
}

void DecayClock_UI::OnEnabled() {
    KTN::GameEventSystem::Events().selfCookingItemButtonPressed.AddListener(
        KTN::Listener::Of(this, &DecayClock_UI::OnSelfCookingButtonPressed), this);
}

void DecayClock_UI::OnDisabled() {
    if (KTN::GameEventSystem::TryInstance()) KTN::GameEventSystem::UnregisterFromAllEvents(this);
}

void DecayClock_UI::SetBackground(engine::Sprite* sprite) {
    if (engine::Image* image = backgroundImage.Get()) image->sprite = sprite;
}

// Unlike TimerPreparaition, the last third runs over DecayDuration, after the full ReadyDuration.
// With a start of 0 and durations of 3000, 2000 and 4000, a time of 7000 is halfway through the
// decay and gives 2/3 + 0.5 / 3 = 0.83.
void DecayClock_UI::OnFrame() {
    if (isPaused) return;
    const auto t = static_cast<float>(LevelClock::levelTime());
    const auto start = static_cast<float>(StartTime);
    const auto ready = static_cast<float>(StartTime + CookingDuration);
    const float decaying = ready + static_cast<float>(ReadyDuration);
    const float end = decaying + static_cast<float>(DecayDuration);
    // Kept from the end on, so the pointer rests at the full turn while the clock closes.
    float progress = 1.0f;
    if (t < ready) {
        SetBackground(normalBGSprite);
        progress = Fraction(start, ready, t) / 3.0f;
    } else if (t < decaying) {
        SetBackground(readyBGSprite);
        progress = 1.0f / 3.0f + Fraction(ready, decaying, t) / 3.0f;
    } else if (t < end) {
        SetBackground(normalBGSprite);
        progress = 2.0f / 3.0f + Fraction(decaying, end, t) / 3.0f;
    }
    TurnPointer(clockPointer.Get(), progress);
    if (t >= end) StartClosing(false);
}

void DecayClock_UI::OnSelfCookingButtonPressed(SelfCookingItemButton* button) {
    Taken(*this, button);
}

void DecayClock_UI::StartClosing(bool success) {
    StartClosingOnce(*this, success);
}

engine::Routine DecayClock_UI::ScaleDownAndClose(bool success) {
    isClosing = true;
    if (success && PauseDuration > 0) {
        for (int step = 0; step < kSuccessSteps; ++step) {
            // Blinks between the two backgrounds, normal first and ready last. This relies on
            // Taken having paused the clock, since a running OnFrame would set the background
            // again on each frame. A PauseDuration of 600 shows each one for 100 ms.
            SetBackground(step % 2 == 0 ? normalBGSprite : readyBGSprite);
            co_await KTN::WaitForMilliseconds(PauseDuration / kSuccessSteps);
        }
    }
    engine::Tweens::ScaleTo(GetTransform(), glm::vec3(kPopScale), kPopMs / 1000.0f);
    // The waits in this routine are not the level-clock waits that TimerPreparaition uses for the
    // same animation.
    co_await engine::WaitForSeconds{kPopMs / 1000.0f};
    engine::Tweens::ScaleTo(GetTransform(), glm::vec3(0.0f), kShrinkMs / 1000.0f);
    co_await engine::WaitForSeconds{kShrinkMs / 1000.0f};
    DestroyWithParent();
}

void DecayClock_UI::DestroyWithParent() {
    // There is no opt-out here: a clock with a parent takes the parent with it.
    DestroySelfOrParent(this, false);
}

void RegisterTypesOfTimerPreparaition(engine::TypeRegistry& registry) {
    registry.Register<TimerPreparaition>();
    registry.Register<DecayClock_UI>();
}
