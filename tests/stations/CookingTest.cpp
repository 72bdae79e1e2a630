/*
 * Drives cooker buttons, self-cooking pots and timed products through their cycles in a simulated
 * scene, checking quantities, visibility, state flags and raised events. Finished work on a cooker
 * sends out a cooking item; a pot for that product receives it after a flight, cooks, waits ready
 * and may decay, and taking or spoiling the product frees a place in the cooker. Tests raise
 * shared events or call button handlers directly, then step the runtime in fixed frames to let
 * time pass. Recorders append to one list of strings compared in order, so they are set up before
 * the action they listen for.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "StationsFixture.h"
#include "app/effects/WorkClock_Gameplay.h"
#include "app/ui/Pointable.h"
#include "engine/AudioClip.h"
#include "engine/AudioMixer.h"
#include "engine/AudioSystem.h"
#include "engine/Log.h"
#include "engine/Time.h"
#include "framework/AudioManager.h"
#include "framework/SFX.h"
#include "level/LevelScheduler.h"
#include "minigames/core/MiniGame.h"
#include "stations/CookerButton.h"
#include "stations/Inventory.h"
#include "stations/SelfCookingItemButton.h"
#include "stations/TimerPreparaition.h"
#include "stations/TimerProduct.h"

namespace {

// One frame is 50 ms, so a state change is first seen at a multiple of 50 ms and 20 frames make a
// second. The frame counts and expected times in the tests are worked out from this value and
// shift with it.
constexpr float kFrame = 0.05f;

// Cookers of coffee and a coffee pot (the defaults: 200 ms flight, 1500 ms cooking, 3000 ms ready, 1500 ms
// decaying when it decays), with a running level clock, a two-slot inventory and the game's sounds heard.
class CookingTest : public StationsTest {
protected:
    void SetUp() override {
        StationsTest::SetUp();
        scheduler = RunLevelClock();
        inventory = std::make_unique<Inventory>(2);
        inventory->RegisterEvents();
        // The volume parameters are exposed before the audio manager is switched on, so the mixer
        // it is given already has them.
        for (const char* name : {"GlobalMasterVolume", "GlobalMusicVolume", "GlobalSFXVolume"})
            mixer.ExposeParameter(name, 0.0f);
        engine::SceneObject* audio = engine::SceneObject::Create("AudioManager");
        // The object stays inactive while the component is added and filled in, so the manager
        // does not start working before it has its mixer and pool size.
        audio->SetActive(false);
        auto* manager = audio->AddComponent<KTN::AudioManager>();
        manager->masterMixer = &mixer;
        manager->audioSourcePoolSize = 8;
        audio->SetActive(true);
        spoiled.sounds.push_back({&spoiledClip, 1.0f, 1.0f, true});
        // A template living in the scene: its own dial must not run out during a test.
        timerTemplate = engine::SceneObject::Create("TimerTemplate")->AddComponent<TimerPreparaition>();
        timerTemplate->CookingDuration = 1 << 30;
        for (const char* zone : {"Preparing", "Ready", "Pressure"})
            timerTemplate->preparationZones.emplace_back(
                engine::SceneObject::Create(zone, timerTemplate->GetTransform()));
        GameParameters::Instance()->stationAMG = mixer.AddGroup("Stations");
    }
    // The inventory registered itself with the events in SetUp, so it is destroyed before the base
    // fixture takes the scene down.
    void TearDown() override {
        inventory.reset();
        StationsTest::TearDown();
    }
    // With stock, the cooker starts full: `places` is both the initial and the maximum quantity.
    // Without stock the zeros passed by default do not matter, since such a cooker still starts
    // with a quantity of 1.
    CookerButton* MakeCooker(const std::string& name, bool stock = false, int places = 0) {
        return WithHitbox(MakeButton<CookerButton>(name, [&](CookerButton& b) {
            b.cookingItem.product = coffee();
            b.hasStock = stock;
            b.initialQuantity = places;
            b.maxQuantity = places;
        }));
    }
    // The pot accepts coffee and gives coffee. The caller's function runs last, so a test can
    // override the values set here, for instance clear timerTemplate; an empty function is
    // skipped.
    SelfCookingItemButton* MakePot(const std::function<void(SelfCookingItemButton&)>& setUp = {}) {
        return WithHitbox(MakeButton<SelfCookingItemButton>("Pot", [&](SelfCookingItemButton& b) {
            SelfCookingItemButton::CookingToLoot entry;
            entry.cookingItem.product = coffee();
            entry.loot.product = coffee();
            b.cookingToLootItems.push_back(entry);
            b.timerTemplate = timerTemplate;
            b.SpoiledSFX = &spoiled;
            b.decays = true;
            if (setUp) setUp(b);
        }));
    }
    // Raises the start and the end of a work back to back, with no hero and no game time between
    // them. A test that needs the state in the middle raises the two events itself.
    void Work(GameButton* button) {
        events().workStarting.Invoke(button);
        events().workFinished.Invoke(button);
    }
    // Being shown takes both halves: the button can be pointed at and its sprite is drawn. A false
    // result therefore says only that at least one of them is off.
    static bool Shown(const GameButton* button) {
        return button->pointable->IsEnabled() && button->GetSpriteRenderer()->IsEnabled();
    }
    // Rounds instead of truncating, because a sum of 0.05 s steps may land just under the exact
    // value: 0.2499 s must read as 250 ms, not 249.
    int GameMs() const { return static_cast<int>(std::lround(engine::Time::TimeSinceStart() * 1000.0)); }
    bool SpoiledSoundPlaying() const {
        for (const auto& sound : engine::AudioSystem::Current().Playing())
            if (sound.clip == "Spoiled") return true;
        return false;
    }
    // Each decay is recorded with its product's name, so a spoiled coffee appears in the list as
    // "decay Coffee".
    void HearDecay() {
        Record<LootEvent, LootObject*>(events().decay, "decay",
                                       [](LootObject* const& l) { return l->product->GetName(); });
    }

    LevelScheduler* scheduler = nullptr;
    std::unique_ptr<Inventory> inventory;
    engine::AudioMixer mixer{"Master"};
    engine::AudioClip spoiledClip{"Spoiled", 1.0f};
    KTN::SFX spoiled;
    TimerPreparaition* timerTemplate = nullptr;
};

TEST_F(CookingTest, ACookerWithoutStockAlternatesBetweenOneShownAndZeroHidden) {
    CookerButton* machine = MakeCooker("Machine");
    Record<LootEvent, LootObject*>(events().cookingItemReady, "cooking",
                                   [](LootObject* const& l) { return l->product->GetName(); });
    // The second round proves that taking the product puts the cooker back in its starting state,
    // not merely that it can be hidden once.
    for (int round = 0; round < 2; ++round) {
        SCOPED_TRACE(round);
        EXPECT_EQ(machine->CurrentQuantity(), 1);
        EXPECT_TRUE(Shown(machine));
        Work(machine);
        EXPECT_EQ(machine->CurrentQuantity(), 0);
        EXPECT_FALSE(Shown(machine));
        EXPECT_FALSE(machine->CanHeroWorkOnButton(nullptr));
        // Executing a loot object stands for the hero taking the coffee; this is what lets the
        // next round start at quantity 1.
        LootObject(coffee()).Execute();
    }
    EXPECT_EQ(heard, (std::vector<std::string>{"cooking Coffee", "cooking Coffee"}));
    LootObject(tea()).Execute();
    EXPECT_EQ(machine->CurrentQuantity(), 1) << "another product frees nothing";
}

TEST_F(CookingTest, TwoPlacesBothCookingHideTheCookerUntilOneProductIsTaken) {
    CookerButton* grill = MakeCooker("Grill", true, 2);
    // Each work uses up one place: 2 to 1 to 0. The cooker hides only at 0, and one taken coffee
    // brings it back to 1.
    Work(grill);
    Work(grill);
    EXPECT_EQ(grill->CurrentQuantity(), 0);
    EXPECT_FALSE(Shown(grill));
    LootObject(coffee()).Execute();
    EXPECT_EQ(grill->CurrentQuantity(), 1);
    EXPECT_TRUE(Shown(grill));
}

TEST_F(CookingTest, WorkEndingWhileUnavailableCooksNothingAndClearsPreparing) {
    CookerButton* machine = MakeCooker("Machine");
    Record<LootEvent, LootObject*>(events().cookingItemReady, "cooking");
    events().workStarting.Invoke(machine);
    EXPECT_TRUE(machine->preparingItem);
    EXPECT_FALSE(machine->CanHeroWorkOnButton(nullptr)) << "one work at a time";
    // The place disappears between the start and the end of the work, so the end finds nothing
    // left to cook with. The preparing flag must still be cleared, since a cooker in the middle of
    // a work refuses the next one.
    machine->CurrentQuantity(0);
    events().workFinished.Invoke(machine);
    EXPECT_TRUE(heard.empty());
    EXPECT_FALSE(machine->preparingItem);
}

TEST_F(CookingTest, AnyDecayFreesAPlaceOfEveryEnabledCooker) {
    CookerButton* first = MakeCooker("First", true, 1);
    CookerButton* second = MakeCooker("Second", true, 1);
    CookerButton* off = MakeCooker("Off", true, 1);
    for (CookerButton* cooker : {first, second, off}) Work(cooker);
    // Disabled only after its work, so it enters the decay with quantity 0 like the others and the
    // difference afterwards comes from being disabled.
    off->SetEnabled(false);
    // The cookers make coffee but the spoiled product is tea: a decay is not matched by product.
    LootObject spoiledTea(tea());
    events().decay.Invoke(&spoiledTea);
    EXPECT_EQ(first->CurrentQuantity(), 1);
    EXPECT_EQ(second->CurrentQuantity(), 1);
    EXPECT_EQ(off->CurrentQuantity(), 0);
}

TEST_F(CookingTest, ACookerWithoutCookingItemIsReported) {
    // Built without MakeCooker, which would have filled in the cooking item.
    CookerButton* grill = MakeButton<CookerButton>("Grill");
    engine::LogCapture log;
    grill->SanityCheck();
    EXPECT_EQ(log.Count(engine::LogType::Error, "CookerButton Grill produces no CookingItem."), 1);
    Work(grill);
    EXPECT_EQ(grill->CurrentQuantity(), 0) << "it still cooks, nothing takes it";
}

// A decaying pot with the default timings, as one timeline from the cooker's work to the spoiled sound.
TEST_F(CookingTest, ADecayingPotFliesCooksWaitsDecaysAndSoundsSpoiled) {
    CookerButton* machine = MakeCooker("Machine");
    SelfCookingItemButton* pot = MakePot();
    HearDecay();
    Work(machine);
    // The pot is hidden as soon as the item sets off, before it cooks; the flying item is an
    // object of its own in the scene.
    EXPECT_FALSE(Shown(pot));
    ASSERT_NE(runtime->FindObject("Cooking Item"), nullptr);
    const int start = GameMs();
    std::vector<std::pair<std::string, int>> timeline;
    // Notes only the first frame in which a state holds, in order of appearance. Flags that later
    // drop again do not change the entry, so the list gives the start of each phase.
    auto mark = [&](const std::string& what, bool now) {
        for (const auto& [seen, at] : timeline)
            if (seen == what) return;
        if (now) timeline.emplace_back(what, GameMs() - start);
    };
    // 160 frames are 8000 ms, enough to reach the last entry at 6750 ms.
    for (int frame = 0; frame < 160; ++frame) {
        runtime->Step(kFrame);
        mark("cooking", pot->isCooking);
        mark("ready", pot->isReady);
        mark("decaying", pot->isDecayed);
        mark("decay", !heard.empty());
        mark("spoiled sound", SpoiledSoundPlaying());
    }
    // The 200 ms flight is over at frame 4 and cooking is seen one frame later, at 250. From there
    // the durations add up: 250 + 1500 = 1750, + 3000 = 4750, + 1500 = 6250. The sound follows the
    // decay event by 500 ms.
    EXPECT_EQ(timeline, (std::vector<std::pair<std::string, int>>{{"cooking", 250},
                                                                  {"ready", 1750},
                                                                  {"decaying", 4750},
                                                                  {"decay", 6250},
                                                                  {"spoiled sound", 6750}}));
    EXPECT_EQ(heard, (std::vector<std::string>{"decay Coffee"}));
    EXPECT_EQ(machine->CurrentQuantity(), 1) << "the decay freed the cooker";
    EXPECT_FALSE(pot->isCooking || pot->isReady || pot->isDecayed);
    EXPECT_EQ(pot->CurrentQuantity(), 1) << "spoiling takes no unit";
    EXPECT_FALSE(pot->pointable->IsEnabled());
}

TEST_F(CookingTest, ACookingItemForABusyPotIsAMistake) {
    SelfCookingItemButton* pot = MakePot();
    Record<GameButtonEvent, GameButton*>(events().heroMistake, "mistake",
                                         [](GameButton* const& b) { return b->name(); });
    CookingItem item(coffee());
    item.Execute();
    // Five frames, 250 ms, take the first item through its flight, so the pot is cooking when the
    // second coffee comes.
    runtime->StepFrames(5, kFrame);
    ASSERT_TRUE(pot->isCooking);
    item.Execute();
    CookingItem other(tea());
    other.Execute();
    EXPECT_EQ(heard, (std::vector<std::string>{"mistake Pot"})) << "a tea is not for the pot";
}

TEST_F(CookingTest, TapsOnAReadyPotNeedRoomAndStopItsDecayForGood) {
    SelfCookingItemButton* pot = MakePot();
    Record<SelfCookingItemButtonEvent, SelfCookingItemButton*>(events().selfCookingItemButtonPressed,
                                                               "pressed");
    HearDecay();
    CookingItem(coffee()).Execute();
    // 2000 ms: the pot has been ready since 1750 and would begin to decay at 4750.
    runtime->StepFrames(40, kFrame);
    ASSERT_TRUE(pot->isReady);
    // Tea and cake fill both slots, leaving no room to reserve for the coffee.
    LootObject(tea()).Execute();
    LootObject(cake()).Execute();
    pot->OnClicked();
    EXPECT_TRUE(heard.empty()) << "a full inventory: no press";
    EXPECT_TRUE(pot->isReady);

    // Slot 1 held the cake. The press reserves the freed slot, and the coffee lands there when the
    // work finishes.
    inventory->GetSlotAt(1)->Empty();
    pot->OnClicked();
    EXPECT_EQ(heard, (std::vector<std::string>{"pressed"}));
    EXPECT_TRUE(inventory->ContainsReservationFor(coffee()));
    EXPECT_FALSE(Shown(pot));
    // Checked before the handle is followed, since a timer that was already destroyed could not be
    // asked whether it is closing.
    ASSERT_TRUE(pot->workClock.IsAlive());
    EXPECT_TRUE(pot->workClock->isClosing) << "the timer is closed";
    // Another 8000 ms, well past the 6250 at which an untouched pot would have spoiled.
    runtime->StepFrames(160, kFrame);
    EXPECT_EQ(heard, (std::vector<std::string>{"pressed"})) << "no decay follows";
    EXPECT_TRUE(pot->CanHeroWorkOnButton(nullptr)) << "its reservation waits for it";
    pot->OnWorkFinished(pot);
    EXPECT_EQ(inventory->GetSlotAt(1)->product(), coffee());
    EXPECT_TRUE(inventory->GetSlotAt(1)->IsFull()) << "taken long after the ready time would have ended";
    EXPECT_EQ(pot->CurrentQuantity(), 0);
}

TEST_F(CookingTest, AMinigameDuringTheReadyTimeHoldsTheStartOfDecay) {
    SelfCookingItemButton* pot = MakePot();
    MiniGame game;
    CookingItem(coffee()).Execute();
    runtime->StepFrames(50, kFrame);
    ASSERT_TRUE(pot->isReady);
    // At this point 2500 ms have passed. The next 80 frames lead to 6500, beyond both the end of
    // the ready time (4750) and the moment of spoiling (6250), so a pot that is still ready was
    // held by the minigame.
    events().miniGameStarted.Invoke(&game);
    runtime->StepFrames(80, kFrame);
    EXPECT_TRUE(pot->isReady) << "ready time over, but the minigame is open";
    EXPECT_FALSE(pot->isDecayed);
    events().miniGameFinished.Invoke(&game);
    // One frame is enough: the ready time kept running during the minigame and only the change to
    // decaying was waiting.
    runtime->Step(kFrame);
    EXPECT_TRUE(pot->isDecayed);
}

TEST_F(CookingTest, AStockedPotThatSpoilsKeepsItsUnitAndZeroCookingIsReadyOnArrival) {
    SelfCookingItemButton* stocked = MakePot([](SelfCookingItemButton& b) {
        b.hasStock = true;
        b.maxQuantity = 2;
        b.selfCookingDuration = 0;
    });
    CookingItem(coffee()).Execute();
    // At 250 ms the pot has gone from arrival straight to ready, as there is no cooking time to
    // wait for.
    runtime->StepFrames(5, kFrame);
    EXPECT_TRUE(stocked->isReady) << "ready in the first frame after the 200 ms flight";
    EXPECT_EQ(stocked->CurrentQuantity(), 1);
    // This leads to 5250 ms. Ready from 250, decaying from 3250 and spoiled at 4750, the pot is
    // back at rest with its unit kept.
    runtime->StepFrames(100, kFrame);
    EXPECT_FALSE(stocked->isReady || stocked->isDecayed);
    EXPECT_EQ(stocked->CurrentQuantity(), 1);
}

TEST_F(CookingTest, BadPotSetUpIsReportedAndStillCooks) {
    // Capture starts before the pot is made, because the negative duration is reported while the
    // pot is being set up.
    engine::LogCapture log;
    SelfCookingItemButton* pot = MakePot([](SelfCookingItemButton& b) {
        b.timerTemplate = nullptr;
        b.readyDuration = -5;
    });
    EXPECT_EQ(log.Count(engine::LogType::Error, "SelfCookingItemButton Pot: readyDuration is negative (-5)"),
              1);
    // The negative value is replaced by 0, so the pot has no ready time to speak of. After 2000 ms
    // it may already be decaying, which is why either state is accepted at the end.
    EXPECT_EQ(pot->readyDuration, 0);
    CookingItem(coffee()).Execute();
    runtime->StepFrames(40, kFrame);
    EXPECT_EQ(log.Count(engine::LogType::Error, "SelfCookingItemButton Pot has no timerTemplate"), 1);
    EXPECT_TRUE(pot->isReady || pot->isDecayed);
}

// A timed product: recovering for `delay` game milliseconds after each work.
class TimerProductTest : public CookingTest {
protected:
    // Builds the product with its own clock template, whose end time is far too large to be
    // reached in a test. Call it once per test, as Clocks counts a single template.
    TimerProduct* MakeTimed(int delay) {
        auto* clock = engine::SceneObject::Create("ClockTemplate")->AddComponent<WorkClock_Gameplay>();
        clock->EndTime = 1 << 30;
        return WithHitbox(MakeButton<TimerProduct>("Espresso", [&](TimerProduct& b) {
            b.loot.product = coffee();
            b.delay = delay;
            b.workClockTemplate = clock;
        }));
    }
    // Leaves out the template, which is found in the scene along with its copies. The result is
    // right only after MakeTimed.
    int Clocks() const {
        return static_cast<int>(runtime->FindObjectsOfType<WorkClock_Gameplay>().size()) - 1;
    }
};

TEST_F(TimerProductTest, ATapWhileRecoveringIsAMistakeAndBlinks) {
    TimerProduct* espresso = MakeTimed(3000);
    Record<ProductClicked, ProductButton*>(events().productClicked, "clicked");
    Record<GameButtonEvent, GameButton*>(events().gameButtonClicked, "game button");
    Record<GameButtonEvent, GameButton*>(events().heroMistake, "mistake");
    espresso->OnClicked();
    EXPECT_EQ(heard, (std::vector<std::string>{"clicked"})) << "no general click, no reservation";
    EXPECT_EQ(inventory->NumberOfReservations(), 0);
    espresso->OnWorkFinished(espresso);
    EXPECT_TRUE(espresso->blocked);
    EXPECT_FALSE(espresso->pointable->IsEnabled());
    // The handler is called directly, so the tap arrives although the button can no longer be
    // pointed at.
    espresso->OnClicked();
    EXPECT_EQ(heard, (std::vector<std::string>{"clicked", "mistake"}));
    const auto& requests = espresso->GetMaterialControler()->requests;
    // Searched for instead of compared with the whole list, so other material requests do not
    // matter.
    EXPECT_NE(std::find(requests.begin(), requests.end(), "ErrorBlink"), requests.end());
}

TEST_F(TimerProductTest, AQueuedWorkStillGivesAndRestartsTheClockAndTapsComeBackAfterTheDelay) {
    TimerProduct* espresso = MakeTimed(3000);
    espresso->OnWorkFinished(espresso);
    runtime->Step(kFrame);
    // The second work ends 50 ms into the recovery of the first. Being blocked stops taps, not
    // work already queued, and the delay counts anew from here.
    espresso->OnWorkFinished(espresso);
    EXPECT_EQ(Clocks(), 2);
    EXPECT_EQ(inventory->CountFilledSlot(), 2) << "both works gave their product";
    // Holds the level clock while frames go on, which separates the button's delay from the clocks
    // that follow level time.
    scheduler->PausedInUi = true;
    // 58 frames are 2900 ms since the second work, 100 ms short of the delay; two more make it
    // 3000.
    runtime->StepFrames(58, kFrame);
    EXPECT_TRUE(espresso->blocked);
    runtime->StepFrames(2, kFrame);
    EXPECT_FALSE(espresso->blocked) << "3 s of game time, the level clock held";
    EXPECT_TRUE(espresso->pointable->IsEnabled());
    EXPECT_EQ(Clocks(), 2) << "the clocks follow the held level clock";
}

}  // namespace
