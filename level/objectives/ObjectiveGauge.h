#pragma once
#include <optional>
#include <vector>

#include "app/ui/PopupBaseWindow.h"
#include "engine/AnimationCurve.h"
#include "engine/Color.h"
#include "engine/Object.h"
#include "engine/Routine.h"
#include "engine/TypeInfo.h"

namespace engine {
class CanvasGroup;
class Image;
class RectTransform;
class SceneObject;
class Sprite;
class TextGraphic;
}  // namespace engine
class BaseObjective;
class MiniGame;
class UITutorialBalloon;

// The objective on screen: an icon, a ring that fills with progress cut by brackets into the objective's
// steps, a description that slides out for a while, a glow that draws the eye, and at the end a success
// or failure mark. The objective opens it (BaseObjective::Initialize) and drives it. Its animator takes
// the triggers "show", "hide", "result" and "reduce". Game-time waits throughout: it lives in the interface.
class ObjectiveGauge : public KTN::PopupBaseWindow {
public:
    ENGINE_TYPE(ObjectiveGauge, KTN::PopupBaseWindow)
    void Describe(engine::FieldVisitor& visitor) override;

    static int showTrigger();
    static int hideTrigger();
    static int resultTrigger();
    static int reduceTrigger();

    // Description text, progress from 0, the icon, the brackets (or full without steps), then the window
    // opens and, outside the gauge tutorial, the description shows for descriptionTime.
    void Init(BaseObjective* objective);
    // Fill and tip, a glow when the last progress is over glowTimeInterval old, the attention glow restarted.
    void SetProgress(float progress);
    // The most steps the ring shows, one a degree.
    static constexpr int kMaxSteps = 360;
    // `count - 1` brackets cutting the usable ring into `count` equal steps; none below 2, and none (with an
    // error line) above kMaxSteps.
    void GenerateBrackets(int count);
    // Restarts the glow: every layer at full, fading out.
    void Glow();
    // The result mark, then the gauge reduces; without steps the ring jumps to full or empty.
    void End(bool success);
    void ShowDescription();
    void HideDescription();
    // Hides the icons group (a binding of the template).
    void HideProgress();
    // The gauge tutorial is over: balloons closed, animator on, description in, the timeline resumed.
    void EndGaugeTutorial();
    // Not covered by the popup blocker, except while a minigame opens or runs.
    bool UnBlocable() const override { return !minigameOpened; }

    void OnEnabled() override;
    void OnDisabled() override;
    // The window destroys itself once closed.
    void OnClosed() override;
    // Under the pause menu the canvas group's alpha follows pauseSizeChangeCurve.
    void OnLateFrame() override;
    // The tap on the gauge's area (`objectveGaugeClicked`).
    void OnGaugeClicked();

    // Template parts.
    engine::Ref<engine::TextGraphic> objectiveDescription;
    engine::Ref<engine::Image> objectiveImage;
    engine::Ref<engine::Image> progressImage;
    engine::Ref<engine::Image> resultImage;
    engine::Sprite* successSprite = nullptr;
    engine::Sprite* failureSprite = nullptr;
    float minFillAmount = 0.0f;
    float maxFillAmount = 1.0f;
    engine::Ref<engine::SceneObject> bracket;
    engine::Ref<engine::RectTransform> fillTip;
    // Milliseconds of game time.
    int descriptionTime = 10000;
    int showResultTime = 4000;
    engine::Ref<engine::SceneObject> iconsGroup;
    engine::AnimationCurve pauseSizeChangeCurve;
    float fillTipOffset = 0.008f;
    engine::Ref<engine::SceneObject> SlidingPart;
    engine::Ref<UITutorialBalloon> UiTutorialBalloon;
    engine::Ref<UITutorialBalloon> SecondTutorialBalloon;
    engine::Ref<engine::Image> outerGlowImage;
    engine::Ref<engine::Image> additiveGaugeGlowImage;
    engine::Ref<engine::Image> iconGlowImage;
    engine::Ref<engine::Image> buttonGlowImage;
    float maxAdditiveAlpha = 0.0f;
    // Per second.
    float additiveAlphaDecreaseSpeed = 1.0f;
    float glowAlphaDecreaseSpeed = 1.0f;
    // Seconds.
    float glowTimeInterval = 1.0f;
    float attentionTime = 7.0f;

    // State.
    bool minigameOpened = false;
    bool objectivedescriptionOpened = false;
    bool secondTutorialClick = false;
    bool blockInteraction = false;
    engine::Color additiveColor{1.0f, 1.0f, 1.0f, 0.0f};
    engine::Color glowColor{1.0f, 1.0f, 1.0f, 0.0f};
    // Game time of the last progress update, seconds.
    double glowTime = 0.0;
    bool showProgress = true;
    bool ended = false;
    engine::Ref<engine::CanvasGroup> canvasGroup;
    // The pause menu's size while it is below 1.
    std::optional<float> forceAlpha;
    // Running: the timed description.
    bool ShowingDescriptionForAWhile() const { return descriptionRoutine.IsRunning(); }
    // The progress the ring shows, as last given to SetProgress.
    float Progress() const { return progress; }

private:
    engine::Routine ShowDescriptionForAWhile(int duration);
    engine::Routine AttentionRoutine();
    engine::Routine GlowRoutine();
    engine::Routine ResultRoutine(bool success);
    engine::Routine TutorialBar();
    engine::Routine BlockInteraction();
    engine::Routine MinigameClickParticles();
    void ApplyGlow();
    void Block();
    void StartDescriptionForAWhile();

    void OnAboutToOpenMinigame(MiniGame* game);
    void OnMiniGameFinished(MiniGame* game);
    void OnPhoneAppMinigameFinished();
    void OnLevelFinished();
    void OnClearLevel();
    void OnPauseMenuChangeSize(float size);

    float progress = 0.0f;
    // The tip's angle in degrees, turned to a rotation once in the late frame however many progresses came.
    float tipAngle = 0.0f;
    bool tipRotationDue = false;
    // Game time the current attention period started at: the last progress or the last attention glow.
    double attentionFrom = 0.0;
    engine::RoutineHandle descriptionRoutine;
    engine::RoutineHandle glowRoutine;
    engine::RoutineHandle attentionRoutine;
    std::vector<engine::Ref<engine::SceneObject>> bracketCopies;
    // The alpha the canvas group had before this frame's pause-menu factor, and the alpha written.
    float alphaBeforeFactor = 1.0f;
    std::optional<float> alphaWritten;
};
