#pragma once
#include "engine/Object.h"
#include "engine/Routine.h"
#include "engine/TypeInfo.h"
#include "framework/KTNComponent.h"

namespace engine {
class Button;
class CanvasGroup;
class Image;
class SceneObject;
}  // namespace engine

// The skip panel of the interface scene: it shows 0.5 s after an intro or outro starts outside gameplay,
// its skip-cutscene button a further `hideSkipButtonDuration` later; it hides around overlay dialogues and
// video animatics. The skip fades the camera to black, stops the timeline and asks the director to jump
// to the end, or starts the tutorial timeline that follows the story. The dialogue skip raises
// dialogSkipped. Class-wide: the skip's fade runs (the camera tracks hold still), and whether the panel
// comes back when an overlay dialogue ends.
class Skip : public KTN::KTNComponent {
public:
    ENGINE_TYPE(Skip, KTN::KTNComponent)
    void Describe(engine::FieldVisitor& visitor) override;
    void OnEnabled() override;
    void OnDisabled() override;

    static Skip* Instance();
    static bool Fading();
    static void Fading(bool value);
    static bool ShowSkipAfterDialog();
    static void ShowSkipAfterDialog(bool value);
#if GAME_DEVELOPMENT
    static void Reflect(engine::Reflection<Skip>& r);
    // The cheat's skip: the panel's skip fade.
    static void CheatSkip();
#endif

    void OnCinematicStarted(bool inGame);
    engine::Routine ShowPanel(bool showSkip, float showDelay);
    engine::Routine ShowSkipButtonLater();
    void OnTellStoryStarted();
    void HidePanel();
    void SkipEnable();
    void EnableBoolsForQuitMap();
    void ShowPanelOnRestartInTimeline();
    void HideAllPanel(bool show);
    void DialogSkipSet(bool hide);
    void ShowDialogButton();
    void OnSkipDialogButtonPressed();
    void AnimaticStart();
    void AnimaticEnd();
    void SkipDisable(bool value);
    void OnSkipCutsceneButtonPressed();
    engine::Routine SkipFade();

    engine::Ref<engine::SceneObject> clickToContinue;
    engine::Ref<engine::SceneObject> DialogSkipPanel;
    bool disabled = false;
    int hideSkipButtonDuration = 2500;
    engine::Ref<engine::SceneObject> MainPanel;
    bool showPanel = true;
    engine::Ref<engine::CanvasGroup> skipButtonCanvasGroup;
    engine::Ref<engine::Button> SkipCutSceneButton;
    engine::Ref<engine::Button> SkipDialogButton;
    engine::Ref<engine::Image> skipScreenTapImage;

private:
    engine::Routine SkipDisableRoutine();
};
