/*
 * Exercises the hotel bell together with the key racks it refills, plus the washer that refills
 * towels. Ringing goes through a tap and a finished-work event, which opens a minigame and locks
 * the bell; the finished-minigame event then either refills the racks and keeps the lock running
 * for its time, or opens the bell again. The fixture builds the whole group anew for each test,
 * with a running level clock and an inventory. Time moves in steps of 0.05 s, so frame counts in
 * the tests translate directly into game seconds.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "StationsFixture.h"
#include "app/data/LevelBalancing.h"
#include "app/effects/WorkClock_Gameplay.h"
#include "app/ui/Pointable.h"
#include "characters/MoveToParam.h"
#include "engine/Log.h"
#include "level/LevelScheduler.h"
#include "minigames/core/MiniGame.h"
#include "stations/Bell.h"
#include "stations/Inventory.h"

namespace {

constexpr float kFrame = 0.05f;

// A bell with two minigames over two key racks (one key of three each), a washer over a rack of towels,
// a running level clock and an inventory.
class BellTest : public StationsTest {
protected:
    void SetUp() override {
        StationsTest::SetUp();
        scheduler = RunLevelClock();
        inventory = std::make_unique<Inventory>(3);
        inventory->RegisterEvents();
        clockTemplate = engine::SceneObject::Create("ClockTemplate")->AddComponent<WorkClock_Gameplay>();
        // Puts the template's own end far beyond what a test steps through. The bell and the
        // washer each get this template for their clocks.
        clockTemplate->EndTime = 1 << 30;
        for (const char* name : {"Sheets", "Towels"}) {
            auto game = std::make_unique<MiniGame>();
            game->SetName(name);
            // The resource registry takes ownership, and the fixture keeps only plain pointers to
            // the games.
            games.push_back(static_cast<MiniGame*>(
                runtime->GetResources().Add(std::string("Games/") + name, std::move(game))));
        }
        key = Rack("Keys");
        vipKey = Rack("VipKeys");
        bell = WithHitbox(MakeButton<Bell>("Bell", [&](Bell& b) {
            b.resultGames.resize(2);
            b.resultGames[0].gameTemplate = games[0];
            b.resultGames[1].gameTemplate = games[1];
            b.key = key;
            b.vipKey = vipKey;
            b.restock.itemButtons = {key, vipKey};
            b.bellLockDelay = 4000;
            b.workClockTemplate = clockTemplate;
        }));
        // The racks refer to the bell and the bell to the racks, so this link can be made only
        // once the bell exists.
        key->bell = vipKey->bell = bell;
    }
    void TearDown() override {
        // The inventory registered for events in SetUp, so it goes before the base fixture tears
        // the rest down.
        inventory.reset();
        StationsTest::TearDown();
    }
    // Each rack starts with 1 item out of 3. A refill therefore has room for two, which is what
    // the quantity checks rely on.
    KeyProduct* Rack(const std::string& name) {
        return MakeButton<KeyProduct>(name, [&](KeyProduct& b) {
            b.hasStock = true;
            b.initialQuantity = 1;
            b.maxQuantity = 3;
            b.loot.product = coffee();
        });
    }
    LevelBalancing* Level(const std::string& name) {
        auto level = std::make_unique<LevelBalancing>();
        level->SetName(name);
        return static_cast<LevelBalancing*>(runtime->GetResources().Add("Levels/" + name, std::move(level)));
    }
    // Requests stay in the list until a test clears them, so a test that looks for a new blink has
    // to clear the old ones first.
    static bool Asked(const GameButton* button, const char* request) {
        const auto& requests = button->GetMaterialControler()->requests;
        return std::find(requests.begin(), requests.end(), request) != requests.end();
    }
    // A tap, then the hero's work on the bell.
    void Ring() {
        bell->OnClicked();
        events().workFinished.Invoke(bell);
    }
    void Finish(MiniGame* game, int hearts) {
        // The hearts must be set before the event, because listeners read them from the game they
        // are handed.
        game->SucceedEventScore = hearts;
        events().miniGameFinished.Invoke(game);
    }

    LevelScheduler* scheduler = nullptr;
    std::unique_ptr<Inventory> inventory;
    WorkClock_Gameplay* clockTemplate = nullptr;
    std::vector<MiniGame*> games;
    KeyProduct* key = nullptr;
    KeyProduct* vipKey = nullptr;
    Bell* bell = nullptr;
};

TEST_F(BellTest, WorksStartTheGamesInTurn) {
    Record<MiniGameEvent, MiniGame*>(events().aboutToOpenMinigame, "game",
                                     [](MiniGame* const& g) { return g->GetName(); });
    for (int i = 0; i < 3; ++i) {
        // Three rings over two games show the turn wrapping round: indexes 0, 1 and 0 again.
        // Finishing with 0 hearts opens the bell so that the next ring is accepted.
        Ring();
        Finish(games[i % 2], 0);
    }
    EXPECT_EQ(heard, (std::vector<std::string>{"game Sheets", "game Towels", "game Sheets"}));
    EXPECT_EQ(bell->minigamePlayed, "Sheets");
}

TEST_F(BellTest, TheLockTimeComesFromTheLevelsFirstEntryAndTheShopsFactor) {
    LevelBalancing* listed = Level("Listed");
    LevelBalancing* unlisted = Level("Unlisted");
    // The same level is listed twice, and the first entry, 6000, wins over both the second and the
    // bell's own delay.
    bell->timingData = {{6000, listed}, {9000, listed}};
    struct Case {
        LevelBalancing* level;
        float factor;
        int delay, lock;
    };
    // An unlisted or missing level falls back to the bell's own delay. A factor of 0 leaves the
    // time unchanged instead of making it 0. With 0.75 the fraction is cut off: 10001 * 0.75 =
    // 7500.75 becomes 7500.
    for (const Case& c : {Case{listed, 0.0f, 4000, 6000}, Case{unlisted, 0.0f, 4000, 4000},
                          Case{unlisted, 0.75f, 10001, 7500}, Case{nullptr, 0.0f, 4000, 4000}}) {
        scheduler->CurrentLevel = c.level;
        bell->bellLockDelay = c.delay;
        Bell::UpgradeModifier(c.factor);
        EXPECT_EQ(bell->LockTime(), c.lock);
    }

    engine::LogCapture log;
    // A negative duration is logged as an error and counts as no lock time.
    bell->timingData = {{-6000, listed}};
    scheduler->CurrentLevel = listed;
    EXPECT_EQ(bell->LockTime(), 0);
    EXPECT_EQ(
        log.Count(engine::LogType::Error, "Bell Bell: timingData.BellTimerDuration is negative (-6000)"), 1);
}

TEST_F(BellTest, HeartsRefillTheRacksAndLockTheBellForItsTimeInGameSeconds) {
    events().roomCleanedAchievement.AddListener(KTN::Listener::Of([this] { heard.push_back("achievement"); }),
                                                this);
    int seenAfter = -1;
    // Added after the bell's own listener, so it sees the hearts as the bell left them.
    events().miniGameFinished.AddListener(
        KTN::Listener::Of([&](MiniGame* game) { seenAfter = game->SucceedEventScore; }), this);
    Ring();
    EXPECT_TRUE(bell->blocked);
    EXPECT_FALSE(bell->pointable->IsEnabled());
    Finish(games[0], 2);
    EXPECT_EQ(seenAfter, 0) << "the bell set the hearts back to 0";
    EXPECT_EQ(heard, (std::vector<std::string>{"achievement"}));
    EXPECT_TRUE(bell->HideHint);
    // 12 frames are 0.6 s, enough for the keys to fly to the racks. Each rack goes from 1 to its
    // maximum of 3.
    runtime->StepFrames(12, kFrame);
    EXPECT_EQ(key->CurrentQuantity(), 3);
    EXPECT_EQ(vipKey->CurrentQuantity(), 3);
    EXPECT_TRUE(Asked(key, "FlickBlink")) << "the rack blinks as the keys fly";

    // Clears the blinks of the refill, so those found below come from the tap.
    for (KeyProduct* rack : {key, vipKey}) rack->GetMaterialControler()->requests.clear();
    heard.clear();
    Record<RestockClicked, RestockButton*>(events().restockClicked, "restock clicked");
    bell->OnClicked();
    EXPECT_TRUE(Asked(key, "FlickBlink") && Asked(vipKey, "FlickBlink"));
    EXPECT_FALSE(Asked(bell, "ErrorBlink")) << "both racks full: no work, no error";
    EXPECT_TRUE(heard.empty()) << "no work";
    // Makes room in one rack. The tap is no longer answered with "racks are full", so the running
    // lock now shows as an error blink.
    key->CurrentQuantity(1);
    bell->OnClicked();
    EXPECT_TRUE(Asked(bell, "ErrorBlink")) << "locked";

    scheduler->PausedInUi = true;
    // The lock began before the 12 frames above, so this reaches 78 frames or 3.9 s, just short of
    // the 4000 ms delay. Four more make 82 frames, 4.1 s. The level clock is held meanwhile and
    // must not hold the lock.
    runtime->StepFrames(66, kFrame);
    EXPECT_TRUE(bell->blocked);
    runtime->StepFrames(4, kFrame);
    EXPECT_FALSE(bell->blocked) << "4 s of game time with the level clock held";
    EXPECT_TRUE(bell->pointable->IsEnabled());
    EXPECT_FALSE(bell->HideHint);
    // One of the two is the template itself, the other the bell's own clock.
    EXPECT_EQ(runtime->FindObjectsOfType<WorkClock_Gameplay>().size(), 2u) << "its clock waits for the level";
}

TEST_F(BellTest, NoHeartsOrNoGamesOpenTheBellAgain) {
    Ring();
    // Sheets was started, so the end of Towels is ignored, even with 3 hearts.
    Finish(games[1], 3);
    EXPECT_TRUE(bell->blocked) << "another game than the one started";
    Finish(games[0], 0);
    EXPECT_FALSE(bell->blocked);

    // With no game to open, no finish event would ever come to release the bell. It has to log the
    // error and open itself again.
    bell->resultGames.clear();
    engine::LogCapture log;
    Ring();
    EXPECT_EQ(log.Count(engine::LogType::Error, "Bell Bell has no resultGames"), 1);
    EXPECT_FALSE(bell->blocked);
    EXPECT_TRUE(bell->pointable->IsEnabled());
}

TEST_F(BellTest, AnEmptyRackSendsTheHeroOnToTheBell) {
    Hero* hero = MakeHero();
    key->CurrentQuantity(0);
    AddPoint(*key, &GameButton::heroPoints, "heroPoints");
    key->OnClicked();
    ASSERT_GT(hero->StateQueueCount(), 0);
    // The assert above guards this, since back() on an empty queue is undefined. The last queued
    // state tells where the hero ends up.
    const auto* walk = dynamic_cast<const MoveToParam*>(hero->_stateQueue.back().get());
    ASSERT_NE(walk, nullptr);
    // The cast converts the bell to its destination base, whose address can differ from that of
    // the Bell itself.
    EXPECT_EQ(walk->_destination, static_cast<ICharacterDestination*>(bell));
}

TEST_F(BellTest, TheWasherGivesTwoAfterItsRunAndIsAMistakeMeanwhile) {
    auto* towels = Rack("Towels");
    auto* washer = WithHitbox(MakeButton<Washer>("Washer", [&](Washer& b) {
        b.restock.itemButtons = {towels};
        b.delay = 1000;
        b.workClockTemplate = clockTemplate;
    }));
    Record<GameButtonEvent, GameButton*>(events().heroMistake, "mistake");
    // The finished work starts the run directly, without a tap, and the washer is blocked until
    // its delay is over.
    events().workFinished.Invoke(washer);
    EXPECT_TRUE(washer->blocked);
    washer->OnClicked();
    EXPECT_EQ(heard, (std::vector<std::string>{"mistake"}));
    const auto clocks = runtime->FindObjectsOfType<WorkClock_Gameplay>();
    EXPECT_EQ(clocks.back()->GetTransform()->localScale, glm::vec3(2.0f, 2.0f, 1.0f));
    // 21 frames are 1.05 s, just past the delay of 1000 ms. The towels arrive only during the 12
    // frames after that, taking the rack from 1 to 3.
    runtime->StepFrames(21, kFrame);
    EXPECT_FALSE(washer->blocked);
    EXPECT_TRUE(Asked(towels, "FlickBlink"));
    runtime->StepFrames(12, kFrame);
    EXPECT_EQ(towels->CurrentQuantity(), 3);

    auto* idle = MakeButton<Washer>("Idle", [&](Washer& b) { b.workClockTemplate = clockTemplate; });
    events().workFinished.Invoke(idle);
    runtime->StepFrames(2, kFrame);
    EXPECT_FALSE(idle->blocked) << "a restock listing no button: no blink, no fault";
}

#ifdef GAME_DEVELOPMENT
TEST_F(BellTest, TheCheatsFillTheRacks) {
    auto* stocked = MakeButton<ProductButton>("Crate", [&](ProductButton& b) {
        b.hasStock = true;
        b.maxQuantity = 5;
    });
    KeyProduct::RestockKeys();
    // Both racks start at 1, so filling a single one gives 3 + 1 = 4; filling both would give 6.
    EXPECT_EQ(key->CurrentQuantity() + vipKey->CurrentQuantity(), 4) << "one rack filled";
    KeyProduct::RestockAll();
    EXPECT_EQ(stocked->CurrentQuantity(), 5);
    EXPECT_EQ(vipKey->CurrentQuantity(), 3);
    for (KeyProduct* rack : {key, vipKey}) engine::Destroy(rack->GetSceneObject());
    // The step lets the destroyed racks leave the scene before the cheat looks for one.
    runtime->Step(kFrame);
    engine::LogCapture log;
    KeyProduct::RestockKeys();
    EXPECT_EQ(log.Count(engine::LogType::Error, "There is no key product on scene"), 1);
}
#endif

}  // namespace
