#include <gtest/gtest.h>

#include <climits>
#include <string>
#include <vector>

#include "app/data/GameParameters.h"
#include "engine/Animator.h"
#include "engine/Button.h"
#include "engine/Camera.h"
#include "engine/Graphic.h"
#include "engine/Log.h"
#include "engine/Material.h"
#include "engine/SceneObject.h"
#include "engine/Text.h"
#include "framework/PlayerData.h"
#include "hud/ResultScreenPopup.h"
#include "hud/ScoreBar_UI.h"
#include "level/LevelTestFixture.h"
#include "level/ScoreSystem.h"

// A shift of "Lobby_1" (stars at 100, 200 and 300 points) ended; each play opens a result popup on it.
class ResultScreenPopupTest : public LevelFixture {
protected:
    void SetUp() override {
        LevelFixture::SetUp();
        Level(0)->starScore = {100, 200, 300};
        scheduler = StartShift(nullptr);
        score = ScoreSystem::Instance();
        Record("first", Events().levelCompletedForTheFirstTime);
        Record("threeStars", Events().levelCompletedWithThreeStarsForTheFirstTime);
        Record("result", Events().onResultScreen);
        Record({{"objective", &Events().objectiveSucceededForFirstTime},
                {"continue", &Events().endOfShiftContinuePressed},
                {"outro", &Events().outroFinished},
                {"restart", &Events().restartLevel}});
    }

    template <class Popup>
    Popup* Play(int points, bool objective) {
        score->currentScore = points;
        score->hasCompletedObjective = objective;
        auto* popup = engine::SceneObject::Create("Result")->AddComponent<Popup>();
        popup->Initialize();
        return popup;
    }
    static int Stored(const std::string& key) { return KTN::PlayerData::LoadInt(key, 0); }
    int Money() const { return GameParameters::Instance()->moneyForEachStarReached; }

    LevelScheduler* scheduler = nullptr;
    ScoreSystem* score = nullptr;
};

// Replays of one story level: money is paid per star once up to the best star count, the objective diamond
// once and only with a star, and the first-completion events follow the stored best.
TEST_F(ResultScreenPopupTest, StoryRewardsArePaidOncePerBestStarAndObjective) {
    struct Case {
        int points;
        bool objective;
        int money;      // "PlayerMoney" in units of moneyForEachStarReached
        int paidStars;  // "BalanceMoney_Lobby_1"
        int diamond;    // "BalanceDiamond_Lobby_1"
        int diamonds;   // "PlayerDiamonds"
        std::vector<std::string> events;
    };
    const std::vector<Case> cases = {
        {50, true, 0, 0, 0, 0, {"result"}},  // no star: the objective pays nothing
        {250, false, 2, 2, 0, 0, {"first", "result", "objective"}},
        {320, true, 3, 3, 1, 1, {"threeStars", "result", "objective"}},
        {150, true, 3, 3, 1, 1, {"result", "objective"}},
        {300, true, 3, 3, 1, 1, {"result", "objective"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.points);
        log.clear();
        auto* popup = Play<EndOfShiftPopup>(c.points, c.objective);
        EXPECT_EQ(Stored("PlayerMoney"), c.money * Money());
        EXPECT_EQ(Stored("BalanceMoney_Lobby_1"), c.paidStars);
        EXPECT_EQ(Stored("BalanceDiamond_Lobby_1"), c.diamond);
        EXPECT_EQ(Stored("PlayerDiamonds"), c.diamonds);
        EXPECT_EQ(Names(), c.events);
        engine::DestroyImmediate(popup->GetSceneObject());
    }
    const auto result = ScoreSystem::GetLevelResult(Level(0));
    ASSERT_TRUE(result.has_value());
    EXPECT_EQ(result->bestScore, 320);
    EXPECT_EQ(result->starsReached, 3);
    EXPECT_TRUE(result->objectiveCompleted);
}

// A challenge pays one diamond per star beyond its previous best.
TEST_F(ResultScreenPopupTest, ChallengePaysDiamondsForNewStarsOnly) {
    for (auto [points, diamonds] : {std::pair{120, 1}, {350, 3}, {220, 3}}) {
        SCOPED_TRACE(points);
        auto* popup = Play<EndOfChallengePopup>(points, false);
        EXPECT_EQ(Stored("PlayerDiamonds"), diamonds);
        EXPECT_EQ(Stored("PlayerMoney"), 0);
        engine::DestroyImmediate(popup->GetSceneObject());
    }
}

// A store edited to the edge of the int range keeps its value instead of wrapping into a loss.
TEST_F(ResultScreenPopupTest, RewardsSaturateAtTheIntRange) {
    KTN::PlayerData::SaveInt("PlayerMoney", INT_MAX - 10);
    KTN::PlayerData::SaveInt("PlayerDiamonds", INT_MAX);
    Play<EndOfShiftPopup>(320, true);
    EXPECT_EQ(Stored("PlayerMoney"), INT_MAX);
    EXPECT_EQ(Stored("PlayerDiamonds"), INT_MAX);
    KTN::PlayerData::SaveInt("PlayerDiamonds", INT_MAX - 1);
    ScoreSystem::ClearLevelData(Level(0));
    Play<EndOfChallengePopup>(320, false);
    EXPECT_EQ(Stored("PlayerDiamonds"), INT_MAX);
}

// Continue fades for 0.5 s, waits 0.5 s, closes the popup, then raises the outro (a star) or the next step
// (no star); presses after the first, of either button, are ignored.
TEST_F(ResultScreenPopupTest, ContinueIsTakenOnceAndRaisesAfterTheClose) {
    for (auto [points, expected] : {std::pair{150, "continue"}, {40, "outro"}}) {
        SCOPED_TRACE(points);
        auto* popup = Play<EndOfShiftPopup>(points, false);
        const engine::Ref<engine::SceneObject> object(popup->GetSceneObject());
        log.clear();
        popup->OnContinueButtonPressed();
        popup->OnContinueButtonPressed();
        popup->OnTryAgainButtonClicked();
        runtime->Step(0.4f);
        EXPECT_TRUE(log.empty()) << "nothing before the fade and wait";
        ASSERT_TRUE(StepUntil([this] { return !log.empty(); }, 0.05f, 100));
        EXPECT_EQ(Names(), std::vector<std::string>{expected});
        EXPECT_FALSE(object && popup->IsOnStack() && object->ActiveSelf()) << "closed before the event";
        runtime->Step(1.0f);
        EXPECT_EQ(log.size(), 1u);
        if (engine::SceneObject* left = object.Get()) engine::DestroyImmediate(left);
    }
}

// Try again restarts the level once the popup has closed; a continue after it is ignored.
TEST_F(ResultScreenPopupTest, TryAgainRestartsOnce) {
    auto* popup = Play<ResultScreenPopup>(150, false);
    log.clear();
    popup->OnTryAgainButtonClicked();
    popup->OnTryAgainButtonClicked();
    popup->OnContinueButtonPressed();
    StepUntil([this] { return !log.empty(); }, 0.1f, 30);
    runtime->Step(1.0f);
    EXPECT_EQ(Names(), std::vector<std::string>{"restart"});
}

TEST_F(ResultScreenPopupTest, WithoutASchedulerNothingIsStored) {
    engine::DestroyImmediate(scheduler->GetSceneObject());
    log.clear();
    Play<EndOfShiftPopup>(320, true);
    EXPECT_FALSE(ScoreSystem::GetLevelResult(Level(0)).has_value());
    EXPECT_EQ(Stored("PlayerMoney"), 0);
    EXPECT_TRUE(log.empty());
}

TEST_F(ResultScreenPopupTest, MaterialAlphaSetters) {
    engine::Material material;
    EndOfShiftPopup::SetGradientAlphaMaterial(&material, {1, 0, 0, 1}, {0, 1, 0, 1}, 0.25f);
    EXPECT_EQ(material.GetColor("_Color"), (engine::Color{1, 0, 0, 0.25f}));
    EXPECT_EQ(material.GetColor("_Color2"), (engine::Color{0, 1, 0, 0.25f}));
    EndOfShiftPopup::SetAlphaMaterial(&material, 0.75f);
    EXPECT_FLOAT_EQ(material.GetFloat("_Alpha"), 0.75f);
}

// The camera's step triggers exist for 1 to 3; other numbers only warn.
TEST_F(ResultScreenPopupTest, EndOfShiftCameraStepsAndSize) {
    engine::SceneObject* object = engine::SceneObject::Create("EndCamera");
    object->SetActive(false);
    auto* camera = object->AddComponent<EndOfShiftCamera>();
    camera->selfCamera = object->AddComponent<engine::Camera>();
    camera->mainCamera = engine::SceneObject::Create("Main")->AddComponent<engine::Camera>();
    camera->mainCamera->orthographicSize = 8.0f;
    object->SetActive(true);
    EXPECT_FALSE(camera->selfCamera->IsEnabled()) << "hidden at enable";
    camera->SetOrthographicSize();
    EXPECT_FLOAT_EQ(camera->selfCamera->orthographicSize, 4.0f);
    for (int step : {0, 2, 4}) {
        engine::LogCapture capture;
        camera->SetStep(step);
        EXPECT_EQ(capture.Count(engine::LogType::Warning,
                                "EndOfShift_Varav animator step index is out of range. Set one between 1 "
                                "and 3 (inclusive)."),
                  step == 2 ? 0 : 1);
    }
}

// The end-of-shift popup shows the holders the level asks for, the money before and after the fill, the
// diamond and the likes score, lights the mouse reward after the fill, and keeps its buttons off while
// opening.
TEST_F(ResultScreenPopupTest, EndOfShiftPopupShowsTheLevelsRewards) {
    Level(0)->hasMouse = false;
    engine::SceneObject* object = engine::SceneObject::Create("Result");
    object->SetActive(false);
    auto* popup = object->AddComponent<EndOfShiftPopup>();
    auto child = [object](const char* name) {
        return engine::SceneObject::Create(name, object->GetTransform());
    };
    popup->mouseHolder = child("MouseHolder");
    popup->likesHolder = child("LikesHolder");
    popup->money = child("Money")->AddComponent<engine::TextGraphic>();
    popup->diamondsText = child("Diamonds")->AddComponent<engine::TextGraphic>();
    engine::SceneObject* mouse = child("MouseReward");
    auto* mouseImage = mouse->AddComponent<engine::Image>();
    mouseImage->color = engine::Color::black;
    popup->mouseReward = mouse;
    popup->continueButton = child("Continue")->AddComponent<engine::Button>();
    object->SetActive(true);

    score->currentScore = 220;
    score->hasCompletedObjective = true;
    score->hasFoundMouse = true;
    popup->Initialize();
    EXPECT_FALSE(popup->mouseHolder->ActiveSelf()) << "the level has no mouse";
    EXPECT_TRUE(popup->likesHolder->ActiveSelf());
    EXPECT_EQ(popup->money->text, "0") << "the money before this shift's reward";
    EXPECT_EQ(popup->diamondsText->text, "1");

    popup->OnOpening();
    EXPECT_FALSE(popup->continueButton->interactable);
    popup->OnOpened();
    EXPECT_TRUE(popup->continueButton->interactable);
    EXPECT_EQ(mouseImage->color, engine::Color::white) << "lit when the fill ends (at once without a bar)";
    runtime->StepFrames(4, 0.1f);
    EXPECT_EQ(popup->money->text, "0");
    runtime->StepFrames(2, 0.1f);
    EXPECT_EQ(popup->money->text, std::to_string(2 * Money())) << "0.5 s after the fill";
}

// The popup's score bar sweeps to the shift score whether the window opens before its set-up (a window
// without an opening animation opens inside the scheduler's pop) or after it.
TEST_F(ResultScreenPopupTest, TheScoreSweepsToTheShiftScoreInEitherOpeningOrder) {
    for (const bool openedFirst : {true, false}) {
        SCOPED_TRACE(openedFirst ? "opened first" : "set up first");
        engine::SceneObject* object = engine::SceneObject::Create("Result");
        auto* popup = object->AddComponent<EndOfShiftPopup>();
        auto* bar =
            engine::SceneObject::Create("ScoreBar", object->GetTransform())->AddComponent<ScoreBar_UI>();
        bar->fillForStar = {0.0f, 0.3f, 0.6f, 0.9f, 1.0f};
        bar->scoreFillDuration = 1.0f;
        bar->scoreText =
            engine::SceneObject::Create("Score", bar->GetTransform())->AddComponent<engine::TextGraphic>();
        popup->scoreBar = bar;
        score->currentScore = 220;
        if (openedFirst) popup->OnOpened();
        popup->Initialize();
        if (!openedFirst) popup->OnOpened();
        runtime->StepFrames(20, 0.1f);
        EXPECT_EQ(bar->scoreText->text, "220");
        EXPECT_FLOAT_EQ(bar->currentScoreDisplayValue, 220.0f);
        engine::Destroy(object);
        runtime->StepFrames(1, 0.1f);
    }
}
