/*
 * Takes a window through opening and closing by two routes that end in the same four steps. Open
 * and Close set an animator trigger, and the state behaviours at the end call the steps as the
 * states are entered and left; when no trigger can be set, Open and Close run the steps
 * themselves. The hit tester goes off when either phase begins and comes back on once the window
 * has opened. `isClosing` and `cancelClose` settle an Open that arrives during a close.
 */
#include "app/ui/BaseWindow.h"

#include "engine/Animator.h"
#include "engine/Canvas.h"
#include "engine/CanvasScaler.h"
#include "engine/FieldVisitor.h"
#include "engine/Log.h"
#include "engine/SceneObject.h"
#include "engine/Time.h"

namespace KTN {

int BaseWindow::animatorOpenTrigger() {
    static const int id = engine::Animator::StringToHash("open");
    return id;
}
int BaseWindow::animatorCloseTrigger() {
    static const int id = engine::Animator::StringToHash("close");
    return id;
}
int BaseWindow::animatorForceCloseTrigger() {
    static const int id = engine::Animator::StringToHash("forceClose");
    return id;
}

void BaseWindow::Describe(engine::FieldVisitor& visitor) {
    Component::Describe(visitor);
    visitor.Field("reuseWindow", reuseWindow);
    visitor.Field("overrideParentCanvas", overrideParentCanvas);
}

// The flag also remembers a failed lookup, so an animator added after the first call is not found.
// canvas() and graphicRaycaster() instead search again while they have nothing.
engine::Animator* BaseWindow::animator() {
    if (!animatorLookedUp) {
        _animator = GetComponent<engine::Animator>();
        animatorLookedUp = true;
    }
    return _animator.Get();
}

engine::Canvas* BaseWindow::canvas() {
    if (!_canvas) _canvas = GetComponent<engine::Canvas>();
    return _canvas.Get();
}

engine::CanvasHitTester* BaseWindow::graphicRaycaster() {
    if (!_graphicRaycaster) _graphicRaycaster = GetComponent<engine::CanvasHitTester>();
    return _graphicRaycaster.Get();
}

void BaseWindow::SetHitTester(bool on) {
    if (engine::CanvasHitTester* hitTester = graphicRaycaster()) hitTester->SetEnabled(on);
}

// The result tells Open and Close whether the animator will run the steps: false, also without an
// animator or controller, makes them do it directly.
bool BaseWindow::SetOrResetTrigger(bool set, int triggerId) {
    engine::Animator* anim = animator();
    if (!anim || !anim->runtimeAnimatorController) return false;
    for (const engine::AnimatorControllerParameter& parameter : anim->parameters()) {
        if (parameter.nameHash() != triggerId) continue;
        set ? anim->SetTrigger(triggerId) : anim->ResetTrigger(triggerId);
        return true;
    }
    return false;
}

void BaseWindow::Open(std::function<void()> onOpenedCallback) {
    isOpening = true;
    // Stored before the trigger is set, because without an animation OnOpened runs inside this
    // very call.
    onOpened = std::move(onOpenedCallback);
    GetSceneObject()->SetActive(true);
    // OnClosed reads this and leaves the reopened window active.
    cancelClose = isClosing;
    if (isClosing)
        engine::Debug::LogWarning("Closing " + GetSceneObject()->GetName() + " has been cancelled!");
    // Withdraws a close request the animator has not yet taken up. `isClosing` is still false
    // then, as only OnClosing sets it.
    ResetTrigger(animatorCloseTrigger());
    // An event tutorial window skips the trigger altogether and opens without animation.
    if (IsEventTutorial || !SetTrigger(animatorOpenTrigger())) {
        OnOpening();
        OnOpened();
    }
}

void BaseWindow::OnOpening() {
    SetHitTester(false);
    TrackOpening();
}

void BaseWindow::OnOpened() {
    isOpening = false;
    SetHitTester(true);
    // The callback is kept after the call; the next Open replaces it, with an empty one when none
    // is given.
    if (onOpened) onOpened();
}

void BaseWindow::Close(std::function<void()> onClosedCallback) {
    onClosed = std::move(onClosedCallback);
    ResetTrigger(animatorOpenTrigger());
    if (!SetTrigger(animatorCloseTrigger())) {
        OnClosing();
        OnClosed();
    }
}

void BaseWindow::OnClosing() {
    isClosing = true;
    SetHitTester(false);
    TrackClosing();
}

void BaseWindow::OnClosed() {
    if (!cancelClose) GetSceneObject()->SetActive(false);
    // Runs after deactivation but before destruction, so the callback can still reach the window's
    // object.
    if (onClosed) onClosed();
    if (!reuseWindow) engine::Destroy(GetSceneObject());
    cancelClose = false;
    isClosing = false;
}

void BaseWindow::ForceClose() {
    if (engine::Animator* anim = animator()) {
        anim->SetTrigger(animatorForceCloseTrigger());
        // Stepped by hand so that the trigger is processed before the object is deactivated on the
        // next line.
        anim->Update(engine::Time::DeltaTime());
    }
    GetSceneObject()->SetActive(false);
}

void BaseWindow::OpenThenEnableCanvasAtNextFrame() {
    if (engine::Canvas* own = canvas()) own->SetEnabled(false);
    // The overload without arguments is virtual, so a subclass's own Open runs here.
    Open();
    // Checked after Open, whose steps and callback may already have run and deactivated the
    // window.
    if (GetSceneObject()->ActiveInHierarchy()) StartRoutine(EnableCanvasAtNextFrame());
}

engine::Routine BaseWindow::EnableCanvasAtNextFrame() {
    co_await engine::WaitForNextFrame{};
    if (engine::Canvas* own = canvas()) own->SetEnabled(true);
}

void BaseWindow::SetAnimSpeed(float speed) {
    if (engine::Animator* anim = _animator.Get()) anim->speed = speed;
}

std::string BaseWindow::HashToString(int hash) {
    if (hash == animatorOpenTrigger()) return "open";
    if (hash == animatorCloseTrigger()) return "close";
    if (hash == animatorForceCloseTrigger()) return "forceClose";
    return "UNKNOWN";
}

namespace {
// Looks only on the animator's own object, so the window and its animator must share one;
// otherwise the state behaviours do nothing.
BaseWindow* WindowOf(engine::Animator& animator) {
    engine::SceneObject* object = animator.GetSceneObject();
    return object ? object->GetComponent<BaseWindow>() : nullptr;
}
}  // namespace

void BaseWindowOpenedState::OnPhaseEnter(engine::Animator& animator, const engine::AnimatorStateInfo&, int) {
    if (BaseWindow* window = WindowOf(animator)) window->OnOpening();
}

void BaseWindowOpenedState::OnPhaseExit(engine::Animator& animator, const engine::AnimatorStateInfo&, int) {
    if (BaseWindow* window = WindowOf(animator)) window->OnOpened();
}

void BaseWindowClosedState::OnPhaseEnter(engine::Animator& animator, const engine::AnimatorStateInfo&, int) {
    if (BaseWindow* window = WindowOf(animator)) window->OnClosing();
}

void BaseWindowClosedState::OnPhaseExit(engine::Animator& animator, const engine::AnimatorStateInfo& state,
                                        int layer) {
    if (BaseWindow* window = WindowOf(animator)) window->OnClosed();
    StateMachineBehaviour::OnPhaseExit(animator, state, layer);
}

}  // namespace KTN
