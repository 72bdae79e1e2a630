/*
 * Runs the opening and closing of a phone app's window: events and sounds, an optional alpha fade,
 * and the window's own open and close. AnimateOpen sets the animated flag, which CloseRoutine
 * later reads to decide whether to fade and wait. Game events reach the same Close as a direct
 * call, and closeRunning keeps those paths from starting two routines.
 */
#include "story/phone/PhonePopup.h"

#include "app/data/GameParameters.h"
#include "engine/Animator.h"
#include "engine/Button.h"
#include "engine/Canvas.h"
#include "engine/CanvasGroup.h"
#include "engine/FieldVisitor.h"
#include "engine/MethodBinding.h"
#include "engine/RectTransform.h"
#include "engine/SceneObject.h"
#include "engine/Transform.h"
#include "engine/Tween.h"
#include "framework/EventHolder.h"
#include "framework/GameEventSystem.h"
#include "framework/Listener.h"
#include "framework/SFXSingletonPlayer.h"

namespace ZEVPhone {

const char* PhonePopup::PhoneAppName(PhoneApp app) {
    switch (app) {
        case PhoneApp::Rurodoz:
            return "Rurodoz";
        case PhoneApp::RurodozChat:
            return "RurodozChat";
        case PhoneApp::Storybook:
            return "Storybook";
        case PhoneApp::Dereziva:
            return "Dereziva";
        case PhoneApp::Shop:
            return "Shop";
    }
    // Reached only by a value outside the enum, such as a bad stored int.
    return "";
}

void PhonePopup::Describe(engine::FieldVisitor& v) {
    PopupBaseWindow::Describe(v);
    v.Field("screenTapDetector", screenTapDetector);
    v.Field("rect", rect);
    v.Field("animationTime", animationTime);
    v.Field("blocker", blocker);
    v.Field("itemGlow", itemGlow);
    v.Field("transitionAnimator", transitionAnimator);
    v.Field("rectPivot", rectPivot);
    v.Field("overwievMode", overwievMode);
}

void PhonePopup::Reflect(engine::Reflection<PhonePopup>& r) {
    r.Add(engine::Method("OnScreenTap", &PhonePopup::OnScreenTap));
    r.Add(engine::Method("OnPhoneMinigameFinished", &PhonePopup::OnPhoneMinigameFinished));
    r.Add(engine::Method("PulseAnimate", &PhonePopup::PulseAnimate));
}

// Paired with OnDisabled, which drops these listeners; without that, enabling the popup again
// would add a second set.
void PhonePopup::OnEnabled() {
    PopupBaseWindow::OnEnabled();
    auto context = KTN::GameEventSystem::Context(this);
    KTN::EventHolder& events = context;
    events.pauseClicked.AddListener(KTN::Listener::Of(this, &PhonePopup::OnPauseClicked));
    events.levelFinished.AddListener(KTN::Listener::Of(this, &PhonePopup::CloseFromEvent));
    events.phoneAppMinigameFinished.AddListener(KTN::Listener::Of(this, &PhonePopup::CloseFromEvent));
    events.onClearLevel.AddListener(KTN::Listener::Of(this, &PhonePopup::OnClearLevel));
}

void PhonePopup::OnDisabled() {
    KTN::GameEventSystem::UnregisterFromAllEvents(this);
    PopupBaseWindow::OnDisabled();
}

// Destroys the object without going through Close, so this path starts no fade and sends no
// phoneClosed.
void PhonePopup::OnClearLevel() {
    engine::Destroy(GetSceneObject());
}

void PhonePopup::Open() {
    KTN::GameEventSystem::Events().phoneOpened.Invoke();
    if (const GameParameters* parameters = GameParameters::Instance())
        KTN::SFXSingletonPlayer::StaticPlay(parameters->ApplicationOpenedSFX, parameters->worldMapAMG);
    // Clears a flag left by a close that was cut off before CloseRoutine ended; left set, it would
    // make Close return early.
    closeRunning = false;
    PopupBaseWindow::Open();
}

// The event and the sound come before the check, so they also happen on a call that starts no
// routine.
void PhonePopup::Close() {
    KTN::GameEventSystem::Events().phoneClosed.Invoke();
    if (const GameParameters* parameters = GameParameters::Instance())
        KTN::SFXSingletonPlayer::StaticPlay(parameters->ApplicationCloseedSFX, parameters->worldMapAMG);
    // One close at a time: a phone minigame's end closes the popup and its event would close it again.
    if (!GetSceneObject()->ActiveInHierarchy() || closeRunning) return;
    closeRunning = true;
    StartRoutine(CloseRoutine());
}

engine::Routine PhonePopup::CloseRoutine() {
    if (animated) {
        AnimateClose();
        // The wait uses the same animationTime as the fade, so the window closes when the alpha
        // reaches 0.
        co_await engine::WaitForSeconds{animationTime};
    }
    closeRunning = false;
    // Names the base class to skip the virtual Close, which would send phoneClosed again and start
    // another routine.
    BaseWindow::Close(std::function<void()>());
}

void PhonePopup::Init(bool /*overwievMode*/) {
    initialized = true;
}

void PhonePopup::DeactivateNewItemsGlow() {
    engine::SceneObject* glow = itemGlow.Get();
    if (!glow) return;
    // Only the children are switched off; the glow object itself keeps its state.
    engine::Transform* parent = glow->GetTransform();
    for (int i = 0; i < parent->ChildCount(); ++i) parent->GetChild(i)->GetSceneObject()->SetActive(false);
}

void PhonePopup::FadeTransition() {
    if (engine::Animator* transition = transitionAnimator.Get()) transition->SetTrigger("CrossFade");
}

engine::CanvasGroup* PhonePopup::CanvasGroup() {
    if (!canvasGroup) canvasGroup = GetComponent<engine::CanvasGroup>();
    return canvasGroup.Get();
}

engine::Button* PhonePopup::ScreenTapDetectorButton() const {
    engine::SceneObject* detector = screenTapDetector.Get();
    return detector ? detector->GetComponent<engine::Button>() : nullptr;
}

engine::Canvas* PhonePopup::PhoneCanvas() const {
    return GetComponent<engine::Canvas>();
}

void PhonePopup::AnimateOpen(glm::vec2 pivot, float time) {
    rectPivot = pivot;
    // A positive time replaces the default for the closing too: 0.35 makes both fades last 0.35
    // seconds, while 0 leaves animationTime as it is.
    if (time > 0.0f) animationTime = time;
    if (engine::CanvasGroup* group = CanvasGroup()) {
        group->alpha = 0.0f;
        engine::Tweens::FadeTo(group, 1.0f, animationTime);
    }
    // Set even without a canvas group, so CloseRoutine then still waits animationTime.
    animated = true;
}

void PhonePopup::AnimateClose() {
    if (engine::CanvasGroup* group = CanvasGroup()) {
        // Starts from full alpha even if the fade in was still under way.
        group->alpha = 1.0f;
        engine::Tweens::FadeTo(group, 0.0f, animationTime);
    }
    animated = false;
}

void PhonePopup::PulseAnimate() {
    if (engine::Animator* windowAnimator = animator()) windowAnimator->SetTrigger("pulse");
}

void PhonePopup::OnPhoneMinigameFinished() {
    KTN::EventHolder& events = KTN::GameEventSystem::Events();
    // While the popup is enabled, this event already calls Close through CloseFromEvent. With a
    // fade running, the Close at the end then finds closeRunning set and starts no second routine.
    events.phoneAppMinigameFinished.Invoke();
    events.phoneMiniGameSuccess.Invoke();
    if (const GameParameters* parameters = GameParameters::Instance())
        KTN::SFXSingletonPlayer::StaticPlay(parameters->miniGameCompletedSFX, parameters->miniGameAMG);
    Close();
}

}  // namespace ZEVPhone
