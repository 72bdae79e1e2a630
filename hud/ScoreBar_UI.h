#pragma once
#include <glm/vec2.hpp>
#include <vector>

#include "engine/AnimationCurve.h"
#include "engine/Color.h"
#include "engine/Object.h"
#include "engine/Routine.h"
#include "engine/TypeInfo.h"
#include "framework/KTNComponent.h"

namespace engine {
class Animator;
class Image;
class Material;
class RectTransform;
class SceneObject;
class TextGraphic;
}  // namespace engine
class FillImage;
class LevelBalancing;

// One threshold marker of the score bar: a star (story levels) or a diamond (challenge levels).
class ScoreBarStar : public engine::Component {
public:
    ENGINE_TYPE(ScoreBarStar, engine::Component)
    void Describe(engine::FieldVisitor& visitor) override;
    // The background image becomes the image on the marker's own object.
    void OnCreated() override;

    void SetScore(int score);
    void SetAsNextTarget();
    // Reached or not; the threshold label hides either way (only the next target shows it).
    void ShowStar(bool show);
    // Plays the reached animation.
    void Play();
    glm::vec2 GetStarCenter() const;
    bool IsShown() const;

    engine::Ref<engine::SceneObject> filledImage;
    engine::Ref<engine::Animator> animator;
    engine::Ref<engine::SceneObject> scoreLabel;
    engine::Ref<engine::TextGraphic> scoreText;
    bool changeTextColorIfUnlocked = false;
    engine::Material* unlockedTextMaterial = nullptr;
    engine::Ref<engine::Image> backgroundImage;
};

// The score bar: the shift score mapped onto a fill through a curve that passes through the level's three
// star thresholds, one marker per threshold, an animated sweep towards each new score and a glow while it
// runs. The top bar, the result popups and the world map's level popup show one.
class ScoreBar_UI : public KTN::KTNComponent {
public:
    ENGINE_TYPE(ScoreBar_UI, KTN::KTNComponent)
    void Describe(engine::FieldVisitor& visitor) override;

    void InitWithBalancing(LevelBalancing* balancing);
    void CreateFillCurve();
    // Shows a score at once; a negative score shows 0.
    void SetForScore(int score);
    void AnimateForScore(int playerScore);
    // The sweep towards playerScore; several may run and share one fill position and display value.
    engine::Routine FillWithAnimation(int playerScore, bool isResultScreen);
    engine::Routine Glow();
    void AnimateMouseFound();
    void SetPreviousBestStars(int stars) { previousBestStars = stars; }
    void FillScoreBarImage(float fill);
    bool IsHorizontal();
    // Where the fill ends, in the anchored coordinates of parentCanvas.
    glm::vec2 BarPositionForCurrentFill(const engine::RectTransform* parentCanvas);
    engine::RectTransform* FillRectTransform();
    // The level's threshold i; short lists repeat their last value.
    int StarScore(int i) const;

    engine::Ref<FillImage> fillImage;
    engine::Ref<engine::Image> scoreImage;
    engine::Ref<engine::RectTransform> scoreBGTransform;
    engine::Ref<engine::Image> additiveScoreImage;
    engine::Ref<engine::Image> glowImage;
    float maxAdditiveAlpha = 0.0f;
    float additiveAlphaDecreaseSpeed = 1.0f;
    float glowAlphaDecreaseSpeed = 1.0f;
    std::vector<engine::Ref<ScoreBarStar>> stars;
    std::vector<engine::Ref<ScoreBarStar>> diamonds;
    std::vector<engine::Ref<ScoreBarStar>> currentScoreBarStars;
    std::vector<float> fillForStar;
    engine::Ref<engine::TextGraphic> scoreText;
    engine::SceneObject* starUnlockVFX = nullptr;
    engine::SceneObject* moneyUnlockVFX = nullptr;
    float scoreFillDuration = 3.0f;
    float scoreFillDelay = 0.25f;
    engine::Ref<engine::SceneObject> mouseUnlock;
    engine::Ref<engine::TextGraphic> dayText;
    engine::Ref<engine::TextGraphic> coinsReceivedText;
    engine::Ref<engine::Animator> coinsReceivedAnimator;
    float currentScoreDisplayValue = 0.0f;
    engine::AnimationCurve fillCurve;
    engine::AnimationCurve invertFillCurve;
    float scoreCurveEvaluation = 0.0f;
    float scoreFillSpeed = 0.0f;
    LevelBalancing* currentBalancing = nullptr;
    engine::Color additiveColor{1.0f, 1.0f, 1.0f, 0.0f};
    engine::Color glowColor{1.0f, 1.0f, 1.0f, 0.0f};
    int totalCoinsDisplayValue = 0;
    int totalDiamondDisplayValue = 0;
    int previousBestStars = 0;

private:
    void ReachThreshold(int i, bool isResultScreen);
    void ShowCounter();
    // fillForStar[i], repeating the last given entry (0 without any).
    float FillForStar(int i) const;
    engine::Ref<engine::RectTransform> fillRect;
};
