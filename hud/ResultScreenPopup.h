#pragma once
#include <functional>
#include <string>
#include <string_view>

#include "app/ui/PopupBaseWindow.h"
#include "engine/Color.h"
#include "engine/Component.h"
#include "engine/Object.h"
#include "engine/Routine.h"
#include "engine/TypeDescription.h"
#include "engine/TypeInfo.h"

class LevelBalancing;
class ScoreBar_UI;

namespace engine {
class Animator;
class Camera;
class Image;
class Material;
class SceneObject;
class SimpleClipPlayer;
class SpriteRenderer;
class TextGraphic;
class Transform;
}  // namespace engine

// The result popup opened at the end of a shift: works out the shift's stars, plays the success or failure
// music, raises the first-completion events, merges the shift into the level's stored result and, once open,
// sweeps its score bar to the shift score. Continue fades to black and closes it; try again restarts the
// level.
class ResultScreenPopup : public KTN::PopupBaseWindow {
public:
    ENGINE_TYPE(ResultScreenPopup, KTN::PopupBaseWindow)
    void Describe(engine::FieldVisitor& visitor) override;
    // Continue and try again, for the popup's buttons.
    static void Reflect(engine::Reflection<ResultScreenPopup>& r);

    // The popup's set-up right after the scheduler opened it; nothing without a scheduler.
    virtual void Initialize();
    virtual void OnContinueButtonPressed();
    virtual void OnTryAgainButtonClicked();
    // The score bar's result-screen sweep to the shift score.
    virtual engine::Routine FillScore();
    virtual void OnFailed() {}
    virtual void OnSuccess() {}

    // Starts the score fill, then the base opened step. A window without an opening animation opens inside
    // the scheduler's pop, before `Initialize` has read the shift's score: the fill then waits for it.
    void OnOpened() override;
    // The base closed step, then `extraStuffOnClosed` when set.
    void OnClosed() override;

    // The end of continue: the scene's sounds stop, and the window closes with the outro (a star) or the next
    // step (no star) as its closed action.
    void OnContnue();

    // The continue or try again of the result screen (a button or the back key): true the first time only,
    // so the outro, the next step or the restart starts once however often they are pressed.
    bool TakeContinue();

    int bestPreviousStars = 0;
    LevelBalancing* currentBalancing = nullptr;
    std::function<void()> extraStuffOnClosed;
    int playerScore = 0;
    engine::Ref<ScoreBar_UI> scoreBar;

protected:
    // Fades the camera to black, waits the in-level cinematic fade, then `OnContnue`.
    engine::Routine ClickFade();

private:
    // Starts `FillScore` once the window has opened and `Initialize` has run, whichever comes last.
    void StartFillWhenReady();
    bool continueTaken = false;
    bool initialized = false;
    bool fillPending = false;
};

// The result popup of a story level: the level's money and objective diamond, the likes tier and score,
// reward icons that light up, confetti, and the heroine (or the bar's character) acting happy or sad.
class EndOfShiftPopup : public ResultScreenPopup {
public:
    ENGINE_TYPE(EndOfShiftPopup, ResultScreenPopup)
    void Describe(engine::FieldVisitor& visitor) override;

    void Initialize() override;
    void OnContinueButtonPressed() override;
    void OnTryAgainButtonClicked() override;
    engine::Routine FillScore() override;
    void OnFailed() override;
    void OnSuccess() override;
    // The buttons are disabled from the opening step to the opened step.
    void OnOpening() override;
    void OnOpened() override;
    void OnEnabled() override;
    void OnDisabled() override;

    // Raises `ConfettiRainParticleSpawn` at the confetti anchor.
    void SpawnEffect();
    // "_Color" to c1 and "_Color2" to c2, both with alpha a.
    static void SetGradientAlphaMaterial(engine::Material* material, engine::Color c1, engine::Color c2,
                                         float a);
    // The material float "_Alpha".
    static void SetAlphaMaterial(engine::Material* material, float v);

    engine::Ref<engine::SceneObject> mouseReward;
    engine::Ref<engine::SceneObject> challengeReward;
    engine::Ref<engine::SceneObject> mouseHolder;
    engine::Ref<engine::SceneObject> diamondHolder;
    engine::Ref<engine::SceneObject> likesHolder;
    engine::Ref<engine::Button> continueButton;
    engine::Ref<engine::Button> restartButton;
    engine::Ref<engine::TextGraphic> likesText;
    engine::Ref<engine::TextGraphic> money;
    engine::Ref<engine::TextGraphic> diamondsText;
    engine::Ref<engine::Transform> endConfettiAnchor;
    engine::Ref<engine::SceneObject> vinnaModel;
    engine::Ref<engine::SceneObject> rezizevModel;
    engine::Ref<engine::SpriteRenderer> backSprite;
    engine::Ref<engine::Image> likesTierSprite;
    bool continueClicked = false;
    engine::Ref<engine::SimpleClipPlayer> charAnimation;

private:
    // Fades the backdrop and the shown model in over 0.5 s and finds the model's clip player.
    void InitAnimatedCharacter();
    engine::Routine AnimateCharacterRoutine(std::string animState1, std::string animState2);
    void SetButtonsInteractable(bool value);
    // The level's money total: the stars already paid times the money per star.
    void ShowMoney();
};

// The result popup of a challenge level: one diamond per star beyond the previous best.
class EndOfChallengePopup : public ResultScreenPopup {
public:
    ENGINE_TYPE(EndOfChallengePopup, ResultScreenPopup)
    void Initialize() override;
};

// A second camera of the result scene dressing, with the character's "EndOfShift_Varav" animator; the scene
// binds its operations.
class EndOfShiftCamera : public engine::Component {
public:
    ENGINE_TYPE(EndOfShiftCamera, engine::Component)
    void Describe(engine::FieldVisitor& visitor) override;

    void OnEnabled() override { ShowVarav(false); }
    // The camera's enabled state and the active state of `varav` and of the animator's object.
    void ShowVarav(bool show);
    void ShowCamera(bool show);
    // Half the main camera's size, when both cameras are set.
    void SetOrthographicSize();
    // The trigger "step1" to "step3"; any other number only warns.
    void SetStep(int step);
    void Finish();

    engine::Ref<engine::Camera> selfCamera;
    engine::Ref<engine::Camera> mainCamera;
    engine::Ref<engine::Animator> animator;
    engine::Ref<engine::SceneObject> varav;
};
