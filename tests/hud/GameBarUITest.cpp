#include <gtest/gtest.h>

#include <cmath>
#include <glm/gtc/quaternion.hpp>
#include <memory>
#include <string>
#include <vector>

#include "GameTestFixture.h"
#include "app/data/GameParameters.h"
#include "app/data/LevelBalancing.h"
#include "app/ui/TimeManager.h"
#include "engine/CanvasGroup.h"
#include "engine/Graphic.h"
#include "engine/Input.h"
#include "engine/Log.h"
#include "engine/RectTransform.h"
#include "engine/Resources.h"
#include "engine/SceneObject.h"
#include "engine/Text.h"
#include "engine/Transform.h"
#include "framework/EventHolder.h"
#include "framework/GameEventSystem.h"
#include "framework/Listener.h"
#include "framework/PlayerData.h"
#include "hud/GameBarUI.h"
#include "hud/ResultScreenPopup.h"
#include "hud/ScoreBar_UI.h"
#include "level/LevelComposition.h"
#include "level/LevelScheduler.h"
#include "level/ScoreSystem.h"
#include "level/clock/LevelClock.h"
#include "minigames/core/MiniGame.h"

namespace {

// A level (scheduler, thresholds 100/200/300, level 7) and a top bar with a clock, a level text, a mouse
// icon, both backgrounds and a horizontal 400 x 40 score bar with three star markers over fills
// 0, 0.25, 0.5, 0.75 and 1.
class GameBarUITest : public GameTestFixture {
protected:
    void SetUp() override {
        GameTestFixture::SetUp();
        runtime->GetResources().Add("Parameters/GameParameters", std::make_unique<GameParameters>());
        balancing.SetName("Level_7");
        balancing.levelNumber = 7;
        composition.balancing = &balancing;
        engine::SceneObject* barObject = engine::SceneObject::Create("TopBar");
        barObject->SetActive(false);
        bar = barObject->AddComponent<GameBarUI>();
        barObject->AddComponent<engine::CanvasGroup>();
        bar->clockImage = Child<engine::Image>(barObject, "Ring");
        bar->clockImage->color = bar->normalColor;
        bar->clockPointer = Child<engine::Image>(barObject, "Hand");
        bar->levelText = Child<engine::Text>(barObject, "Level");
        bar->mouse = engine::SceneObject::Create("Mouse", barObject->GetTransform());
        bar->storyLevelBackground = engine::SceneObject::Create("Story", barObject->GetTransform());
        bar->challengeLevelBackground = engine::SceneObject::Create("Challenge", barObject->GetTransform());
        bar->challengeLevelBackground->SetActive(false);
        score = Child<ScoreBar_UI>(barObject, "ScoreBar");
        score->fillForStar = {0.0f, 0.25f, 0.5f, 0.75f, 1.0f};
        score->scoreFillDelay = 0.0f;
        score->scoreFillDuration = 1.0f;
        score->scoreImage = Child<engine::Image>(score->GetSceneObject(), "Fill");
        score->scoreImage->GetComponent<engine::RectTransform>()->sizeDelta = {400.0f, 40.0f};
        score->scoreText = Child<engine::Text>(score->GetSceneObject(), "Score");
        for (int i = 0; i < 3; ++i) {
            auto* star = Child<ScoreBarStar>(score->GetSceneObject(), ("Star" + std::to_string(i)).c_str());
            star->filledImage = engine::SceneObject::Create("Filled", star->GetTransform());
            star->filledImage->SetActive(false);
            score->stars.emplace_back(star);
        }
        bar->scoreBar = score;
        barObject->SetActive(true);
    }
    template <class C>
    static C* Child(engine::SceneObject* parent, const char* name) {
        engine::SceneObject* object = engine::SceneObject::Create(name, parent->GetTransform());
        object->AddComponent<engine::RectTransform>();
        return object->AddComponent<C>();
    }
    LevelScheduler* Scheduler() {
        auto* scheduler = engine::SceneObject::Create("Level")->AddComponent<LevelScheduler>();
        scheduler->SetEnabled(false);  // the level's own flow stays out: the test moves its clock
        scheduler->CurrentLevel = &balancing;
        scheduler->floatLevelDuration = 10000.0f;
        return scheduler;
    }
    // The markers shown as reached, in order: "100" for the first only.
    std::vector<bool> Reached() const {
        std::vector<bool> out;
        for (const auto& star : score->stars) out.push_back(star->IsShown());
        return out;
    }
    float HandDegrees() const {
        const glm::quat r = bar->clockPointer->GetTransform()->localRotation;
        // 0..360: a turn of -90 reads 270.
        return std::fmod(glm::degrees(2.0f * std::atan2(r.z, r.w)) + 720.0f, 360.0f);
    }

    LevelBalancing balancing;
    LevelComposition composition;
    GameBarUI* bar = nullptr;
    ScoreBar_UI* score = nullptr;
};

// levelReady opens the bar, and throws without a scheduler; a challenge level swaps the backgrounds and hides
// the mouse, as does a level without a mouse; the level text is the level number.
TEST_F(GameBarUITest, LevelReadyOpensTheBarForTheLevel) {
    KTN::EventHolder& events = KTN::GameEventSystem::Events();
    try {
        events.levelReady.Invoke(&composition);
        ADD_FAILURE() << "no exception";
    } catch (const std::exception& e) {
        EXPECT_STREQ(e.what(), "GameBarUI created before level creation");
    }
    EXPECT_FALSE(bar->IsShown());
    Scheduler();
    struct Case {
        const char* name;
        bool challenge;
        bool hasMouse;
        bool mouseShown;
    } cases[] = {
        {"story", false, true, true}, {"no mouse", false, false, false}, {"challenge", true, true, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        balancing.isChallenge = c.challenge;
        balancing.hasMouse = c.hasMouse;
        bar->mouse->SetActive(true);
        events.levelReady.Invoke(&composition);
        EXPECT_TRUE(bar->IsShown());
        EXPECT_TRUE(bar->updateClock);
        EXPECT_EQ(bar->mouse->ActiveSelf(), c.mouseShown);
        EXPECT_EQ(bar->challengeLevelBackground->ActiveSelf(), c.challenge);
        EXPECT_EQ(bar->storyLevelBackground->ActiveSelf(), !c.challenge);
        EXPECT_EQ(bar->levelText->text, "7");
    }
    // The level's interface visibility makes the likes meter under its holder.
    EXPECT_FALSE(bar->smcMeter);
    bar->smcMeterHolder = engine::SceneObject::Create("MeterHolder", bar->GetTransform())->GetTransform();
    engine::SceneObject* meterTemplate = engine::SceneObject::Create("Meter");
    meterTemplate->SetActive(false);
    bar->smcMeterTemplate = meterTemplate;
    for (bool shown : {false, true}) {
        balancing.uiVisibility.smcMeter = shown;
        events.levelReady.Invoke(&composition);
        EXPECT_EQ(bar->smcMeter && bar->smcMeter->GetTransform()->GetParent() == bar->smcMeterHolder.Get(),
                  shown);
    }
}

// The hand is at -360 x p and the ring's fill at p; from p 0.8 the ring blends towards the blink colour by
// |sin(((p - 0.8) / 0.2) x 50 x ((p - 0.8) x 10))|; past p 1 the hand turns on. endOfShift, levelFinished and
// levelLeft reset the hand and colour and keep the fill.
TEST_F(GameBarUITest, ClockTurnsFillsAndBlinksTowardsTheEnd) {
    Scheduler();
    KTN::EventHolder& events = KTN::GameEventSystem::Events();
    struct Step {
        int time;
        float hand;  // degrees, 0..360
        float blend;
    } steps[] = {{5000, 180.0f, 0.0f},
                 {7500, 90.0f, 0.0f},
                 {9000, 36.0f, std::fabs(std::sin(0.5f * 50.0f * 1.0f))},
                 {9500, 18.0f, std::fabs(std::sin(0.75f * 50.0f * 1.5f))},
                 {12500, 270.0f, std::fabs(std::sin(2.25f * 50.0f * 4.5f))}};
    for (KTN::GameEvent<>* reset : {&events.endOfShift, &events.levelFinished, &events.levelLeft}) {
        events.levelReady.Invoke(&composition);
        for (const Step& s : steps) {
            SCOPED_TRACE(s.time);
            LevelClock::levelTime(s.time);
            runtime->StepFrames(1, 0.1f);
            const float p = static_cast<float>(s.time) / 10000.0f;
            EXPECT_FLOAT_EQ(bar->clockImage->fillAmount(), std::min(p, 1.0f));
            EXPECT_NEAR(HandDegrees(), s.hand, 1e-2f);
            EXPECT_NEAR(bar->clockImage->color.r, s.blend, 1e-4f);
            EXPECT_NEAR(bar->clockImage->color.g, 1.0f - s.blend, 1e-4f);
        }
        LevelClock::levelTime(9000);
        runtime->StepFrames(1, 0.1f);
        reset->Invoke();
        EXPECT_FALSE(bar->updateClock);
        EXPECT_NEAR(std::fmod(HandDegrees(), 360.0f), 0.0f, 1e-3f);
        EXPECT_EQ(bar->clockImage->color, bar->normalColor);
        EXPECT_FLOAT_EQ(bar->clockImage->fillAmount(), 0.9f);
        if (reset == &events.levelLeft) break;  // leaving also closes the bar
        LevelClock::levelTime(9500);
        runtime->StepFrames(1, 0.1f);
        EXPECT_NEAR(std::fmod(HandDegrees(), 360.0f), 0.0f, 1e-3f) << "the clock stays stopped";
    }
    EXPECT_FALSE(bar->IsShown());
}

// Escape pauses; during a minigame it does nothing; after the level's end it continues once, to the next step
// with a star, else to the outro. Losing focus pauses only when the game is not paused already.
TEST_F(GameBarUITest, EscapePausesOrContinuesOnce) {
    LevelScheduler* scheduler = Scheduler();
    ScoreSystem* scores = ScoreSystem::Instance();  // set up by its first frame, before the score is given
    std::vector<std::string> raised;
    const int owner = 0;
    {
        auto context = KTN::GameEventSystem::Context(&owner);
        KTN::EventHolder& events = context;
        events.pauseClicked.AddListener(KTN::Listener::Of([&] { raised.push_back("pause"); }));
        events.endOfShiftContinuePressed.AddListener(
            KTN::Listener::Of([&] { raised.push_back("continue"); }));
        events.outroFinished.AddListener(KTN::Listener::Of([&] { raised.push_back("outro"); }));
    }
    auto escape = [&] {
        runtime->GetInput().InjectKeyDown("Escape");
        runtime->StepFrames(1, 0.1f);
        runtime->GetInput().InjectKeyUp("Escape");
        runtime->StepFrames(1, 0.1f);
    };
    escape();
    EXPECT_EQ(raised, std::vector<std::string>{"pause"});
    MiniGame game;
    scheduler->_isInMinigame = &game;
    escape();
    EXPECT_EQ(raised.size(), 1u) << "nothing during a minigame";
    scheduler->_isInMinigame = nullptr;

    bar->OnFocusChanged(false);
    EXPECT_EQ(raised.back(), "pause");
    raised.clear();
    TimeManager::IsPaused(true);
    bar->OnFocusChanged(false);
    bar->OnPauseChanged(true);
    TimeManager::IsPaused(false);
    EXPECT_TRUE(raised.empty());

    for (int score : {150, 50}) {
        SCOPED_TRACE(score);
        raised.clear();
        scores->currentScore = score;
        engine::SceneObject* popupObject = engine::SceneObject::Create("Result");
        const engine::Ref<engine::SceneObject> popupRef(popupObject);  // closing may destroy it
        scheduler->resultScreenPopup = popupObject->AddComponent<ResultScreenPopup>();
        scheduler->isLevelEnd = true;
        escape();
        escape();
        EXPECT_EQ(raised, std::vector<std::string>{score >= 100 ? "continue" : "outro"});
        bar->OnFocusChanged(false);
        EXPECT_EQ(raised.size(), 1u) << "no pause after the level's end";
        if (engine::SceneObject* left = popupRef.Get()) engine::DestroyImmediate(left);
    }
}

// A score at a threshold marks it, a negative score shows 0; a sweep that crosses two thresholds in one frame
// marks both in order, each with its effect; the display stops at 15 x the third threshold.
TEST_F(GameBarUITest, ScoreBarMarksThresholdsAndStopsAtItsCeiling) {
    engine::SceneObject* effect = engine::SceneObject::Create("StarEffect");
    effect->SetActive(false);
    score->starUnlockVFX = effect;
    score->InitWithBalancing(&balancing);
    score->SetForScore(200);
    EXPECT_EQ(Reached(), (std::vector<bool>{true, true, false}));
    EXPECT_EQ(score->scoreText->text, "200");
    score->SetForScore(-20);
    EXPECT_EQ(Reached(), (std::vector<bool>{false, false, false}));
    EXPECT_EQ(score->scoreText->text, "0");

    score->InitWithBalancing(&balancing);
    score->scoreFillDuration =
        0.1f;  // one 0.1 s frame sweeps a whole unit of fill: past both first thresholds
    score->InitWithBalancing(&balancing);
    score->StartRoutine(score->FillWithAnimation(250, false));
    runtime->StepFrames(1, 0.05f);
    EXPECT_EQ(Reached(), (std::vector<bool>{true, true, false}));
    for (int i = 0; i < 2; ++i)
        EXPECT_EQ(score->stars[i]->GetTransform()->ChildCount(), 2) << "the marker's filled image and effect";
    EXPECT_EQ(score->stars[2]->GetTransform()->ChildCount(), 1);
    runtime->StepFrames(20, 0.1f);
    EXPECT_FLOAT_EQ(score->currentScoreDisplayValue, 250.0f);

    score->InitWithBalancing(&balancing);
    score->StartRoutine(score->FillWithAnimation(100000, false));
    runtime->StepFrames(40, 0.1f);
    EXPECT_FLOAT_EQ(score->currentScoreDisplayValue, 4500.0f);
    EXPECT_EQ(score->scoreText->text, "4500");
}

// On the result screen with two stars stored, only the third star adds to the money counter, once.
TEST_F(GameBarUITest, ResultScreenCountsMoneyOnlyForNewStars) {
    score->coinsReceivedText = Child<engine::Text>(score->GetSceneObject(), "Coins");
    KTN::PlayerData::SaveInt("PlayerMoney", 1000);
    score->InitWithBalancing(&balancing);
    EXPECT_EQ(score->coinsReceivedText->text, "1000");
    score->SetPreviousBestStars(2);
    score->StartRoutine(score->FillWithAnimation(250, true));
    runtime->StepFrames(30, 0.1f);
    EXPECT_EQ(score->coinsReceivedText->text, "1000");
    score->StartRoutine(score->FillWithAnimation(320, true));
    runtime->StepFrames(30, 0.1f);
    EXPECT_EQ(score->totalCoinsDisplayValue, 1000 + GameParameters::Instance()->moneyForEachStarReached);
    EXPECT_EQ(score->coinsReceivedText->text, std::to_string(score->totalCoinsDisplayValue));
}

// The counter shows the stored money on a story level and the stored diamonds on a challenge level, from the
// first level of a kind that follows the other kind.
TEST_F(GameBarUITest, CounterShowsTheTotalOfTheLevelShownWhenTheKindChanges) {
    score->coinsReceivedText = Child<engine::Text>(score->GetSceneObject(), "Coins");
    KTN::PlayerData::SaveInt("PlayerMoney", 1000);
    KTN::PlayerData::SaveInt("PlayerDiamonds", 7);
    LevelBalancing challenge;
    challenge.SetName("Challenge_1");
    challenge.isChallenge = true;
    struct Step {
        LevelBalancing* level;
        const char* shown;
    } steps[] = {{&balancing, "1000"}, {&challenge, "7"}, {&balancing, "1000"}, {&challenge, "7"}};
    for (const Step& s : steps) {
        SCOPED_TRACE(s.level->GetName());
        score->InitWithBalancing(s.level);
        EXPECT_EQ(score->coinsReceivedText->text, s.shown);
    }
}

// Short arrays are reported once, naming the asset, and read as repeating their last value; a missing marker
// is reported; the fill's end is the fill rect's place plus its width times the fill.
TEST_F(GameBarUITest, ScoreBarReportsBadSetUpAndPlacesTheFillEnd) {
    score->fillForStar = {0.0f, 0.5f};
    balancing.starScore = {100};
    score->stars[1] = nullptr;
    engine::LogCapture log;
    score->InitWithBalancing(&balancing);
    EXPECT_EQ(log.Count(engine::LogType::Error, "'ScoreBar'"), 1);
    EXPECT_EQ(log.Count(engine::LogType::Error, "'Level_7'"), 1);
    EXPECT_EQ(log.Count(engine::LogType::Error, "You haven't set the stars in the ScoreBar component"), 1);
    EXPECT_EQ(score->StarScore(2), 100);
    score->SetForScore(150);
    EXPECT_FLOAT_EQ(score->fillCurve.Evaluate(150.0f), 0.5f);

    score->scoreImage->type = engine::ImageType::Filled;
    score->scoreImage->SetFillAmount(0.25f);
    const glm::vec2 filled = score->BarPositionForCurrentFill(nullptr);
    score->scoreImage->type = engine::ImageType::Simple;
    const glm::vec2 simple = score->BarPositionForCurrentFill(nullptr);
    EXPECT_FLOAT_EQ(filled.x, 100.0f);
    EXPECT_FLOAT_EQ(simple.x, 400.0f);
    EXPECT_FLOAT_EQ(filled.y, 0.0f);
}

}  // namespace
