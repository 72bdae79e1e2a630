#pragma once
#include "app/ui/BaseWindow.h"
#include "engine/Color.h"
#include "engine/Object.h"
#include "engine/TypeInfo.h"

namespace engine {
class Image;
class RectTransform;
class SceneObject;
class TextGraphic;
class Transform;
}  // namespace engine
class LevelComposition;
class ScoreBar_UI;

// The top bar of a shift: the level number, the shift clock (a hand that turns once and a ring that fills,
// blinking towards a warning colour near the end), the mouse icon, the optional likes meter and the score
// bar. The screen-ratio watcher makes it active but closed; levelReady opens it. Shown and hidden through
// the alpha of the canvas group on its own object.
class GameBarUI : public KTN::BaseWindow {
public:
    ENGINE_TYPE(GameBarUI, KTN::BaseWindow)
    void Describe(engine::FieldVisitor& visitor) override;
    void OnCreated() override;
    void OnEnabled() override;
    void OnDisabled() override;
    void OnFrame() override;
    void OnFocusChanged(bool hasFocus) override;
    void OnPauseChanged(bool paused) override;

    void UpdateClock();
    void ResetClock();
    void OnPauseButtonPressed();
    // Raises pauseClicked when the level may pause: not already paused, no minigame, no cinematic, not over.
    void ApplicationPause();
    // On pauseClicked: opens the pause menu as from gameplay, which pauses the game, unless one is open.
    void PauseClick();
    engine::RectTransform* GetScoreFillRectangle();
    // Opened by levelReady and not closed since.
    bool IsShown() const { return opened; }

    engine::Ref<ScoreBar_UI> scoreBar;
    engine::Ref<engine::Image> clockImage;
    engine::Ref<engine::Image> clockPointer;
    float blinkingAtPercentage = 0.8f;
    float blinkSpeed = 50.0f;
    float blinkFactor = 10.0f;
    engine::Color blinkColor{1.0f, 0.0f, 0.0f, 1.0f};
    engine::Color normalColor{0.0f, 1.0f, 0.0f, 1.0f};
    engine::Ref<engine::SceneObject> storyLevelBackground;
    engine::Ref<engine::SceneObject> challengeLevelBackground;
    engine::Ref<engine::SceneObject> mouse;
    engine::Ref<engine::TextGraphic> levelText;
    engine::Ref<engine::Transform> smcMeterHolder;
    engine::SceneObject* smcMeterTemplate = nullptr;
    engine::Ref<engine::SceneObject> smcMeter;
    bool updateClock = false;

private:
    void OnScoreChanged(int score);
    void OnStartOfService(LevelComposition* composition);
    void CloseGameUI();
    void OnMouseFound(class FindTheMouseGame* game);
    void HideIfNotTutorial(bool started);
    void ShowUi();
    void OnCinematicStarted(bool inGame);
    void SetAlpha(float alpha);
    void ResetPointer();
    bool opened = false;
};
