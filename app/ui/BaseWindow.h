#pragma once
#include <functional>
#include <string>

#include "engine/Component.h"
#include "engine/Object.h"
#include "engine/StateMachineBehaviour.h"
#include "engine/TypeDescription.h"
#include "engine/TypeInfo.h"

namespace engine {
class Animator;
class Canvas;
class CanvasHitTester;
}  // namespace engine

namespace KTN {

// Marks a window-template field of the popup list (editor drawing only).
class BaseWindowAttribute : public engine::PropertyAttribute {};
// Marks a window option field (editor drawing only).
class BaseWindowOptionAttribute : public engine::PropertyAttribute {};

// Base of every interface window. Opening and closing are the animator triggers "open" and "close"; the
// behaviours on the opening and closing states call the four steps (opening, opened, closing, closed) as
// the animations begin and end. A trigger the animator lacks runs its two steps at once.
// Subclasses extend a step by overriding it and calling the base step first.
class BaseWindow : public engine::Component {
public:
    ENGINE_TYPE(BaseWindow, engine::Component)
    void Describe(engine::FieldVisitor& visitor) override;

    static int animatorOpenTrigger();
    static int animatorCloseTrigger();
    static int animatorForceCloseTrigger();

    // Hooks of the opening and closing steps for subclasses that follow a window's use.
    virtual void TrackOpening() {}
    virtual void TrackClosing() {}
    virtual void Open() { Open(nullptr); }
    virtual void Close() { Close(nullptr); }
    virtual void OnOpening();
    virtual void OnOpened();
    virtual void OnClosing();
    virtual void OnClosed();

    void Open(std::function<void()> onOpened);
    void Close(std::function<void()> onClosed);
    // Ends the window at once: the "forceClose" trigger, one animator step, then deactivated. No step runs.
    void ForceClose();
    // Canvas off, Open(), and the canvas on again one frame later (a new popup is not drawn for a frame).
    void OpenThenEnableCanvasAtNextFrame();

    bool SetTrigger(int triggerId) { return SetOrResetTrigger(true, triggerId); }
    bool ResetTrigger(int triggerId) { return SetOrResetTrigger(false, triggerId); }
    // Sets or resets the trigger only when the animator has a parameter of that id; false otherwise.
    bool SetOrResetTrigger(bool set, int triggerId);

    bool IsReusable() const { return reuseWindow; }
    void SetReusable(bool reusable) { reuseWindow = reusable; }
    const std::string& OverrideParentCanvas() const { return overrideParentCanvas; }
    void SetCancelClose(bool val) { cancelClose = val; }
    // The animator's speed; nothing before the animator was looked up.
    void SetAnimSpeed(float speed);
    bool IsOpening() const { return isOpening; }
    bool IsClosing() const { return isClosing; }

    // "open", "close" or "forceClose" for the three triggers; "UNKNOWN" otherwise.
    static std::string HashToString(int hash);

    // Looked up on the window's own object on first read, then kept.
    engine::Animator* animator();
    engine::Canvas* canvas();
    engine::CanvasHitTester* graphicRaycaster();

    bool reuseWindow = false;
    std::string overrideParentCanvas;
    bool IsEventTutorial = false;
    std::function<void()> onClosed;
    std::function<void()> onOpened;

protected:
    bool cancelClose = false;
    bool isClosing = false;
    bool isOpening = false;

private:
    engine::Routine EnableCanvasAtNextFrame();
    void SetHitTester(bool on);

    engine::Ref<engine::Animator> _animator;
    engine::Ref<engine::Canvas> _canvas;
    engine::Ref<engine::CanvasHitTester> _graphicRaycaster;
    bool animatorLookedUp = false;
};

// On the opening state: the opening step on entry, the opened step on exit.
class BaseWindowOpenedState : public engine::StateMachineBehaviour {
public:
    ENGINE_TYPE(BaseWindowOpenedState, engine::StateMachineBehaviour)
    void OnPhaseEnter(engine::Animator& animator, const engine::AnimatorStateInfo& state, int layer) override;
    void OnPhaseExit(engine::Animator& animator, const engine::AnimatorStateInfo& state, int layer) override;
};

// On the closing state: the closing step on entry, the closed step on exit.
class BaseWindowClosedState : public engine::StateMachineBehaviour {
public:
    ENGINE_TYPE(BaseWindowClosedState, engine::StateMachineBehaviour)
    void OnPhaseEnter(engine::Animator& animator, const engine::AnimatorStateInfo& state, int layer) override;
    void OnPhaseExit(engine::Animator& animator, const engine::AnimatorStateInfo& state, int layer) override;
};

// The framework's sub-menu base.
class SubMenuBaseWindow : public BaseWindow {
public:
    ENGINE_TYPE_NAMED(SubMenuBaseWindow, BaseWindow, "KTN::SubMenuBaseWindow")
};

}  // namespace KTN

// The game's sub-menu base: the detail panels the side menu opens.
class SubMenuBaseWindow : public KTN::BaseWindow {
public:
    ENGINE_TYPE(SubMenuBaseWindow, KTN::BaseWindow)
};
