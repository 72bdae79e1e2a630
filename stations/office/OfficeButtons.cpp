/*
 * Drives the office's clickable props. The flower and the landline share a request cycle: a wait
 * in level time, an open balloon with a time-out, then either a tap or the time-out, and a new
 * wait. The blocked flag carries the state between taps, timers and finished work. The printer has
 * a cycle of its own, in which the hero's work starts a timer and the product is handed over when
 * it ends.
 */
#include "stations/office/OfficeButtons.h"

#include "app/effects/HudHooks.h"
#include "app/effects/LikesHook.h"
#include "app/effects/WorkClock_Gameplay.h"
#include "characters/Hero.h"
#include "engine/FieldVisitor.h"
#include "engine/Resources.h"
#include "engine/SceneObject.h"
#include "engine/Transform.h"
#include "engine/TypeRegistry.h"
#include "framework/EventHolder.h"
#include "framework/GameEventSystem.h"
#include "framework/Listener.h"
#include "level/clock/CustomInvoke.h"
#include "level/clock/LevelClock.h"
#include "level/clock/LevelHost.h"
#include "level/clock/WaitForLevelTime.h"
#include "stations/TimedBalloon.h"

TimedBalloon* OpenRequestBalloon(const TimedBalloon* balloonTemplate, engine::Transform* canvas,
                                 const AnchorReference& point, float zFix, int fillTime) {
    if (balloonTemplate == nullptr) return nullptr;
    TimedBalloon* created = engine::Instantiate(balloonTemplate, canvas);
    created->GetSceneObject()->SetActive(true);
    const glm::vec3 at = point.WorldPosition();
    // Only x and y come from the point. A canvas at z 100 with zFix -10 puts the balloon at z 90;
    // without a canvas it lands at -10.
    const float z = canvas ? canvas->GetPosition().z : 0.0f;
    created->GetTransform()->SetPosition({at.x, at.y, z + zFix});
    created->InitFillAnimation(fillTime);
    return created;
}

// Timed requests.

void OfficeRequestButton::Describe(engine::FieldVisitor& visitor) {
    ProductButton::Describe(visitor);
    visitor.Field("popupAppearanceDelay", popupAppearanceDelay);
    visitor.Field("fillDuration", fillDuration);
    visitor.Field("balloonTemplate", balloonTemplate);
    visitor.Field("canvas", canvas);
    visitor.Field("balloonPoint", balloonPoint);
}

void OfficeRequestButton::OnEnabled() {
    KTN::GameEventSystem::Events().startOfShift.AddListener(
        KTN::Listener::Of(this, &OfficeRequestButton::StartOfShift), this);
    // Until the first wait ends there is no request to take, so the derived buttons treat a tap as
    // a mistake.
    blocked = true;
    ProductButton::OnEnabled();
}

void OfficeRequestButton::StartOfShift(LevelComposition* /*composition*/) {
    RestartRequests();
}

// Each call starts another wait and keeps no handle to it, so one request must lead here only
// once, through its time-out or its finished work.
void OfficeRequestButton::RestartRequests() {
    StartRoutine(PopupEnabliing());
}

engine::Routine OfficeRequestButton::PopupEnabliing() {
    co_await KTN::WaitForDurationInLevel(popupAppearanceDelay);
    blocked = false;
    SetBalloon(true, fillDuration);
}

void OfficeRequestButton::CloseBalloon() {
    if (TimedBalloon* shown = balloon.Get()) shown->Close(false);
}

void OfficeRequestButton::SetBalloon(bool open, int fillTime) {
    if (!open) {
        CloseBalloon();
        blocked = true;
        return;
    }
    TimedBalloon* created =
        OpenRequestBalloon(balloonTemplate, canvas.Get(), balloonPoint, BalloonZFix(), fillTime);
    // Without a balloon no time-out is armed either.
    if (created == nullptr) return;
    balloon = created;
    // The time-out gets the same fillTime as the balloon's fill, so both end together.
    // OnRequestTimedOut runs before the next wait starts, which lets the landline block itself
    // first.
    closeRoutine = KTN::CustomInvoke::Invoke(
        this,
        [this] {
            CloseBalloon();
            OnRequestTimedOut();
            RestartRequests();
        },
        fillTime);
}

void OfficeRequestButton::TakeRequest() {
    KTN::GameEventSystem::Events().productClicked.Invoke(this);
    // Cancelling the time-out leaves the finished work as the one thing that starts the next wait.
    // If it still fired, it would start a second one during the hero's work.
    StopRoutine(closeRoutine);
    blocked = true;
}

// Flower.

void Flower::Describe(engine::FieldVisitor& visitor) {
    OfficeRequestButton::Describe(visitor);
    visitor.Field("points", points);
    visitor.Field("zFix", zFix);
}

void Flower::OnClicked() {
    if (blocked) {
        KTN::GameEventSystem::Events().heroMistake.Invoke(this);
        ErrorBlink();
        return;
    }
    TakeRequest();
    // The flower's balloon goes at the tap, while the landline keeps its own until the hero
    // arrives.
    CloseBalloon();
}

void Flower::OnWorkFinished(GameButton* button) {
    // Work finished on another button is ignored; otherwise it would earn points and start a wait
    // here.
    if (button != this) return;
    LevelHost::Installed().IncreaseScore(points);
    if (const auto pop = HudHooks::Installed().popHeartFromButtonToScore) pop(this);
    RestartRequests();
    blocked = true;
}

// Landline.

void LandlinePhone::Describe(engine::FieldVisitor& visitor) {
    OfficeRequestButton::Describe(visitor);
    visitor.Field("smcPoints", smcPoints);
}

void LandlinePhone::OnEnabled() {
    {
        auto context = KTN::GameEventSystem::Context(this);
        KTN::EventHolder& events = context;
        events.heroArrivedAtDestination.AddListener(
            KTN::Listener::Of(this, &LandlinePhone::OnHeroArrivedAtDestination));
        // Either event can end the ringing, whichever comes first; EndOfShift can run twice, as it
        // only sets the flag and closes the balloon.
        events.levelFinished.AddListener(KTN::Listener::Of(this, &LandlinePhone::EndOfShift));
        events.endOfShift.AddListener(KTN::Listener::Of(this, &LandlinePhone::EndOfShift));
    }
    OfficeRequestButton::OnEnabled();
}

void LandlinePhone::OnClicked() {
    if (blocked) {
        if (Hero* hero = Hero::Instance()) hero->FakeMistake();
        ErrorBlink();
        return;
    }
    // The balloon stays up until the hero reaches the phone.
    TakeRequest();
}

void LandlinePhone::SetBalloon(bool open, int fillTime) {
    // A wait begun before the end can still run out afterwards; it then opens no balloon and arms
    // no time-out.
    if (levelFinished) return;
    OfficeRequestButton::SetBalloon(open, fillTime);
}

void LandlinePhone::OnHeroArrivedAtDestination(ICharacterDestination* destination) {
    // Arrivals at other destinations must not take down this phone's balloon.
    if (destination == static_cast<ICharacterDestination*>(this)) CloseBalloon();
}

void LandlinePhone::OnWorkFinished(GameButton* button) {
    if (button != this) return;
    LikesHook::Installed().AnySMCScore(GetTransform()->GetPosition(), smcPoints);
    RestartRequests();
    KTN::GameEventSystem::Events().officePhoneAchievement.Invoke();
    blocked = true;
}

void LandlinePhone::EndOfShift() {
    // Set before closing, so that no later SetBalloon call can bring the balloon back.
    levelFinished = true;
    CloseBalloon();
}

// Printer.

void Printer::Describe(engine::FieldVisitor& visitor) {
    ProductButton::Describe(visitor);
    visitor.Field("canvas", canvas);
    visitor.Field("workClockTemplate", workClockTemplate);
    visitor.Field("delay", delay);
}

void Printer::OnClicked() {
    // A tap while printing is dropped without an error blink or a mistake.
    if (blocked) return;
    ProductButton::OnClicked();
}

void Printer::OnWorkFinished(GameButton* button) {
    if (button == this) StartTimer();
}

void Printer::StartTimer() {
    // The clock is only the display: if none is created, the timer below still runs and the
    // product still comes.
    if (WorkClock_Gameplay* clock = WorkClock_Gameplay::Create(workClockTemplate, canvas.Get(), delay)) {
        glm::vec3& scale = clock->GetTransform()->localScale;
        scale.x *= 2.0f;
        scale.y *= 2.0f;
    }
    // delay is in milliseconds and is passed on here in seconds, so 2500 becomes 2.5.
    KTN::CustomInvoke::Invoke(
        this, [this] { EndTimer(); }, static_cast<float>(delay) / 1000.0f);
    blocked = true;
}

void Printer::EndTimer() {
    blocked = false;
    // The loot gets its button and origin before Execute runs. The item is consumed after that,
    // and the event comes last, so its listeners find the printer unblocked and the item already
    // consumed.
    loot.parentButton = this;
    loot.origin = LootObject::eLootOrigin::productButton;
    loot.Execute();
    ConsumeItem();
    KTN::GameEventSystem::Events().productButtonConsumed.Invoke(this);
}

// Phone.

void Phone::OnClicked() {
    // Calls the GameButton version directly, passing over ProductButton's own click handling.
    GameButton::OnClicked();
}

void RegisterTypesOfOfficeButtons(engine::TypeRegistry& registry) {
    registry.Register<OfficeRequestButton>();
    registry.Register<Flower>();
    registry.Register<LandlinePhone>();
    registry.Register<Printer>();
    registry.Register<Phone>();
}
