/*
 * Tests how achievement definitions gain completion from game events and how the tracker stores,
 * reports and reloads it. A test fills a directory with definitions, then calls Track(), which
 * binds them to the events of the shared EventHolder; invoking an event then moves Completion.
 * Progress goes to PlayerData under an underscore and the definition's name, and completing a
 * definition raises onAchievement. Stored values and log captures that concern the tracker's start
 * have to be in place before Track(). The cocktail counter is tested without the tracker.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "GameTestFixture.h"
#include "app/data/Config.h"
#include "app/data/LevelBalancing.h"
#include "characters/Hero.h"
#include "engine/Log.h"
#include "engine/OutsideServices.h"
#include "engine/Resources.h"
#include "engine/SceneObject.h"
#include "engine/Sprite.h"
#include "engine/Transform.h"
#include "framework/EventHolder.h"
#include "framework/GameEventSystem.h"
#include "framework/PlayerData.h"
#include "meta/achievements/AchievementDefinition.h"
#include "meta/achievements/AchievementsDirectory.h"
#include "meta/achievements/AchievementsTracker.h"
#include "meta/achievements/CocktailAchievementCounter.h"
#include "meta/achievements/PersistentLocalSocial.h"

namespace {

using Achievements::AchievementDefinition;
using Achievements::AchievementsTracker;

// A directory of definitions built in the test, and the tracker over it.
class AchievementsTest : public GameTestFixture {
protected:
    // Builds a definition of type T and registers it in the directory. The tests call it before
    // Track(), and the order of calls sets the zero-based index that the page and cheat calls use.
    template <class T = AchievementDefinition>
    T* Define(const std::string& name, const std::string& eventName, int count) {
        auto made = std::make_unique<T>();
        made->SetName(name);
        made->eventName = eventName;
        made->occurenceCount = count;
        made->trackingId = name + "_id";
        made->platformAchievementID = "platform_" + name;
        made->image = &sprite;
        // The raw pointer is taken before the move, because the directory and the caller only
        // borrow what owned keeps alive.
        T* definition = made.get();
        owned.push_back(std::move(made));
        directory()->achievementsDefinitions.push_back(definition);
        return definition;
    }
    // Created on first use and handed over to the runtime's resources; dir only borrows it and is
    // valid no longer than the runtime.
    Achievements::AchievementsDirectory* directory() {
        if (!dir) {
            auto made = std::make_unique<Achievements::AchievementsDirectory>();
            dir = made.get();
            runtime->GetResources().Add("Parameters/AchievementsDirectory", std::move(made));
        }
        return dir;
    }
    AchievementsTracker& Track() { return AchievementsTracker::GetInstance(); }
    // The runtime goes first, since its directory still points at the definitions in owned;
    // freeing those first would leave it with dangling pointers during its own teardown.
    void TearDown() override {
        runtime.reset();
        owned.clear();
        GameTestFixture::TearDown();
    }
    int Raised() const { return achieved; }
    // Completions raised before this call are not counted.
    void CountAchievements() {
        KTN::GameEventSystem::Events().onAchievement.DirectAddListener(
            [this](Achievements::AchievementDefinition* const&) { ++achieved; });
    }

    engine::Sprite sprite;
    Achievements::AchievementsDirectory* dir = nullptr;
    std::vector<std::unique_ptr<AchievementDefinition>> owned;
    int achieved = 0;
};

}  // namespace

TEST_F(AchievementsTest, ThreeOccurrencesCompleteAndAFourthReportsNothing) {
    AchievementDefinition* first = Define("FirstShift", "levelFinished", 3);
    Track();
    CountAchievements();
    KTN::EventHolder& events = KTN::GameEventSystem::Events();
    std::vector<double> seen;
    // With a count of 3 each event is worth a third: 33.3, 66.7, then the completed value, which
    // the fourth event leaves as it is.
    for (int i = 0; i < 4; ++i) {
        events.levelFinished.Invoke();
        seen.push_back(first->Completion);
    }
    EXPECT_NEAR(seen[0], 100.0 / 3, 1e-9);
    EXPECT_NEAR(seen[1], 200.0 / 3, 1e-9);
    EXPECT_EQ(seen[2], 100.000001);
    EXPECT_EQ(seen[3], 100.000001);
    EXPECT_EQ(engine::GameServices::Reports().size(), 3u) << "the fourth occurrence reports nothing";
    EXPECT_EQ(engine::GameServices::Reports().back().first, "platform_FirstShift");
    EXPECT_EQ(Raised(), 1) << "one onAchievement, from the local store's answer";
    // Stored as a float, where 100.000001 rounds to 100, hence the float comparison.
    EXPECT_FLOAT_EQ(KTN::PlayerData::LoadFloat("_FirstShift", 0.0f), 100.000001f);
}

TEST_F(AchievementsTest, PayloadFiltersCountOnlyTheirValues) {
    AchievementDefinition* pages = Define("Pages", "achievementBookPageChange", 10);
    pages->ints = {2, 5};
    AchievementDefinition* any = Define("AnyPage", "achievementBookPageChange", 10);
    AchievementDefinition* bought = Define("Bought", "upgradeBought", 10);
    bought->strings = {"sofa"};
    AchievementDefinition* played = Define("Played", "onResultScreen", 10);
    played->scriptableNames = {KTN::AssetReferenceByName{"Lobby_2", "any guid"}};
    Track();
    KTN::EventHolder& events = KTN::GameEventSystem::Events();
    // Pages 2 and 5 pass the filter, so 2 of 10 gives 20 percent; the definition without a filter
    // counts all four and gets 40. Of the two items only sofa counts, for 10 percent.
    for (int page : {1, 2, 3, 5}) events.achievementBookPageChange.Invoke(page);
    for (const char* item : {"lamp", "sofa"}) events.upgradeBought.Invoke(item);
    LevelBalancing first, second;
    first.SetName("Lobby_1");
    second.SetName("Lobby_2");
    events.onResultScreen.Invoke(&first);
    events.onResultScreen.Invoke(&second);
    EXPECT_NEAR(played->Completion, 10.0, 1e-9) << "a settings-asset payload is compared by name";
    EXPECT_NEAR(pages->Completion, 20.0, 1e-9);
    EXPECT_NEAR(any->Completion, 40.0, 1e-9);
    EXPECT_NEAR(bought->Completion, 10.0, 1e-9);
}

TEST_F(AchievementsTest, AnUnboundDefinitionIsReportedAndTheLaterOnesStillTrack) {
    // Both bad definitions come before the good one, so a tracker that stopped at the first
    // failure would leave Later at zero.
    Define("Clicked", "stationBalloonClicked", 1);
    Define("Unknown", "noSuchEvent", 1);
    AchievementDefinition* later = Define("Later", "levelFinished", 1);
    engine::LogCapture log;
    Track();
    EXPECT_EQ(
        log.Count(engine::LogType::Error,
                  "Cant Find method OnCustomerEvent for event stationBalloonClicked in achievement Clicked"),
        1);
    EXPECT_EQ(log.Count(engine::LogType::Error, "noSuchEvent"), 1);
    KTN::GameEventSystem::Events().levelFinished.Invoke();
    EXPECT_TRUE(later->Completed());
}

TEST_F(AchievementsTest, AWalkAddsItsDistanceAndAClearProgressesByWholeUnits) {
    // The event name is empty, since a walk is measured between heroStartsMoving and
    // heroStoppedMoving instead of being counted by a named event.
    auto* walk = Define<Achievements::WalkAchievement>("Walker", "", 100);
    Track();
    engine::LogCapture quiet;  // a hero without its character is enough here
    Hero* hero = engine::SceneObject::Create("Hero")->AddComponent<Hero>();
    KTN::EventHolder& events = KTN::GameEventSystem::Events();
    events.heroStartsMoving.Invoke(nullptr);
    // From the origin this is a 3-4-5 triangle, so the walk is 5 units long.
    hero->GetTransform()->SetPosition({3.0f, 4.0f, 0.0f});
    events.heroStoppedMoving.Invoke(nullptr);
    EXPECT_DOUBLE_EQ(walk->sessionProgress, 5.0);
    // 12.9 units count as 12 of 100, giving 12 percent; the clear then sets the session to 0, so
    // the remaining 0.9 is dropped.
    walk->sessionProgress = 12.9;
    events.onClearLevel.Invoke();
    EXPECT_DOUBLE_EQ(walk->Completion, 12.0);
    EXPECT_EQ(walk->sessionProgress, 0.0);
}

TEST_F(AchievementsTest, WithSDKsDisabledTheLocalStoreAloneServes) {
    // Set before Track(), so the flag is already there when the tracker gathers its platforms.
    engine::SceneObject::Create("Config")->AddComponent<Config>()->isDisableSDKs = true;
    AchievementDefinition* first = Define("FirstShift", "levelFinished", 1);
    AchievementsTracker& tracker = Track();
    CountAchievements();
    EXPECT_EQ(tracker.socialPlatforms.size(), 1u);
    KTN::GameEventSystem::Events().levelFinished.Invoke();
    EXPECT_TRUE(first->Completed());
    EXPECT_EQ(Raised(), 1);
    EXPECT_EQ(engine::GameServices::SignInRequests(), 0);
    EXPECT_TRUE(engine::GameServices::Reports().empty());
}

TEST_F(AchievementsTest, StoredPercentagesCompleteDefinitionsAndPagesStayUnseenUntilMarked) {
    // Seeded before Track(), which loads stored completions into the definitions; Second is
    // complete at exactly 100 without any event.
    KTN::PlayerData::SaveFloat("_Second", 100.0f);
    KTN::PlayerData::SaveFloat("_Third", std::numeric_limits<float>::quiet_NaN());
    Define("First", "levelFinished", 2);
    AchievementDefinition* second = Define("Second", "levelFinished", 2);
    AchievementDefinition* third = Define("Third", "levelFinished", 2);
    engine::LogCapture log;
    AchievementsTracker& tracker = Track();
    EXPECT_TRUE(second->Completed());
    EXPECT_EQ(third->Completion, 0.0);
    EXPECT_EQ(log.Count(engine::LogType::Error, "_Third"), 1) << "a NaN reads as 0, named";

    // Pages are indexed from 0, so page 1 is Second. First is page 0 but incomplete, so it is not
    // the first unseen one.
    EXPECT_TRUE(tracker.IsAchievementPageUnseen(1));
    EXPECT_EQ(tracker.GetFirstUnseenAchievement(), 1);
    KTN::PlayerData::SaveInt("HasSeenAchievementPage_1", 1);
    EXPECT_FALSE(tracker.IsAchievementPageUnseen(1));
    EXPECT_FALSE(tracker.IsThereAnyAchievementNotSeen());
    EXPECT_FALSE(tracker.IsAchievementPageUnseen(3));
    EXPECT_EQ(log.Count(engine::LogType::Log, "page index too big : 3"), 1);
    // Positions count from 1, unlike page indexes: position 2 is Second, and 4 is past the three
    // definitions.
    EXPECT_EQ(tracker.GetAchievementByPosition(2), second);
    EXPECT_EQ(tracker.GetAchievementByPosition(4), nullptr);

    AchievementsTracker::ClearAllAchievements();
    // The default of -1 tells a stored 0 from a missing key: after the clear the key is still
    // there and holds 0.
    EXPECT_EQ(KTN::PlayerData::LoadFloat("_Second", -1.0f), 0.0f);
    EXPECT_TRUE(second->Completed()) << "the definitions keep their completion until the next profile";
    // Selecting a profile reloads the completions from the store, which now holds 0 for Second.
    KTN::GameEventSystem::Events().onProfileSelected.Invoke(0);
    EXPECT_FALSE(second->Completed());
}

// A stored percentage that is no progress (NaN, an infinity, negative, past a million) reads as 0, named.
TEST_F(AchievementsTest, StoredPercentagesOutsideTheirRangeReadAsZero) {
    // 3e38 is finite, so only the upper limit stops it, and -1 is stopped only by the lower one.
    const float bad[] = {std::numeric_limits<float>::quiet_NaN(), std::numeric_limits<float>::infinity(),
                         -std::numeric_limits<float>::infinity(), -1.0f, 3e38f};
    std::vector<AchievementDefinition*> definitions;
    for (size_t i = 0; i < std::size(bad); ++i) {
        const std::string name = "Bad" + std::to_string(i);
        KTN::PlayerData::SaveFloat("_" + name, bad[i]);
        definitions.push_back(Define(name, "levelFinished", 2));
    }
    engine::LogCapture log;
    Track();
    for (size_t i = 0; i < std::size(bad); ++i) {
        SCOPED_TRACE(bad[i]);
        EXPECT_EQ(definitions[i]->Completion, 0.0);
        EXPECT_FALSE(definitions[i]->Completed());
        EXPECT_EQ(log.Count(engine::LogType::Error, "_Bad" + std::to_string(i) + " is not a percentage"), 1);
    }
}

TEST_F(AchievementsTest, DefinitionsTellTheirProgress) {
    AchievementDefinition* five = Define("Five", "levelFinished", 5);
    five->achievedDescription = "Five shifts";
    // Set directly, before any tracker runs: 40 percent of 5 occurrences prints as 2.00 / 5.
    five->Completion = 40.0;
    EXPECT_EQ(five->ToString(), "Five Five shifts 40 % 2.00 / 5");
    AchievementDefinition* none = Define("None", "levelFinished", 0);
    Track();
    KTN::GameEventSystem::Events().levelFinished.Invoke();
    EXPECT_EQ(none->Completion, 100.000001) << "a count of 0 completes at the first occurrence";
}

TEST_F(AchievementsTest, CocktailKindsCountOnceEachByWholeName) {
    int firsts = 0;
    KTN::GameEventSystem::Events().cocktailTypeCreatedForFirstTime.DirectAddListener([&] { ++firsts; });
    engine::SceneObject::Create("Counter")->AddComponent<CocktailAchievementCounter>();
    KTN::EventHolder& events = KTN::GameEventSystem::Events();
    // Lime is also the end of GreenLime, so a plain substring search would take it as already
    // stored. The comma before each entry marks where a name begins. These four events therefore
    // give two firsts.
    events.cocktailCreated.Invoke(CoctailType::GreenLime);
    events.decoApplied.Invoke(DecoButtonType::Lime);
    events.decoApplied.Invoke(DecoButtonType::Lime);
    events.cocktailCreated.Invoke(CoctailType::GreenLime);
    EXPECT_EQ(firsts, 2);
    EXPECT_EQ(KTN::PlayerData::LoadString(CocktailAchievementCounter::storeKey, ""), ",GreenLime,Lime");
}

TEST_F(AchievementsTest, CheatsProgressUnlockAndToggleTheMessages) {
    AchievementDefinition* three = Define("Three", "levelFinished", 3);
    AchievementDefinition* one = Define("One", "levelFinished", 1);
    Track();
    // Leaves the definition one occurrence short: 2 of 3 is 66.7 percent.
    AchievementsTracker::AlmostUnlockAchievement(0);
    EXPECT_NEAR(three->Completion, 200.0 / 3, 1e-9);
    AchievementsTracker::ProgressAchievement(5);
    AchievementsTracker::AlmostUnlockAchievement(-1);
    EXPECT_EQ(one->Completion, 0.0) << "an index outside the directory does nothing";
    AchievementsTracker::UnlockAllAchievements();
    EXPECT_TRUE(three->Completed());
    // The cheat gives exactly 100 here, not the 100.000001 that counted events end at, and it
    // writes the store too.
    EXPECT_EQ(one->Completion, 100.0);
    EXPECT_FLOAT_EQ(KTN::PlayerData::LoadFloat("_One", 0.0f), 100.0f);

    EXPECT_EQ(AchievementsTracker::ShowDAM(), "<color=red>HIDE ACHIEVEMENT MSG</color>");
    AchievementsTracker::ToggleAchievementMessages();
    EXPECT_EQ(AchievementsTracker::ShowDAM(), "<color=blue>SHOW ACHIEVEMENT MSG</color>");
    AchievementsTracker::ShowAchievementsUI();
    EXPECT_EQ(engine::GameServices::AchievementsUIRequests(), 1);
}
