/*
 * Moves the level clock by hand and checks how a mood loses hearts, regains them, dies or turns
 * golden. The counts are set first, then SetStateToBeforeMoodDropping gives a waiting time and a
 * draining time in milliseconds, and each UpdateMood compares the clock with them. Losing a heart
 * starts the next wait, until the last heart is gone. The clock is shared through LevelScheduler,
 * so every countdown test sets it before starting the countdown.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "GameTestFixture.h"
#include "characters/CustomerMood.h"
#include "engine/SceneObject.h"
#include "framework/EventHolder.h"
#include "framework/GameEventSystem.h"
#include "framework/Listener.h"
#include "level/LevelScheduler.h"

namespace {

using State = CustomerMood::State;
using Source = CustomerMood::MoodSource;

// A mood on its own object, with the mood events it raises recorded in order ("increased Station").
class CustomerMoodTest : public GameTestFixture {
protected:
    void SetUp() override {
        GameTestFixture::SetUp();
        mood = engine::SceneObject::Create("Guest")->AddComponent<CustomerMood>();
        // Listeners added in this context belong to the fixture, which lets TearDown remove them
        // all with one call.
        auto block = KTN::GameEventSystem::Context(this);
        KTN::EventHolder& events = block;
        events.moodIncreased.AddListener(KTN::Listener::Of([this](Customer*) { Record("increased"); }));
        events.moodDecreased.AddListener(KTN::Listener::Of([this](Customer*) { Record("decreased"); }));
        events.customerBecomesGolden.AddListener(KTN::Listener::Of([this](Customer*) { Record("golden"); }));
    }
    void TearDown() override {
        // The listeners capture `this`, so they must go before the fixture does.
        KTN::GameEventSystem::UnregisterFromAllEvents(this);
        GameTestFixture::TearDown();
    }
    void Record(const char* what) {
        // Indexed by the enum's value, so the names must keep the order of MoodSource. The source
        // is read from the fixture's `mood` at the moment of the event, whichever mood raised it.
        static const char* const sources[] = {"None", "Station", "Hero", "MiniGame", "Cheat"};
        raised.push_back(std::string(what) + " " + sources[static_cast<int>(mood->MoodChangeSource)]);
    }
    // Advances the level clock to `time`, one update every `step` ms.
    void RunTo(int time, int step = 1) {
        // The first update comes one step after the current time. A step that does not divide the
        // span leaves the clock short of `time`: from 9 800 to 12 800 in steps of 700, the last
        // update would be at 12 600.
        for (int t = LevelScheduler::levelTime() + step; t <= time; t += step) {
            LevelScheduler::levelTime(t);
            mood->UpdateMood();
        }
    }

    CustomerMood* mood = nullptr;
    std::vector<std::string> raised;
};

}  // namespace

TEST_F(CustomerMoodTest, InitialHeartsCountTheCurrentHeart) {
    struct Case {
        int initial, max;
        int fullHearts, maxHearts;
        float value;
        const char* text;
    };
    // The current heart is one of the initial hearts: 3 gives 2 full ones plus a current 1.0, so
    // 3.00. Initial and maximum values below 1 count as 1. An initial value above the maximum
    // fills all hearts, and the mood is capped: 9 of 5 gives 5 full hearts and a current one, yet
    // reads 5.00.
    for (const Case& c : {Case{1, 5, 0, 5, 1.0f, "1.00/5"}, Case{0, 5, 0, 5, 1.0f, "1.00/5"},
                          Case{-4, 5, 0, 5, 1.0f, "1.00/5"}, Case{3, 5, 2, 5, 3.0f, "3.00/5"},
                          Case{9, 5, 5, 5, 5.0f, "5.00/5"}, Case{1, 0, 0, 1, 1.0f, "1.00/1"},
                          Case{2, 1, 1, 1, 1.0f, "1.00/1"}}) {
        CustomerMood fresh;
        fresh.InitWithHeartsAndCustomer(c.initial, c.max, nullptr);
        SCOPED_TRACE(std::to_string(c.initial) + " of " + std::to_string(c.max));
        EXPECT_EQ(fresh.fullHearts(), c.fullHearts);
        EXPECT_EQ(fresh.GetMaxHearts(), c.maxHearts);
        EXPECT_EQ(fresh.GetCurrentHeart(), 1.0f);
        EXPECT_EQ(fresh.GetState(), State::Frozen);
        EXPECT_FLOAT_EQ(fresh.GetCurrentMood(), c.value);
        EXPECT_EQ(fresh.ToString(), c.text);
        EXPECT_FALSE(fresh.IsGolden());
    }
}

TEST_F(CustomerMoodTest, CountdownDrainsHeartByHeartUntilDeath) {
    mood->InitWithHeartsAndCustomer(3, 5, nullptr);
    LevelScheduler::levelTime(10000);
    // One heart takes 3 000 ms of waiting and 6 000 ms of draining. From 10 000 the three hearts
    // go at 19 000, 28 000 and 37 000.
    mood->SetStateToBeforeMoodDropping(3000, 6000);

    RunTo(12999);
    EXPECT_EQ(mood->GetState(), State::BeforeMoodDropping);
    RunTo(13000);
    EXPECT_EQ(mood->GetState(), State::MoodDropping) << "the drain starts at 13 000";
    RunTo(16000);
    // 3 000 of the 6 000 ms of draining have passed, so half the heart is left.
    EXPECT_FLOAT_EQ(mood->GetCurrentHeart(), 0.5f);
    EXPECT_EQ(mood->fullHearts(), 2);
    EXPECT_EQ(mood->ToString(), "2.50/5");
    RunTo(19000);
    EXPECT_EQ(mood->fullHearts(), 1) << "at 19 000 one full heart is left";
    EXPECT_EQ(mood->GetCurrentHeart(), 1.0f);
    EXPECT_EQ(mood->GetState(), State::BeforeMoodDropping);
    EXPECT_EQ(raised, (std::vector<std::string>{"decreased None"}));
    RunTo(36999);
    EXPECT_EQ(mood->GetState(), State::MoodDropping);
    RunTo(37000);
    EXPECT_TRUE(mood->IsDead()) << "dies 6 000 ms into the drain of the last heart";
    EXPECT_EQ(mood->GetCurrentHeart(), 0.0f);
    EXPECT_EQ(mood->ToString(), "Dead");
    // The loss of the last heart raises an event too, so there is one for each of the three
    // hearts.
    EXPECT_EQ(raised.size(), 3u);
    mood->SetStateToBeforeMoodDropping(100, 100);
    EXPECT_TRUE(mood->IsDead()) << "dead is final";
}

TEST_F(CustomerMoodTest, CoarseUpdatesMakeEachTransitionAtTheFirstUpdateAfterItsTime) {
    mood->InitWithHeartsAndCustomer(2, 5, nullptr);
    LevelScheduler::levelTime(0);
    mood->SetStateToBeforeMoodDropping(3000, 6000);
    // Updates fall at 2 800 and 3 500, so the wait that ends at 3 000 is noticed 500 ms late. Each
    // phase is timed from the update that began it, so delays add up: 500 ms here and 300 ms at
    // the next change.
    RunTo(3500, 700);
    EXPECT_EQ(mood->GetState(), State::MoodDropping);
    RunTo(9100, 700);
    EXPECT_EQ(mood->fullHearts(), 1) << "the drain began at 3 500, so it ends at 9 500";
    RunTo(9800, 700);
    EXPECT_EQ(mood->fullHearts(), 0) << "the heart is lost at the first update after 9 500";
    EXPECT_EQ(mood->GetState(), State::BeforeMoodDropping);
    // Set by hand, because steps of 700 would pass from 12 600 to 13 300 and miss both sides of
    // the limit.
    LevelScheduler::levelTime(12799);
    mood->UpdateMood();
    EXPECT_EQ(mood->GetState(), State::BeforeMoodDropping) << "the cycle restarted at 9 800";
    LevelScheduler::levelTime(12800);
    mood->UpdateMood();
    EXPECT_EQ(mood->GetState(), State::MoodDropping);
}

TEST_F(CustomerMoodTest, IncreaseToTheMaximumMakesTheMoodGolden) {
    mood->InitWithHeartsAndCustomer(5, 5, nullptr);  // four full hearts
    mood->IncreaseMood(Source::Station, 1);
    // The increase is announced before the golden state, and by the second event the source is
    // already back to None.
    EXPECT_EQ(raised, (std::vector<std::string>{"increased Station", "golden None"}));
    EXPECT_TRUE(mood->IsGolden());
    EXPECT_EQ(mood->GetTotalHearts(), 6) << "maxHearts + 1";
    EXPECT_EQ(mood->ToString(), "Golden");
    EXPECT_EQ(mood->MoodChangeSource, Source::None);

    CustomerMood full;
    // 6 of 5 gives five full hearts, which is the maximum before any increase.
    full.InitWithHeartsAndCustomer(6, 5, nullptr);
    raised.clear();
    full.IncreaseMood(Source::Hero, 2);
    EXPECT_TRUE(full.IsGolden());
    EXPECT_EQ(raised, (std::vector<std::string>{"golden None"})) << "no increase event when already full";
}

TEST_F(CustomerMoodTest, IncreaseRefillsTheCurrentHeartAndKeepsTheCountdown) {
    mood->InitWithHeartsAndCustomer(2, 5, nullptr);
    LevelScheduler::levelTime(0);
    mood->SetStateToBeforeMoodDropping(0, 1000);
    RunTo(500, 250);
    ASSERT_EQ(mood->GetState(), State::MoodDropping);
    // 1 full heart + 2 makes 3. The current heart is refilled on top of that and does not use up
    // one of the two.
    mood->IncreaseMood(Source::Hero, 2);
    EXPECT_EQ(mood->fullHearts(), 3);
    EXPECT_EQ(mood->GetCurrentHeart(), 1.0f);
    EXPECT_EQ(mood->GetState(), State::MoodDropping);
    EXPECT_EQ(raised, (std::vector<std::string>{"increased Hero"}));
}

TEST_F(CustomerMoodTest, ChangesThatDoNothing) {
    // A decrease outside the drain.
    mood->InitWithHeartsAndCustomer(3, 5, nullptr);
    // The mood is still frozen after its initialisation, so the decrease is ignored.
    mood->DecreaseMood(Source::Cheat, 1);
    EXPECT_EQ(mood->fullHearts(), 2);
    mood->SetCurrentHeartValue(0.2f);
    EXPECT_EQ(mood->GetCurrentHeart(), 1.0f) << "only while dropping";

    // Reset of a golden mood sets the counts but keeps the state.
    mood->IncreaseMood(Source::Station, 3);
    // 2 full hearts + 3 reaches the maximum of 5.
    ASSERT_TRUE(mood->IsGolden());
    mood->Reset();
    EXPECT_TRUE(mood->IsGolden());
    EXPECT_EQ(mood->GetMaxHearts(), 0);

    // An inert mood never leaves its state and raises nothing.
    CustomerMood inert;
    // Set before the initialisation, which then leaves the state at None instead of Frozen.
    inert.ignoreMood = true;
    inert.InitWithHeartsAndCustomer(2, 5, nullptr);
    EXPECT_EQ(inert.GetState(), State::None);
    EXPECT_EQ(inert.fullHearts(), 1) << "the counts are still set";
    raised.clear();
    // With both times at 0 an ordinary mood would move on at the next update, and the five hearts
    // added below would turn it golden, so an unchanged state shows that each call was ignored.
    inert.SetStateToBeforeMoodDropping(0, 0);
    inert.UpdateMood();
    inert.IncreaseMood(Source::Station, 5);
    inert.DecreaseMood(Source::Station, 1);
    inert.FreezeMood();
    EXPECT_EQ(inert.GetState(), State::None);
    EXPECT_EQ(inert.fullHearts(), 1);
    EXPECT_TRUE(raised.empty());
}
