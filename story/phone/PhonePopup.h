#pragma once
#include <glm/vec2.hpp>

#include "app/ui/PopupBaseWindow.h"
#include "engine/Object.h"
#include "engine/Routine.h"
#include "engine/TypeInfo.h"

namespace engine {
class Animator;
class Button;
class Canvas;
class CanvasGroup;
class RectTransform;
class SceneObject;
template <class T>
struct Reflection;
}  // namespace engine

namespace ZEVPhone {

// The base popup of every phone app: a fade in from the pressed app button and out again, and the phone
// events, which hold the level clock while an app is open (phoneOpened on Open, phoneClosed on Close).
// While enabled it closes at the end of a shift and when a phone minigame ends, and goes with the level.
class PhonePopup : public KTN::PopupBaseWindow {
public:
    ENGINE_TYPE(PhonePopup, KTN::PopupBaseWindow)
    void Describe(engine::FieldVisitor& visitor) override;
    static void Reflect(engine::Reflection<PhonePopup>& r);

    // The phone's apps, stored as ints; their names are what "Last_app_content_key" holds.
    enum class PhoneApp : int { Rurodoz = 0, RurodozChat = 1, Storybook = 2, Dereziva = 3, Shop = 4 };
    // "Rurodoz", "RurodozChat", "Storybook", "Dereziva" or "Shop".
    static const char* PhoneAppName(PhoneApp app);

    void OnEnabled() override;
    void OnDisabled() override;
    using PopupBaseWindow::Close;
    using PopupBaseWindow::Open;
    void Open() override;
    // phoneClosed and the closing sound; then, when the popup is active, its CloseRoutine.
    void Close() override;

    virtual void Init(bool overwievMode);
    // The fade out when the popup was faded in, then the window's close.
    virtual engine::Routine CloseRoutine();
    virtual void OnScreenTap() {}
    virtual void AnimateNewItems(int /*itemsAmount*/) {}
    virtual void DeactivateNewItemsGlow();
    virtual void FadeTransition();

    // Fades the popup in over `time` seconds (animationTime when 0 or less; a positive time is kept).
    void AnimateOpen(glm::vec2 pivot, float time);
    void AnimateClose();
    void PulseAnimate();
    // A chat counted as a phone minigame has ended: phoneAppMinigameFinished, phoneMiniGameSuccess, the
    // minigame's completed sound, and the popup closes.
    void OnPhoneMinigameFinished();
    void HandleAction() {}

    engine::SceneObject* ScreenTapDetector() const { return screenTapDetector.Get(); }
    engine::Button* ScreenTapDetectorButton() const;
    engine::Canvas* PhoneCanvas() const;
    // The popup's own canvas group, looked up on first use.
    engine::CanvasGroup* CanvasGroup();

    engine::Ref<engine::SceneObject> screenTapDetector;
    engine::Ref<engine::RectTransform> rect;
    float animationTime = 0.2f;
    engine::Ref<engine::SceneObject> blocker;
    engine::Ref<engine::SceneObject> itemGlow;
    engine::Ref<engine::Animator> transitionAnimator;
    glm::vec2 rectPivot{0.5f, 0.5f};
    bool animated = false;
    bool overwievMode = false;
    bool initialized = false;

private:
    void OnPauseClicked() {}
    void CloseFromEvent() { Close(); }
    void OnClearLevel();

    engine::Ref<engine::CanvasGroup> canvasGroup;
    bool closeRunning = false;
};

}  // namespace ZEVPhone
