/*
 * Plays simple games through their runner and checks the sequence from two sides: the catalogue
 * events, gathered in one log, and the calls the provider receives. Play opens the first popup at
 * once; finishing a popup leads, within a frame, to the next one or to the end. The tests cover
 * fixed and drawn order, an empty game, sequences that stop early, and a customer's provider with
 * its freeze and its heart. A second fixture checks how faulty gesture data is read.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "GestureTestSupport.h"
#include "characters/Customer.h"
#include "characters/CustomerMood.h"
#include "characters/CustomerSimpleGameDataProvider.h"
#include "engine/Log.h"
#include "engine/Resources.h"
#include "framework/EventHolder.h"
#include "framework/GameEventSystem.h"
#include "level/clock/LevelClock.h"
#include "minigames/gestures/SimpleGame.h"
#include "minigames/gestures/SimpleGameRunner.h"

using namespace gesturetest;

namespace {

// A simple game asset "Games/Lobby" with the gestures given, the popup templates in the game parameters,
// and the catalogue events of a sequence recorded in order.
class SimpleGameRunnerTest : public GameTestFixture {
protected:
    void SetUp() override {
        GameTestFixture::SetUp();
        SetUpGestures(*runtime);
        game = static_cast<SimpleGame*>(
            runtime->GetResources().Add("Games/Lobby", std::make_unique<SimpleGame>()));
        // All three listeners write to the same log, so a test can compare the order across
        // different events. The fixture itself is passed as their owner.
        auto& events = KTN::GameEventSystem::Events();
        events.simpleGameStarted.AddListener(
            KTN::Listener::Of([this](SimpleGame*) { log.push_back("started"); }), this);
        events.simpleGameFinished.AddListener(
            KTN::Listener::Of([this](SimpleGame*) { log.push_back("finished"); }), this);
        events.closeMinigameHint.AddListener(KTN::Listener::Of([this] { log.push_back("hint closed"); }),
                                             this);
    }
    std::vector<BaseGesture*> OpenPopups() const { return runtime->FindObjectsOfType<BaseGesture>(); }
    // Finishes the open popup and lets the frame run.
    void FinishOpen() {
        // A failed ASSERT leaves only this helper, and the calling test goes on. The helper fits
        // only moments with exactly one open popup, so a test that runs two games must wait until
        // one has closed.
        ASSERT_EQ(OpenPopups().size(), 1u);
        OpenPopups().front()->CheatFinish();
        runtime->StepFrames(1, kFrame);
    }

    SimpleGame* game = nullptr;
    RecordingProvider provider;
    std::vector<std::string> log;
};

TEST_F(SimpleGameRunnerTest, ASequenceOpensOnePopupAtATimeAndClosesTheHintFromTheSecondOn) {
    game->gesturesParameters = {Gesture(GestureType::SingleSwipe), Gesture(GestureType::LoopSwipe, 2)};
    SimpleGameRunner* runner = game->Play(&provider);
    ASSERT_NE(runner, nullptr);
    EXPECT_EQ(runner->GetSceneObject()->GetName(), "SG_" + game->GetName());
    runtime->StepFrames(1, kFrame);
    EXPECT_EQ(log, (std::vector<std::string>{"started"})) << "no hint closed for the first popup";
    ASSERT_EQ(OpenPopups().size(), 1u);
    EXPECT_EQ(OpenPopups().front()->gestureParameters.gestureType, GestureType::SingleSwipe);
    FinishOpen();
    // The hint event comes with the opening of the second popup, not with the finish of the first:
    // a sequence that opens just one popup never logs it.
    EXPECT_EQ(log, (std::vector<std::string>{"started", "hint closed"}));
    ASSERT_EQ(OpenPopups().size(), 1u);
    EXPECT_EQ(OpenPopups().front()->gestureParameters.gestureType, GestureType::LoopSwipe);
    FinishOpen();
    EXPECT_EQ(log, (std::vector<std::string>{"started", "hint closed", "finished"}));
    EXPECT_EQ(provider.calls, (std::vector<std::string>{"start", "gesture 0", "gesture 1", "end"}));
    EXPECT_TRUE(OpenPopups().empty());
    EXPECT_EQ(runtime->FindObjectOfType<SimpleGameRunner>(), nullptr);
}

TEST_F(SimpleGameRunnerTest, AGameWithoutGesturesEndsAtOnce) {
    LevelClock::levelTime(1000);
    game->quickActionTime = 4000;
    // With no gesture to show there is no runner to return, yet the events and the provider still
    // get a complete start and end.
    EXPECT_EQ(game->Play(&provider), nullptr);
    EXPECT_EQ(log, (std::vector<std::string>{"started", "finished"}));
    EXPECT_EQ(provider.calls, (std::vector<std::string>{"start", "end"}));
    // The deadline is the level time at the start plus the quick-action time: 1000 + 4000 = 5000.
    EXPECT_EQ(provider.endDeadline, 5000);
}

TEST_F(SimpleGameRunnerTest, ARandomizedGamePlaysItsGesturesInTheDrawnOrder) {
    game->Randomize = true;
    // All three are the same kind, so the repeat count serves as the mark of each gesture: index 0
    // has 1, index 2 has 3. A drawn order of 2, 0, 1 would show popups with repeat counts 3, 1, 2.
    game->gesturesParameters = {Gesture(GestureType::LoopSwipe, 1), Gesture(GestureType::LoopSwipe, 2),
                                Gesture(GestureType::LoopSwipe, 3)};
    SimpleGameRunner* runner = game->Play(&provider);
    ASSERT_NE(runner, nullptr);
    std::vector<int> order = runner->Indexes();
    EXPECT_EQ(provider.randomized, order);
    // The draw itself is not fixed, so the test only asks for a permutation: sorted, it must hold
    // each index once.
    std::vector<int> sorted = order;
    std::sort(sorted.begin(), sorted.end());
    EXPECT_EQ(sorted, (std::vector<int>{0, 1, 2}));
    for (int index : order) {
        ASSERT_EQ(OpenPopups().size(), 1u);
        EXPECT_EQ(OpenPopups().front()->gestureParameters.repeatCount, index + 1);
        FinishOpen();
    }
    EXPECT_EQ(log.back(), "finished");
}

TEST_F(SimpleGameRunnerTest, ALevelClearEndsTheSequenceWithoutItsEnd) {
    game->gesturesParameters = {Gesture(GestureType::SingleSwipe), Gesture(GestureType::SingleSwipe)};
    game->Play(&provider);
    // The clear arrives while the first of two popups is open. Neither the second gesture nor any
    // end follows, which is why both records below stop after the opening.
    KTN::GameEventSystem::Events().onClearLevel.Invoke();
    runtime->StepFrames(2, kFrame);
    EXPECT_TRUE(OpenPopups().empty());
    EXPECT_EQ(runtime->FindObjectOfType<SimpleGameRunner>(), nullptr);
    EXPECT_EQ(log, (std::vector<std::string>{"started"}));
    EXPECT_EQ(provider.calls, (std::vector<std::string>{"start", "gesture 0"}));
}

TEST_F(SimpleGameRunnerTest, TheGaugeShowsForGaugeKindsOnly) {
    // Both kinds share one swipe template, so a difference in the gauge can come only from the
    // gesture type.
    for (auto [type, shown] :
         {std::pair{GestureType::GaugeTouch, true}, std::pair{GestureType::SingleSwipe, false}}) {
        game->gesturesParameters = {Gesture(type)};
        SimpleGameRunner* runner = game->Play(&provider);
        ASSERT_EQ(OpenPopups().size(), 1u);
        EXPECT_EQ(OpenPopups().front()->simpleGameGauge->gaugeContainer->GetSceneObject()->ActiveSelf(),
                  shown)
            << GestureTypeName(type);
        // The runner has to go before the next pass, which expects its own popup to be the only
        // one.
        runner->Cancel();
        runtime->StepFrames(1, kFrame);
        EXPECT_TRUE(OpenPopups().empty()) << "a cancel closes the popup";
    }
    EXPECT_EQ(std::count(log.begin(), log.end(), "finished"), 0) << "a cancel tells nobody";
}

TEST_F(SimpleGameRunnerTest, AKindWithoutATemplateEndsTheSequenceAsFinished) {
    // SetUpGestures adds SingleSwipe first and LoopSwipe second, so the row at index 1 is the one
    // to remove. A change of that order would break this test.
    GameParameters::Instance()->templatesForGestureTypes.erase(
        GameParameters::Instance()->templatesForGestureTypes.begin() + 1);  // no LoopSwipe row
    game->gesturesParameters = {Gesture(GestureType::SingleSwipe), Gesture(GestureType::LoopSwipe, 2)};
    game->Play(&provider);
    // The capture starts after Play because the missing template is noticed only when the first
    // popup finishes and the second gesture is due.
    engine::LogCapture errors;
    FinishOpen();
    EXPECT_EQ(errors.Count(engine::LogType::Error, "The simple game " + game->GetName() + ", gesture 1"), 1);
    // No "hint closed" here: the second popup never opened.
    EXPECT_EQ(log, (std::vector<std::string>{"started", "finished"}));
    EXPECT_EQ(provider.calls.back(), "end");
    EXPECT_EQ(runtime->FindObjectOfType<SimpleGameRunner>(), nullptr);
}

TEST_F(SimpleGameRunnerTest, TheCustomerIsFrozenWhilePlayingAndGainsAHeartForAQuickFinish) {
    struct Case {
        int endTime;
        bool quick;
    };
    // Play starts at 1000 and the cut lies between 4999 and 5000, so a finish exactly at 5000 is
    // already late. The quick-action time is not set here; the cases rely on the default of a new
    // SimpleGame.
    for (Case c : {Case{4999, true}, Case{5000, false}}) {
        engine::SceneObject* object = engine::SceneObject::Create("Guest");
        auto* customer = object->AddComponent<Customer>();
        auto* mood = object->AddComponent<CustomerMood>();
        customer->mood = mood;
        mood->InitWithHeartsAndCustomer(1, 3, customer);
        int quickActions = 0;
        std::vector<CustomerMood::MoodSource> sources;
        // The source is read inside the listener, at the moment the mood rises. The address of
        // quickActions is the owner of both listeners, so one call at the end of the pass removes
        // them; they capture locals of this pass and must not outlive it.
        KTN::GameEventSystem::Events().moodIncreased.AddListener(
            KTN::Listener::Of([&sources, mood](Customer*) { sources.push_back(mood->MoodChangeSource); }),
            &quickActions);
        const int hearts = mood->GetNumberOfFullHearts();
        KTN::GameEventSystem::Events().quickAction.AddListener(
            KTN::Listener::Of([&quickActions](Customer*) { ++quickActions; }), &quickActions);
        game->gesturesParameters = {Gesture(GestureType::SingleSwipe)};
        LevelClock::levelTime(1000);
        // The provider is a local handed over by address, so the sequence has to end within this
        // pass, which FinishOpen sees to.
        CustomerSimpleGameDataProvider customerProvider(customer);
        game->Play(&customerProvider);
        EXPECT_FALSE(customer->notInSimpleGame);
        LevelClock::levelTime(c.endTime);
        FinishOpen();
        EXPECT_TRUE(customer->notInSimpleGame) << c.endTime;
        EXPECT_EQ(quickActions, c.quick ? 1 : 0) << c.endTime;
        EXPECT_EQ(mood->GetNumberOfFullHearts(), hearts + (c.quick ? 1 : 0)) << c.endTime;
        EXPECT_EQ(sources, c.quick ? std::vector{CustomerMood::MoodSource::Station}
                                   : std::vector<CustomerMood::MoodSource>{});
        KTN::GameEventSystem::UnregisterFromAllEvents(&quickActions);
        engine::DestroyImmediate(object);
    }
}

// A simple game has no time-out, but once the shift's service is over a customer's open game closes
// unfinished: no end, no heart, no quick action, even inside the quick-action time; the customer ticks
// again and leaves. A game whose provider does not ask for it plays on to its end.
TEST_F(SimpleGameRunnerTest, TheEndOfTheServiceClosesACustomersGameUnfinishedAndOthersPlayOn) {
    engine::SceneObject* object = engine::SceneObject::Create("Guest");
    auto* customer = object->AddComponent<Customer>();
    auto* mood = object->AddComponent<CustomerMood>();
    customer->mood = mood;
    mood->InitWithHeartsAndCustomer(1, 3, customer);
    const int hearts = mood->GetNumberOfFullHearts();
    std::vector<std::string> told;
    auto& events = KTN::GameEventSystem::Events();
    events.quickAction.AddListener(KTN::Listener::Of([&told](Customer*) { told.push_back("quick action"); }),
                                   &told);
    events.OnCustomerRageQuit.AddListener(
        KTN::Listener::Of([&told, customer](Customer* c) { told.push_back(c == customer ? "leaves" : "?"); }),
        &told);
    game->gesturesParameters = {Gesture(GestureType::SingleSwipe)};
    // The second game is the control. Its gesture is of another kind, so the popup that survives
    // the end of the shift can be told apart from the customer's.
    auto* other =
        static_cast<SimpleGame*>(runtime->GetResources().Add("Games/Other", std::make_unique<SimpleGame>()));
    other->gesturesParameters = {Gesture(GestureType::LoopSwipe, 2)};
    LevelClock::levelTime(1000);
    CustomerSimpleGameDataProvider customerProvider(customer);
    game->Play(&customerProvider);
    other->Play(&provider);
    ASSERT_EQ(OpenPopups().size(), 2u);
    // Twenty frames of 0.02 are 0.4 seconds of play. The level time is left at 1000, so the
    // missing quick action below is not due to lateness.
    runtime->StepFrames(20, kFrame);
    ASSERT_EQ(OpenPopups().size(), 2u) << "no time-out";

    engine::LogCapture quiet;  // the customer leaves in a scene without exits
    events.endOfShift.Invoke();
    runtime->StepFrames(1, kFrame);
    ASSERT_EQ(OpenPopups().size(), 1u);
    EXPECT_EQ(OpenPopups().front()->gestureParameters.gestureType, GestureType::LoopSwipe);
    EXPECT_EQ(runtime->FindObjectsOfType<SimpleGameRunner>().size(), 1u);
    EXPECT_EQ(log, (std::vector<std::string>{"started", "started"})) << "no simpleGameFinished";
    EXPECT_EQ(told, (std::vector<std::string>{"leaves"}));
    EXPECT_TRUE(customer->notInSimpleGame);
    EXPECT_EQ(mood->GetNumberOfFullHearts(), hearts);

    FinishOpen();
    EXPECT_EQ(log.back(), "finished");
    // The recording provider gets its end although the shift is over, while the customer's game
    // was closed without one.
    EXPECT_EQ(provider.calls, (std::vector<std::string>{"start", "gesture 0", "end"}));
    KTN::GameEventSystem::UnregisterFromAllEvents(&told);
}

// A simple game with faulty gestures, read as the game reads content.
class SimpleGameReading : public GameTestFixture {
protected:
    // GoogleTest runs the constructor before SetUp, so the file is already in place when the
    // fixture sets itself up.
    SimpleGameReading() {
        WriteContent("Resources/Games/BadGestures.asset.json",
                     R"({"type": "SimpleGame", "fields": {"gesturesParameters": [{"gestureType": 3},
                         {"gestureType": 1, "gameTolerance": 1.5}, {"gestureType": 2, "repeatCount": 0}]}})");
    }
};

TEST_F(SimpleGameReading, BadGesturesAreMendedOrSkippedWithOneLineEach) {
    engine::LogCapture errors;
    auto* bad = runtime->GetResources().Load<SimpleGame>("Games/BadGestures");
    ASSERT_NE(bad, nullptr);
    ASSERT_EQ(bad->gesturesParameters.size(), 2u) << "the gesture of two kinds is skipped";
    // Skipping gesture 0 moves the others down: slot 0 is gesture 1 with its tolerance cut from
    // 1.5 to 1, slot 1 is gesture 2 with its repeat count raised from 0 to 1. The log lines below
    // keep the numbers from the content.
    EXPECT_FLOAT_EQ(bad->gesturesParameters[0].gameTolerance, 1.0f);
    EXPECT_EQ(bad->gesturesParameters[1].repeatCount, 1);
    EXPECT_EQ(errors.Count(engine::LogType::Error, "The simple game 'BadGestures', gesture 0: gestureType 3"),
              1);
    EXPECT_EQ(errors.Count(engine::LogType::Error, "gesture 1: gameTolerance"), 1);
    EXPECT_EQ(errors.Count(engine::LogType::Error, "gesture 2: repeatCount"), 1);
    // The total shows that the three lines above are the only errors.
    EXPECT_EQ(errors.Count(engine::LogType::Error), 3);
}

}  // namespace
