/*
 * Puts a locked recovery phase behind each use of a product button. The end of this button's own
 * work starts a clock and sets the lock, and the clock's callback, EndTimer, lifts it. In between,
 * OnClicked stops at the lock, so neither the sound nor productClicked goes out.
 */
#include "stations/TimerProduct.h"

#include "app/effects/WorkClock_Gameplay.h"
#include "engine/FieldVisitor.h"
#include "engine/Log.h"
#include "engine/Transform.h"
#include "engine/TypeRegistry.h"
#include "framework/EventHolder.h"
#include "framework/GameEventSystem.h"
#include "stations/ButtonTimers.h"

void TimerProduct::Describe(engine::FieldVisitor& visitor) {
    ProductButton::Describe(visitor);
    visitor.Field("canvas", canvas);
    visitor.Field("workClockTemplate", workClockTemplate);
    visitor.Field("delay", delay);
}

void TimerProduct::OnEnabled() {
    CheckDuration(*this, "delay", delay);
    ProductButton::OnEnabled();
}

void TimerProduct::OnClicked() {
    if (MistakeWhileLocked(*this, blocked)) return;
    OnClickedSFX();
    KTN::GameEventSystem::Events().productClicked.Invoke(this);
}

void TimerProduct::OnWorkFinished(GameButton* theItemButton) {
    ProductButton::OnWorkFinished(theItemButton);
    // The argument may be another button: the base class still handles that work end, but no
    // recovery starts here.
    if (theItemButton != this) return;
    StartTimer();
    SetLocked(*this, blocked, true);
}

void TimerProduct::StartTimer() {
    StartLockClock(*this, workClockTemplate, canvas.Get(), delay, [this] { EndTimer(); });
    blocked = true;
}

void TimerProduct::EndTimer() {
    SetLocked(*this, blocked, false);
}

void RegisterTypesOfTimerProduct(engine::TypeRegistry& registry) {
    registry.Register<TimerProduct>();
}
