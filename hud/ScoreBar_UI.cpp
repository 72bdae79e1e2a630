/*
 * Maps a score to a bar fill and back with a pair of curves, and drives the markers, number, glow
 * and reward counter from them. InitWithBalancing must come first: it picks the marker set, builds
 * the curves and resets the shared sweep state. After that SetForScore jumps to a score, while
 * AnimateForScore starts a sweep that moves the fill at a steady speed and reads the number from
 * the inverse curve. Each threshold the number crosses goes through ReachThreshold, which pays out
 * on the counter and plays sounds only for a result screen.
 */
#include "hud/ScoreBar_UI.h"

#include <algorithm>
#include <string>

#include "app/data/GameParameters.h"
#include "app/data/LevelBalancing.h"
#include "characters/PlaneProj.h"
#include "engine/Animator.h"
#include "engine/FieldVisitor.h"
#include "engine/Graphic.h"
#include "engine/Log.h"
#include "engine/Material.h"
#include "engine/RectTransform.h"
#include "engine/Resources.h"
#include "engine/SceneObject.h"
#include "engine/Text.h"
#include "engine/Time.h"
#include "engine/Transform.h"
#include "framework/PlayerData.h"
#include "framework/SFXSingletonPlayer.h"
#include "hud/FillImage.h"

namespace {
constexpr int kThresholds = 3;
// The curve's keys are score 0, the three thresholds and one point at 1.5 times the last
// threshold.
constexpr int kFillKeys = 5;
}  // namespace

// ---- ScoreBarStar ----

void ScoreBarStar::Describe(engine::FieldVisitor& v) {
    Component::Describe(v);
    v.Field("filledImage", filledImage);
    v.Field("animator", animator);
    v.Field("scoreLabel", scoreLabel);
    v.Field("scoreText", scoreText);
    v.Field("changeTextColorIfUnlocked", changeTextColorIfUnlocked);
    v.Field("unlockedTextMaterial", unlockedTextMaterial);
    v.Field("backgroundImage", backgroundImage);
}

void ScoreBarStar::OnCreated() {
    backgroundImage = GetComponent<engine::Image>();
}

void ScoreBarStar::SetScore(int score) {
    if (engine::TextGraphic* text = scoreText.Get()) text->text = std::to_string(score);
}

// Call this after ShowStar, which hides the label again.
void ScoreBarStar::SetAsNextTarget() {
    if (engine::SceneObject* label = scoreLabel.Get()) label->SetActive(true);
}

void ScoreBarStar::ShowStar(bool show) {
    if (engine::SceneObject* filled = filledImage.Get()) filled->SetActive(show);
    // The empty background and the filled image swap places, so just one of them is seen at a
    // time.
    if (engine::Image* background = backgroundImage.Get()) background->SetEnabled(!show);
    if (show && changeTextColorIfUnlocked)
        if (engine::TextGraphic* text = scoreText.Get()) {
            text->material = unlockedTextMaterial;
            text->color = engine::Color::white;
        }
    if (engine::SceneObject* label = scoreLabel.Get()) label->SetActive(false);
}

void ScoreBarStar::Play() {
    if (engine::Animator* a = animator.Get()) a->SetEnabled(true);
}

bool ScoreBarStar::IsShown() const {
    const engine::SceneObject* filled = filledImage.Get();
    return filled && filled->ActiveSelf();
}

// The centre is in the filled image's anchored coordinates: an anchored position of (10, 0) with a
// rect centre of (0, 5) gives (10, 5). Without the image or its rect it is (0, 0).
glm::vec2 ScoreBarStar::GetStarCenter() const {
    const engine::SceneObject* filled = filledImage.Get();
    const engine::RectTransform* rect = filled ? filled->GetComponent<engine::RectTransform>() : nullptr;
    return rect ? rect->anchoredPosition() + rect->rect().center() : glm::vec2(0.0f);
}

// ---- ScoreBar_UI ----

void ScoreBar_UI::Describe(engine::FieldVisitor& v) {
    KTNComponent::Describe(v);
    v.Field("fillImage", fillImage);
    v.Field("scoreImage", scoreImage);
    v.Field("scoreBGTransform", scoreBGTransform);
    v.Field("additiveScoreImage", additiveScoreImage);
    v.Field("glowImage", glowImage);
    v.Field("maxAdditiveAlpha", maxAdditiveAlpha);
    v.Field("additiveAlphaDecreaseSpeed", additiveAlphaDecreaseSpeed);
    v.Field("glowAlphaDecreaseSpeed", glowAlphaDecreaseSpeed);
    v.Field("stars", stars, 16);
    v.Field("diamonds", diamonds, 16);
    v.Field("fillForStar", fillForStar, 16);
    v.Field("scoreText", scoreText);
    v.Field("starUnlockVFX", starUnlockVFX);
    v.Field("moneyUnlockVFX", moneyUnlockVFX);
    v.Field("scoreFillDuration", scoreFillDuration);
    v.Field("scoreFillDelay", scoreFillDelay);
    v.Field("mouseUnlock", mouseUnlock);
    v.Field("dayText", dayText);
    v.Field("coinsReceivedText", coinsReceivedText);
    v.Field("coinsReceivedAnimator", coinsReceivedAnimator);
}

// Without a level or thresholds every threshold is 0. With thresholds {100, 250}, index 2 reads
// 250 again. The index must not be negative: the cast would make it huge and select the last
// entry.
int ScoreBar_UI::StarScore(int i) const {
    if (!currentBalancing || currentBalancing->starScore.empty()) return 0;
    const auto& scores = currentBalancing->starScore;
    return scores[std::min(static_cast<size_t>(i), scores.size() - 1)];
}

float ScoreBar_UI::FillForStar(int i) const {
    if (fillForStar.empty()) return 0.0f;
    return fillForStar[std::min(static_cast<size_t>(i), fillForStar.size() - 1)];
}

void ScoreBar_UI::InitWithBalancing(LevelBalancing* balancing) {
    const bool challenge = balancing && balancing->isChallenge;
    currentScoreBarStars = challenge ? diamonds : stars;
    if (challenge) {
        for (const auto& star : stars)
            if (star) star->GetSceneObject()->SetActive(false);
        for (const auto& diamond : diamonds)
            if (diamond) diamond->GetSceneObject()->SetActive(true);
        totalDiamondDisplayValue = KTN::PlayerData::LoadInt("PlayerDiamonds", 0);
    } else {
        totalCoinsDisplayValue = KTN::PlayerData::LoadInt("PlayerMoney", 0);
    }
    // The counter picks money or diamonds by the level shown, so the new level is set before it shows.
    currentBalancing = balancing;
    ShowCounter();
    scoreCurveEvaluation = 0.0f;
    currentScoreDisplayValue = 0.0f;
    if (engine::TextGraphic* day = dayText.Get())
        day->text = "D " + std::to_string(balancing ? balancing->levelNumber : 0);
    FillScoreBarImage(0.0f);
    if (engine::Image* additive = additiveScoreImage.Get()) additive->SetFillAmount(0.0f);
    // The curves read the thresholds through currentBalancing and SetForScore below evaluates
    // them, so they are built between the two.
    CreateFillCurve();
    for (size_t i = 0; i < currentScoreBarStars.size(); ++i) {
        ScoreBarStar* marker = currentScoreBarStars[i].Get();
        if (!marker) {
            engine::Debug::LogError("You haven't set the stars in the ScoreBar component");
            continue;
        }
        marker->SetScore(StarScore(static_cast<int>(i)));
    }
    // The speed is in fill per second: the default 3 s gives a third of the whole bar each second,
    // however large the score. A duration of 0 or less gives speed 0 instead of a division by
    // zero.
    scoreFillSpeed = scoreFillDuration > 0.0f ? 1.0f / scoreFillDuration : 0.0f;
    SetForScore(static_cast<int>(currentScoreDisplayValue));
    // SetForScore has just hidden every label through ShowStar, so the first target's label is
    // switched on after it.
    if (!currentScoreBarStars.empty())
        if (ScoreBarStar* first = currentScoreBarStars.front().Get()) first->SetAsNextTarget();
}

void ScoreBar_UI::CreateFillCurve() {
    // Short arrays are reported once and read as repeating their last value: nothing past their end.
    if (fillForStar.size() < kFillKeys)
        engine::Debug::LogError("Score bar '" + GetSceneObject()->GetName() + "' has " +
                                std::to_string(fillForStar.size()) + " fillForStar values; it needs " +
                                std::to_string(kFillKeys));
    if (currentBalancing && currentBalancing->starScore.size() < kThresholds)
        engine::Debug::LogError("Level '" + currentBalancing->GetName() + "' has " +
                                std::to_string(currentBalancing->starScore.size()) +
                                " starScore thresholds; it needs " + std::to_string(kThresholds));
    const float s1 = static_cast<float>(StarScore(0));
    const float s2 = static_cast<float>(StarScore(1));
    const float s3 = static_cast<float>(StarScore(2));
    fillCurve = engine::AnimationCurve();
    invertFillCurve = engine::AnimationCurve();
    // Thresholds 100, 200 and 300 give keys at 0, 100, 200, 300 and 450. The same pairs go into
    // both curves with the axes swapped, so fillForStar has to rise from entry to entry for the
    // inverse to hold one score per fill.
    const float scores[] = {0.0f, s1, s2, s3, 1.5f * s3};
    for (int i = 0; i < kFillKeys; ++i) {
        fillCurve.AddKey(scores[i], FillForStar(i));
        invertFillCurve.AddKey(FillForStar(i), scores[i]);
    }
    // This sixth key lets the number go on climbing once the bar is full. With a last threshold of
    // 300 and a last fill of 1, the score goes from 450 at fill 1 to 4500 at fill 1.1.
    // FillWithAnimation takes its ceiling from this key.
    invertFillCurve.AddKey(1.1f * FillForStar(4), 15.0f * s3);
}

void ScoreBar_UI::SetForScore(int score) {
    score = std::max(score, 0);
    FillScoreBarImage(fillCurve.Evaluate(static_cast<float>(score)));
    for (size_t i = 0; i < currentScoreBarStars.size(); ++i)
        if (ScoreBarStar* marker = currentScoreBarStars[i].Get())
            marker->ShowStar(score >= StarScore(static_cast<int>(i)));
    if (engine::TextGraphic* text = scoreText.Get()) text->text = std::to_string(score);
    // Sweeps start counting from this value, so thresholds at or below the score set here are not
    // announced again.
    currentScoreDisplayValue = static_cast<float>(score);
}

void ScoreBar_UI::AnimateForScore(int playerScore) {
    StartRoutine(FillWithAnimation(playerScore, false));
    // The glow starts at once, while the sweep first waits out scoreFillDelay. Without either
    // image there is nothing to draw and the routine is not started.
    if (glowImage || additiveScoreImage) StartRoutine(Glow());
}

// Each frame moves scoreCurveEvaluation, a position along the fill, by a constant speed and looks
// up the score belonging to it. The bar therefore moves evenly while the number runs faster where
// the thresholds lie further apart.
engine::Routine ScoreBar_UI::FillWithAnimation(int playerScore, bool isResultScreen) {
    co_await engine::WaitForSeconds{scoreFillDelay};
    const auto& inverseKeys = invertFillCurve.keys();
    // The ceiling is the score of the last key added in CreateFillCurve, 15 times the third
    // threshold; the sweep stops there even if the target is higher. With fewer than six keys it
    // is 0 and the loop does not run.
    const float ceiling = inverseKeys.size() >= 6 ? inverseKeys[5].value : 0.0f;
    const float target = static_cast<float>(playerScore);
    while (currentScoreDisplayValue < target && currentScoreDisplayValue < ceiling) {
        scoreCurveEvaluation += scoreFillSpeed * engine::Time::DeltaTime();
        const float previous = currentScoreDisplayValue;
        // Clamping to the target lets the value land on it exactly, which ends the loop. The
        // bounds are in order because the loop runs only while a value of at least 0 is below the
        // target.
        currentScoreDisplayValue = std::clamp(invertFillCurve.Evaluate(scoreCurveEvaluation), 0.0f, target);
        // The position can step past the target's fill in the last frame; the smaller of the two
        // keeps the bar from overshooting.
        FillScoreBarImage(std::min(scoreCurveEvaluation, fillCurve.Evaluate(target)));
        if (engine::TextGraphic* text = scoreText.Get())
            text->text = std::to_string(static_cast<int>(currentScoreDisplayValue));
        // A threshold counts in the frame that moves the number onto or over it: going from 98 to
        // 104 reports 100, and a frame starting at exactly 100 does not report it again. Several
        // crossed in one long frame are reported in ascending index order, and a repeated
        // threshold reports each of its markers.
        for (int i = 0; i < kThresholds; ++i) {
            const float threshold = static_cast<float>(StarScore(i));
            if (threshold > previous && threshold <= currentScoreDisplayValue)
                ReachThreshold(i, isResultScreen);
        }
        co_await engine::WaitForEndOfFrame{};
    }
    // A routine that waits for this sweep goes on half a second after the number stops, or after
    // just the two waits when there was nothing to sweep.
    co_await engine::WaitForSeconds{0.5f};
}

void ScoreBar_UI::ReachThreshold(int i, bool isResultScreen) {
    ScoreBarStar* marker =
        i < static_cast<int>(currentScoreBarStars.size()) ? currentScoreBarStars[i].Get() : nullptr;
    if (marker) {
        marker->ShowStar(true);
        marker->Play();
        if (starUnlockVFX) {
            engine::SceneObject* effect = engine::Instantiate(starUnlockVFX, marker->GetTransform());
            if (auto* rect = effect->GetComponent<engine::RectTransform>())
                rect->SetAnchoredPosition(marker->GetStarCenter());
            // The scale is set after parenting, so the effect has local scale 1 whatever its
            // template carried.
            effect->GetTransform()->localScale = glm::vec3(1.0f);
        }
    }
    // The reached marker's ShowStar hid its own label, and the label now moves on to the following
    // marker. After the last marker no label is shown.
    if (i + 1 < static_cast<int>(currentScoreBarStars.size()))
        if (ScoreBarStar* next = currentScoreBarStars[i + 1].Get()) next->SetAsNextTarget();
    if (!isResultScreen) return;
    const GameParameters* parameters = GameParameters::Instance();
    // Only stars beyond the earlier best pay out: with a previous best of 1, index 0 fails 1 < 1
    // and index 1 passes 1 < 2. SetPreviousBestStars therefore has to be called before the sweep
    // reaches a threshold.
    if (coinsReceivedText && previousBestStars < i + 1) {
        if (moneyUnlockVFX) {
            engine::SceneObject* effect =
                engine::Instantiate(moneyUnlockVFX, coinsReceivedText->GetTransform());
            auto* rect = effect->GetComponent<engine::RectTransform>();
            const auto* counterRect = coinsReceivedText->GetComponent<engine::RectTransform>();
            if (rect && counterRect) rect->SetAnchoredPosition(counterRect->rect().center());
            effect->GetTransform()->localScale = glm::vec3(1.0f);
        }
        // Both totals grow and ShowCounter picks the one that fits the level. They are display
        // values; nothing here writes them back to PlayerData.
        totalCoinsDisplayValue += parameters ? parameters->moneyForEachStarReached : 0;
        totalDiamondDisplayValue += 1;
        ShowCounter();
        if (engine::Animator* counter = coinsReceivedAnimator.Get()) counter->SetTrigger("Increment");
    }
    if (parameters) {
        KTN::SFX* sounds[] = {parameters->result1StarReached, parameters->result2StarReached,
                              parameters->result3StarReached};
        // The sound plays for every threshold reached on a result screen, including those that
        // paid nothing. The clamp keeps the index inside the three sounds.
        KTN::SFXSingletonPlayer::StaticPlay(sounds[std::clamp(i, 0, 2)], parameters->resultScreenAMG);
    }
}

void ScoreBar_UI::ShowCounter() {
    engine::TextGraphic* counter = coinsReceivedText.Get();
    if (!counter) return;
    const bool challenge = currentBalancing && currentBalancing->isChallenge;
    counter->text = std::to_string(challenge ? totalDiamondDisplayValue : totalCoinsDisplayValue);
}

// Fades two overlays from their starting alphas to 0, each at its own speed; at speed 1 the glow
// lasts one second. A speed of 0 would hold a nonzero alpha, and the loop with it. The colours are
// members, so a second call during a fade refills them for both routines.
engine::Routine ScoreBar_UI::Glow() {
    additiveColor = engine::Color{1.0f, 1.0f, 1.0f, maxAdditiveAlpha};
    glowColor = engine::Color{1.0f, 1.0f, 1.0f, 1.0f};
    while (glowColor.a > 0.0f || additiveColor.a > 0.0f) {
        const float dt = engine::Time::DeltaTime();
        glowColor.a = std::clamp(glowColor.a - glowAlphaDecreaseSpeed * dt, 0.0f, 1.0f);
        additiveColor.a = std::clamp(additiveColor.a - additiveAlphaDecreaseSpeed * dt, 0.0f, 1.0f);
        if (engine::Image* additive = additiveScoreImage.Get()) {
            additive->color = additiveColor;
            // The overlay copies the bar's fill each frame, so it keeps covering the filled part
            // while the sweep moves.
            if (const engine::Image* score = scoreImage.Get()) additive->SetFillAmount(score->fillAmount());
        }
        if (engine::Image* glow = glowImage.Get()) glow->color = glowColor;
        co_await engine::WaitForNextFrame{};
    }
}

void ScoreBar_UI::AnimateMouseFound() {
    if (engine::SceneObject* mouse = mouseUnlock.Get()) mouse->SetActive(true);
}

engine::RectTransform* ScoreBar_UI::FillRectTransform() {
    // The lookup is repeated until it succeeds and then kept, so scoreImage may be assigned after
    // the first call.
    if (!fillRect && scoreImage) fillRect = scoreImage->GetComponent<engine::RectTransform>();
    return fillRect.Get();
}

bool ScoreBar_UI::IsHorizontal() {
    const engine::RectTransform* rect = FillRectTransform();
    if (!rect) return true;
    const engine::Rect area = rect->rect();
    // A square bar counts as vertical; one without a rect counts as horizontal.
    return area.width > area.height;
}

void ScoreBar_UI::FillScoreBarImage(float fill) {
    if (FillImage* image = fillImage.Get()) image->Fill(fill);
    engine::Image* glow = glowImage.Get();
    if (!glow) return;
    const engine::RectTransform* background = scoreBGTransform.Get();
    const glm::vec2 size = background ? background->rect().size() : glm::vec2(0.0f);
    // The glow rides on the fill's edge: on a horizontal background 400 wide, fill 0.25 puts it at
    // x = 100. Without a background the size is 0 and it stays at the origin.
    if (auto* rect = glow->GetComponent<engine::RectTransform>())
        rect->SetAnchoredPosition(IsHorizontal() ? glm::vec2(size.x * fill, 0.0f)
                                                 : glm::vec2(0.0f, size.y * fill));
    // glowColor starts with alpha 0, so moving the bar does not show the glow until Glow has
    // raised it.
    glow->color = glowColor;
}

glm::vec2 ScoreBar_UI::BarPositionForCurrentFill(const engine::RectTransform* parentCanvas) {
    engine::RectTransform* rect = FillRectTransform();
    if (!rect) return glm::vec2(0.0f);
    const glm::vec2 size = rect->rect().size();
    const engine::Image* score = scoreImage.Get();
    // An image that is not of the filled type has no partial fill, so its whole rect counts as the
    // bar.
    const float f = score && score->type == engine::ImageType::Filled ? score->fillAmount() : 1.0f;
    const glm::vec2 offset = IsHorizontal() ? glm::vec2(size.x * f, 0.0f) : glm::vec2(0.0f, size.y * f);
    PlaneProj* projection = PlaneProj::Instance();
    const glm::vec2 base = projection
                               ? projection->WorldToRect(rect->GetTransform()->GetPosition(), parentCanvas)
                               : glm::vec2(0.0f);
    // The offset is counted from the rect's own position, so the sum is the fill's end when the
    // pivot sits on the edge where filling starts. Without a projection only the offset is
    // returned.
    return base + offset;
}
