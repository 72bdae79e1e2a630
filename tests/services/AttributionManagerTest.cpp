/*
 * Runs the attribution manager inside a test scene, fires game events at it and reads back what
 * reached the attribution client. The client side is seen in two ways: text lines for start-up
 * calls, and a list of sent events with their parameters. Tests that expect tracking call the
 * start helper first, because it builds the config and the manager and steps the frame that brings
 * the manager up. Level-dependent events also need a scheduler holding a current level. Sent
 * events pile up during a test, so later counts include the earlier ones.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "GameTestFixture.h"
#include "app/data/Config.h"
#include "app/data/LevelBalancing.h"
#include "engine/Log.h"
#include "engine/OutsideServices.h"
#include "engine/SceneObject.h"
#include "framework/EventHolder.h"
#include "framework/GameEventSystem.h"
#include "level/LevelScheduler.h"
#include "services/AttributionManager.h"
#include "services/CustomerManager.h"
#include "story/AnimaticEventData.h"

namespace {

using Parameters = engine::AttributionClient::Parameters;
constexpr float kFrame = 1.0f / 60.0f;

class AttributionManagerTest : public GameTestFixture {
protected:
    // The config must exist with its flag set before the manager wakes. Adding the component to an
    // inactive object holds the wake-up back until SetActive(true), and the single step then gives
    // the manager its first frame. That frame also counts towards timed events, such as the
    // delayed app_opened.
    AttributionManager* Start(bool disableSDKs = false) {
        auto* config = engine::SceneObject::Create("Config")->AddComponent<Config>();
        config->isDisableSDKs = disableSDKs;
        auto* object = engine::SceneObject::Create("AttributionManager");
        object->SetActive(false);
        AttributionManager* manager = object->AddComponent<AttributionManager>();
        object->SetActive(true);
        runtime->Step(kFrame);
        return manager;
    }
    // A running level: story level 12 of the scheduler, or a challenge.
    void InLevel(int number, bool challenge) {
        // The fixture keeps ownership and the scheduler only gets the address, so a test can
        // change the level in place later and the scheduler sees it. Call this once per test: a
        // second call would destroy the first level and add another scheduler.
        level = std::make_unique<LevelBalancing>();
        level->levelNumber = number;
        level->isChallenge = challenge;
        engine::SceneObject::Create("LevelScheduler")->AddComponent<LevelScheduler>()->CurrentLevel =
            level.get();
    }
    // Returns copies in sending order, so a result taken earlier stays as it was when more events
    // are sent.
    static std::vector<engine::AttributionClient::Event> Named(const std::string& name) {
        std::vector<engine::AttributionClient::Event> found;
        for (const auto& event : engine::AttributionClient::Sent())
            if (event.name == name) found.push_back(event);
        return found;
    }
    std::unique_ptr<LevelBalancing> level;
};

}  // namespace

TEST_F(AttributionManagerTest, EpisodesCountTenStoryLevelsOrFiveChallenges) {
    struct Case {
        int level;
        bool challenge;
        const char* episode;
    };
    // Both sides of each boundary are covered: story level 10 is the last of episode 1 and 11
    // opens episode 2, while for challenges 5 is the last and 6 opens the next. Level 0 lies
    // before the first level and still gives episode 1.
    for (const Case& c : {Case{1, false, "1"}, Case{10, false, "1"}, Case{11, false, "2"}, Case{5, true, "1"},
                          Case{6, true, "2"}, Case{0, false, "1"}})
        EXPECT_EQ(AttributionManager::GetEpisodeNumber(c.level, c.challenge), c.episode) << c.level;
}

TEST_F(AttributionManagerTest, StartsTheClientThenSendsAppOpenedASecondLater) {
    Start();
    // The lines are copied before the test itself asks for the customer id, so that request cannot
    // add to what is compared.
    std::vector<std::string> lines = engine::ServicesLog::Lines();
    const std::string id = CustomerManager::Instance().CustomerID();
    // The client's verbose output carries the customer id: on only in development builds, and the record
    // holds the id only then.
#if GAME_DEVELOPMENT
    const std::string debug = "attribution debug on";
    const std::string customer = "attribution customer user id " + id;
#else
    const std::string debug = "attribution debug off";
    const std::string customer = "attribution customer user id set";
    for (const std::string& line : lines) EXPECT_EQ(line.find(id), std::string::npos) << line;
#endif
    // Comparing the whole list pins the order as well: the debug switch precedes initialize, and
    // the two collection switches and the customer id are in place before start.
    EXPECT_EQ(lines, std::vector<std::string>({
                         debug,
                         "attribution initialize key=missing",
                         "attribution collect imei off",
                         "attribution collect android id off",
                         customer,
                         "attribution start key=missing",
                     }));
    // With the frame stepped in Start this makes 51 frames, 0.85 s, which is still short of the
    // second. The 20 frames below bring it to 71, about 1.18 s, and the event must have gone out
    // exactly once.
    runtime->StepFrames(50, kFrame);
    EXPECT_TRUE(Named("app_opened").empty());
    runtime->StepFrames(20, kFrame);
    EXPECT_EQ(Named("app_opened").size(), 1u);
}

TEST_F(AttributionManagerTest, WithSDKsDisabledThereIsNoClientAndNoEvent) {
    AttributionManager* manager = Start(true);
    KTN::GameEventSystem::Events().howToPlayPressed.Invoke();
    // 70 frames are about 1.17 s, long enough for a delayed app_opened to show up if one had been
    // scheduled.
    runtime->StepFrames(70, kFrame);
    EXPECT_FALSE(manager->IsListening());
    EXPECT_FALSE(engine::AttributionClient::IsStarted());
    EXPECT_TRUE(engine::ServicesLog::Lines().empty());
}

TEST_F(AttributionManagerTest, StoryFinishedNeedsASeenStartASkipAlwaysSendsAndChallengesSendNothing) {
    Start();
    InLevel(12, false);
    KTN::EventHolder& events = KTN::GameEventSystem::Events();
    events.introFinished.Invoke();
    EXPECT_TRUE(Named("story_finished").empty()) << "no start seen";

    // A start followed by a finish gives the unskipped event with position "before". Level 12 is
    // past the first ten story levels, hence episode 2.
    events.introStarted.Invoke(true);
    events.introFinished.Invoke();
    engine::LogCapture log;
    // The intro has already finished, so this skip belongs to neither an intro nor an outro: the
    // event still goes out, with an empty position, and one warning is logged.
    events.cinematicSkipped.Invoke();
    const auto sent = Named("story_finished");
    ASSERT_EQ(sent.size(), 2u);
    EXPECT_EQ(sent[0].parameters, Parameters({{"level", "12"},
                                              {"position", "before"},
                                              {"story_step", "0"},
                                              {"skipped", "False"},
                                              {"episode", "2"}}));
    EXPECT_EQ(
        sent[1].parameters,
        Parameters(
            {{"level", "12"}, {"position", ""}, {"story_step", "0"}, {"skipped", "True"}, {"episode", "2"}}));
    EXPECT_EQ(
        log.Count(engine::LogType::Warning,
                  "You are trying to track a Story Skipped event, but it's neither an intro or an outro"),
        1);

    // Changing the fixture's level turns the running level into a challenge. The count stays at
    // the 2 sent above, so neither the finished outro nor the skip added one.
    level->isChallenge = true;
    events.outroStarted.Invoke(true);
    events.outroFinished.Invoke();
    events.cinematicSkipped.Invoke();
    EXPECT_EQ(Named("story_finished").size(), 2u);
}

TEST_F(AttributionManagerTest, CapitalisedTruthOnlyInStoryAndCinematicEvents) {
    Start();
    KTN::EventHolder& events = KTN::GameEventSystem::Events();
    AnimaticEventData animatic{"Intro", true};
    events.animaticFinished.Invoke(&animatic);
    events.tutorialSkipped.Invoke();
    // The level starts between the two tutorial events on purpose: the skipped one is sent without
    // a level parameter, the finished one with level 3. The cinematic event above went out with
    // level 0 instead of leaving the parameter out.
    InLevel(3, false);
    events.tutorialFinished.Invoke();
    events.upgradeBought.Invoke("counter_2");
    events.onLocalizationChange.Invoke({"en", "fr"});
    const auto& sent = engine::AttributionClient::Sent();
    // Stops the test before the indexing below could run past the end. Only one frame has been
    // stepped, so app_opened is not due yet and index 0 is the cinematic event.
    ASSERT_GE(sent.size(), 5u);
    EXPECT_EQ(sent[0].name, "cinematic_finished");
    EXPECT_EQ(sent[0].parameters, Parameters({{"level", "0"}, {"name", "Intro"}, {"skipped", "True"}}));
    EXPECT_EQ(sent[1].parameters, Parameters({{"skipped", "true"}})) << "no level outside a level";
    EXPECT_EQ(sent[2].parameters, Parameters({{"skipped", "false"}, {"level", "3"}}));
    EXPECT_EQ(sent[3].parameters, Parameters({{"item_id", "counter_2"}}));
    EXPECT_EQ(sent[4].parameters, Parameters({{"from", "en"}, {"to", "fr"}}));
}

TEST_F(AttributionManagerTest, TheCustomerIdIsDrawnOnceAndKept) {
    EXPECT_FALSE(store.HasKey("customer id"));
    const std::string first = CustomerManager::Instance().CustomerID();
    EXPECT_TRUE(store.HasKey("customer id"));
    // The id must read as a decimal number, since stoll throws otherwise. The accepted range runs
    // from 0 up to, but not including, 2147483647.
    const long long value = std::stoll(first);
    EXPECT_GE(value, 0);
    EXPECT_LT(value, 2147483647LL);
    // A fresh draw would almost surely differ, so an equal id after the restart shows that the
    // stored one was read back.
    Restart();
    EXPECT_EQ(CustomerManager::Instance().CustomerID(), first);
}
