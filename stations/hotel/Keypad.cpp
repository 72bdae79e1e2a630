/*
 * Runs the lift's floor panel: opens it, checks each pressed floor against the waiting customer's
 * request, and closes it again. The customer is read afresh from the lift's waiting station on
 * every press and close, so nothing about them is stored here. A right press passes control on
 * through game events, while SelectedFloor stays behind for the lift. Opening arms an auto-close
 * timer and a completed close cancels it, with isClosed telling the two states apart.
 */
#include "stations/hotel/Keypad.h"

#include <algorithm>

#include "app/data/GameParameters.h"
#include "characters/Customer.h"
#include "characters/CustomerParameters.h"
#include "characters/Hero.h"
#include "engine/Animator.h"
#include "engine/FieldVisitor.h"
#include "engine/Graphic.h"
#include "engine/Log.h"
#include "engine/MethodBinding.h"
#include "engine/SceneObject.h"
#include "engine/Time.h"
#include "engine/TypeRegistry.h"
#include "framework/EventHolder.h"
#include "framework/GameEventSystem.h"
#include "framework/SFXSingletonPlayer.h"
#include "stations/GameButton.h"
#include "stations/LiftStation.h"

void Keypad::Describe(engine::FieldVisitor& visitor) {
    KTN::KTNComponent::Describe(visitor);
    visitor.Field("SelectedFloor", SelectedFloor);
    visitor.Field("keypadAnimator", keypadAnimator);
    visitor.Field("bg", bg);
    visitor.Field("blocker", blocker);
    visitor.Field("floors", floors);
    visitor.Field("keypadCloseOnClickDelay", keypadCloseOnClickDelay);
}

void Keypad::Reflect(engine::Reflection<Keypad>& r) {
    r.Add(engine::Method("OnFloorClick", &Keypad::OnFloorClick, {"value"}));
}

void Keypad::OnEnabled() {
    KTN::KTNComponent::OnEnabled();
    KTN::GameEventSystem::Events().OnAnyGamebuttonClick.AddListener(
        KTN::Listener::Of(this, &Keypad::OnAnyGamebuttonClick), this);
}

float Keypad::CrossfadeSpeed() const {
    const LiftStation* lift = LiftStation::Instance();
    return lift != nullptr && lift->Settings != nullptr ? lift->Settings->KeypadAnimCrossfadeSpeed : 0.1f;
}

void Keypad::SetBlocker(bool shown) {
    if (engine::SceneObject* object = blocker.Get()) object->SetActive(shown);
}

namespace {
Customer* WaitingCustomer(const LiftStation* lift) {
    const Station* waiting = lift ? static_cast<const Station*>(lift->LiftWaitingStation.Get()) : nullptr;
    return waiting ? waiting->GetOccupant() : nullptr;
}
}  // namespace

// Opening again while open replaces the pending auto-close, so the full delay counts from the
// latest call.
void Keypad::OpenKeypad() {
    SetBlocker(true);
    if (engine::Animator* animator = keypadAnimator.Get())
        animator->CrossFade("KeypadOpen", CrossfadeSpeed());
    isClosed = false;
    LiftStation* lift = LiftStation::Instance();
    if (lift != nullptr) lift->HideHint = true;
    StopRoutine(closeKeypadRoutine);
    const float delay =
        lift != nullptr && lift->Settings != nullptr ? lift->Settings->KeypadAutoCloseDelay : 0.0f;
    closeKeypadRoutine = InvokeAfter([this] { TimerClose(); }, delay);
}

void Keypad::CloseKeypad(bool isForced) {
    SetBlocker(false);
    LiftStation* lift = LiftStation::Instance();
    // The blocker is already hidden by now, even when the keypad stays open for a waiting
    // customer. The isClosed test keeps a second close from replaying the animation.
    if ((WaitingCustomer(lift) != nullptr && !isForced) || isClosed) return;
    if (engine::Animator* animator = keypadAnimator.Get())
        animator->CrossFade("KeypadClose", CrossfadeSpeed());
    if (lift != nullptr) lift->HideHint = false;
    isClosed = true;
    StopRoutine(closeKeypadRoutine);
}

void Keypad::OnFloorClick(int value) {
    LiftStation* lift = LiftStation::Instance();
    Customer* customer = WaitingCustomer(lift);
    // Without a waiting customer the press is ignored, sound included. A customer found here also
    // proves that lift is not null, which the lines below rely on.
    if (customer == nullptr) return;
    if (const GameParameters* game = GameParameters::Instance())
        KTN::SFXSingletonPlayer::StaticPlay(lift->LiftNumberClickSFX, game->stationAMG);
    if (value < 0 || value >= static_cast<int>(floors.size())) {
        // An unknown button: the trip falls back to the first trip data.
        engine::Debug::LogError("Keypad '" + GetSceneObject()->GetName() + "': value " +
                                std::to_string(value) + " is outside floors; trip data 0 is used");
        SelectedFloor = 0;
    } else {
        // With the default table, value 3 selects trip data 0 and value 4 selects trip data 3. The
        // choice is stored before the press is checked, so a wrong press changes SelectedFloor
        // too.
        SelectedFloor = floors[static_cast<size_t>(value)];
    }
    const CustomerParameters* record = customer->Parameters();
    // The request is compared with the button's value, not with the trip-data index taken from
    // floors.
    if (record == nullptr || value != record->FloorRequest) {
        ErrorBlink();
        return;
    }
    // Scheduled before the isBlocked test, so a right press on a blocked lift gets its delayed
    // close too. The close is not forced: if someone still stands at the waiting station by then,
    // the keypad stays open.
    InvokeAfter([this] { CloseKeypad(false); }, keypadCloseOnClickDelay);
    if (lift->isBlocked) return;
    KTN::EventHolder& events = KTN::GameEventSystem::Events();
    events.stationBalloonClicked.Invoke(customer);  // selects the waiting customer
    events.stationClicked.Invoke(lift);
    if (Hero* hero = Hero::Instance()) hero->IncreaseServiceChainCombo();
}

void Keypad::ErrorBlink() {
    // A new mistake restarts the blink from its first colour instead of running two blinks over
    // the same image.
    StopRoutine(blinkRoutine);
    const LiftStation* lift = LiftStation::Instance();
    const LiftSettings* settings = lift ? lift->Settings : nullptr;
    if (settings == nullptr) return;
    blinkRoutine = StartRoutine(BlinkRoutine(
        engine::Color::white, engine::Color::red, settings->KeypadErrorBlinkCount,
        settings->KeypadErrorBlinkDuration, [this](engine::Color color) { ChangeColor(color); }));
}

engine::Routine Keypad::BlinkRoutine(engine::Color from, engine::Color to, int nbBlinks, float blinkDuration,
                                     std::function<void(engine::Color)> blinkFunction) {
    const float half = blinkDuration * 0.5f;
    for (int blink = 0; blink < nbBlinks; ++blink) {
        for (const bool rising : {true, false}) {
            float elapsed = 0.0f;
            // With a duration of zero this loop never waits, and only the end colours are set, all
            // in one frame.
            while (elapsed < half) {
                const float t = std::clamp(elapsed / half, 0.0f, 1.0f);
                // Linear mix of the two colours. For a blinkDuration of 0.4, half is 0.2, so at
                // 0.05 elapsed t is 0.25 and the rising colour is three quarters from and one
                // quarter to.
                blinkFunction(rising ? from * (1.0f - t) + to * t : to * (1.0f - t) + from * t);
                co_await engine::WaitForNextFrame{};
                elapsed += engine::Time::DeltaTime();
            }
            // The loop ends before t reaches 1, so the exact end colour is set here; the last one
            // set is from.
            blinkFunction(rising ? to : from);
        }
    }
}

void Keypad::ChangeColor(engine::Color color) {
    if (engine::Image* image = bg.Get()) image->color = color;
}

void Keypad::OnAnyGamebuttonClick(GameButton* /*button*/) {
    CloseKeypad(true);
}

void RegisterTypesOfKeypad(engine::TypeRegistry& registry) {
    registry.Register<Keypad>();
}
