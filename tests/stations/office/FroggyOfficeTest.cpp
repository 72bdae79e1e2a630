/*
 * Checks office pets that ask for food or for a photo through balloons, and the tutorial and shop
 * decoration built around the frog. A shift start picks a configuration and runs through its list
 * of actions; a tap answers a balloon, and workFinished or miniGameFinished completes the request.
 * Pets share one photo corner, so a pet waits with its walk while another uses it. Balloons drain
 * on the level clock, which a test starts with RunLevelClock, while walks also move without it.
 * Events land as text in heard, and opened balloons are counted.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "../StationsFixture.h"
#include "app/data/LevelBalancing.h"
#include "app/ui/ScalePulse.h"
#include "engine/Animator.h"
#include "engine/Log.h"
#include "engine/SceneObject.h"
#include "engine/SpriteRenderer.h"
#include "engine/Transform.h"
#include "engine/Tween.h"
#include "framework/VFXPosition.h"
#include "level/LevelComposition.h"
#include "level/ScoreSystem.h"
#include "level/objectives/ObjectiveBallon.h"
#include "meta/shop/BuyableObject.h"
#include "meta/shop/Shop.h"
#include "meta/shop/UpgradeInfo.h"
#include "minigames/core/MiniGame.h"
#include "stations/FroggyOffice.h"
#include "stations/Inventory.h"
#include "stations/office/FrogAnimController.h"
#include "stations/office/FrogTutorialMover.h"

namespace {

constexpr float kFrame = 0.05f;  // 50 level ms a frame while the level clock runs
using Action = FroggyOffice::OfficePetBalancingData::PetAction;

// A game that starts nothing, so that the photo minigame's end is raised by the test.
class QuietGame : public ResultGame {
public:
    int GetMaxMoodGain() const override { return 0; }
};

// Office pets at (0, 0, 0) whose path to the photo corner is (0, -1, 0), (5, -1, 0), (5, 0, 0), each move
// 0.1 s; balloons drain over 1000 level ms; the pet asks for coffee and a feed gives 20 points. The hero's
// inventory has three slots.
class FroggyOfficeTest : public StationsTest {
protected:
    void SetUp() override {
        StationsTest::SetUp();
        // Templates are switched off, so Opened finds just the clones made from them.
        foodBalloon = Template("FoodBalloon");
        photoBalloon = Template("PhotoBalloon");
        walkBase = Point("WalkBase", {0, -1, 0});
        walkPhoto = Point("WalkPhoto", {5, -1, 0});
        seatPhoto = Point("SeatPhoto", {5, 0, 0});
        // FinishPhotoGame builds its finished game under this same name, and minigamePlayed is
        // compared with it; the three must stay equal.
        photoGame.SetName("PetPhoto");
        inventory = std::make_unique<Inventory>(3);
        // Registering lets the inventory react to events during the test, so TearDown drops it
        // while the runtime still exists.
        inventory->RegisterEvents();
        Record<ProductClicked, ProductButton*>(events().productClicked, "clicked",
                                               [](ProductButton* const& b) { return b->name(); });
        Record<ProductEvent, Product*>(events().inventoryProductConsumed, "consumed",
                                       [](Product* const& p) { return p->GetName(); });
    }
    void TearDown() override {
        inventory.reset();
        StationsTest::TearDown();
    }
    // The object is switched off before the component is added, so the balloon is not active at
    // any moment.
    ObjectiveBallon* Template(const std::string& name) {
        engine::SceneObject* object = engine::SceneObject::Create(name);
        object->SetActive(false);
        return object->AddComponent<ObjectiveBallon>();
    }
    static engine::Transform* Point(const std::string& name, glm::vec3 at) {
        engine::Transform* point = engine::SceneObject::Create(name)->GetTransform();
        point->SetPosition(at);
        return point;
    }
    // Builds a pet with the fixture's short times. The actions are requested in list order, and an
    // empty list gives a pet that asks for nothing.
    FroggyOffice* MakePet(const std::string& name, std::vector<Action> actions, bool cat = false) {
        return MakeButton<FroggyOffice>(name, [&](FroggyOffice& pet) {
            // Three legs of 0.1 s are two frames each, so a walk to the corner or back takes about
            // 6 frames.
            pet.ToFloorMoveDuration = pet.ToPhotoFloorMoveDuration = pet.ToPhotoPlaceMoveDuration = 0.1f;
            // 1000 level ms are 20 frames of kFrame.
            pet.fillDuration = 1000;
            pet.points = 20;
            pet.balloonTemplate = foodBalloon;
            pet.photoCornerBalloonTemplate = photoBalloon;
            pet.askedProduct = coffee();
            pet.walkPoint_base = walkBase;
            pet.walkPoint_photo = walkPhoto;
            pet.seatPoint_photo = seatPhoto;
            pet.isCat = cat;
            // The pet keeps the address of the fixture's game, which therefore has to outlive it.
            pet.photoCornerMinigame.gameTemplate = &photoGame;
            pet.defaultConfig.actionsList = std::move(actions);
            AddPoint(pet, &FroggyOffice::balloonPoint, "balloonPoint");
            AddPoint(pet, &FroggyOffice::photoPointBalloon, "photoPointBalloon");
        });
    }
    // A null level stands for a shift without balancing, in which the pet falls back to its
    // defaultConfig.
    void StartShift(LevelBalancing* level = nullptr) {
        composition.balancing = level;
        events().startOfShift.Invoke(&composition);
    }
    // Answered and timed-out balloons stay in the count, so it tells how many requests were opened
    // so far, not how many are open now.
    int Opened() const {
        return static_cast<int>(engine::Runtime::Current().FindObjectsOfType<ObjectiveBallon>().size());
    }
    // The division drops a remainder: 950 gives 19 frames, but 80 would give just one. Callers
    // pass multiples of 50.
    void Wait(int ms) { runtime->StepFrames(ms / 50, kFrame); }
    void GiveCoffee() {
        // A slot is reserved first and then filled, which leaves the coffee carried and ready to
        // be fed.
        inventory->ReserveSlot(std::make_shared<ProductReservation>(coffee()))->Fill(coffee());
    }
    // Gives the pet at most 40 frames, 2 s, to arrive. A failed ASSERT in a helper ends the helper
    // alone, so the test would go on after it.
    void UntilInCorner(FroggyOffice* pet) {
        for (int i = 0; i < 40 && !pet->isInPhotoCorner; ++i) runtime->StepFrames(1, kFrame);
        ASSERT_TRUE(pet->isInPhotoCorner) << pet->name();
    }
    void FinishPhotoGame(int hearts) {
        // A local object stands in for the finished game, so the pet can't be comparing it with
        // its template by address. It is valid during the call alone.
        MiniGame finished;
        finished.SetName("PetPhoto");
        finished.SucceedEventScore = hearts;
        events().miniGameFinished.Invoke(&finished);
    }

    ObjectiveBallon* foodBalloon = nullptr;
    ObjectiveBallon* photoBalloon = nullptr;
    engine::Transform* walkBase = nullptr;
    engine::Transform* walkPhoto = nullptr;
    engine::Transform* seatPhoto = nullptr;
    QuietGame photoGame;
    std::unique_ptr<Inventory> inventory;
    LevelComposition composition;
};

TEST_F(FroggyOfficeTest, TheLevelsEntryOrElseTheDefaultConfigDrivesTheShift) {
    LevelBalancing office, lobby;
    office.SetName("Office_1");
    lobby.SetName("Lobby_1");
    struct Case {
        LevelBalancing* level;
        int opensAfter;
    };
    RunLevelClock();
    // Only office matches the pet's balancing entry and so waits 300 ms; lobby has no entry and
    // null has no level, so both use the default 700 ms.
    for (const Case c : {Case{&office, 300}, Case{&lobby, 700}, Case{nullptr, 700}}) {
        FroggyOffice* pet = MakePet("Frog", {Action::Food});
        pet->defaultConfig.AskFoodDelay = 700;
        FroggyOffice::OfficePetBalancingData entry;
        entry.Balancing = &office;
        entry.AskFoodDelay = 300;
        entry.actionsList = {Action::Food};
        pet->balancingData = {entry};
        // Balloons of earlier cases may still be counted, so the check is made against the number
        // at the start of the case.
        const int before = Opened();
        StartShift(c.level);
        // For a delay of 300 this stops at 250 ms with nothing open, and the next wait ends at 350
        // ms with the balloon open.
        Wait(c.opensAfter - 50);
        EXPECT_EQ(Opened(), before) << c.opensAfter;
        Wait(100);
        EXPECT_EQ(Opened(), before + 1) << c.opensAfter;
        EXPECT_FALSE(pet->blocked);
        // A pet left alive would answer the next startOfShift too and spoil the count; the extra
        // frame lets the destruction take effect.
        engine::Destroy(pet->GetSceneObject());
        runtime->StepFrames(1, kFrame);
    }
}

TEST_F(FroggyOfficeTest, FeedingTheAskedFoodScoresTheScaledPointsAndConsumesIt) {
    RunLevelClock();
    FroggyOffice* pet = MakePet("Frog", {Action::Food, Action::Food});
    // Both factors change the pet's own values: 20 * 1.5 = 30 points and 1000 * 1.25 = 1250 ms.
    pet->SetPointsModifyer(1.5f);
    pet->SetDropTimeModifyer(1.25f);
    EXPECT_EQ(pet->points, 30);
    EXPECT_EQ(pet->fillDuration, 1250);
    StartShift();
    runtime->StepFrames(2, kFrame);
    ASSERT_EQ(Opened(), 1);
    pet->OnClicked();
    EXPECT_TRUE(heard.empty()) << "no coffee carried: a mistake, the balloon drains on";
    EXPECT_FALSE(pet->blocked);
    GiveCoffee();
    pet->OnClicked();
    EXPECT_EQ(heard, std::vector<std::string>{"clicked Frog"});
    EXPECT_TRUE(pet->blocked);
    // 2000 ms is well beyond the drain time of 1250 ms, so a balloon that was still draining would
    // have timed out and let the second request open.
    Wait(2000);
    EXPECT_EQ(Opened(), 1) << "an answered balloon waits for the work, not its time-out";
    heard.clear();
    // The points and the consumption come with the end of the work, not with the tap.
    events().workFinished.Invoke(pet);
    EXPECT_EQ(ScoreSystem::Instance()->GetScore(), 30);
    EXPECT_EQ(heard, std::vector<std::string>{"consumed Coffee"});
    runtime->StepFrames(2, kFrame);
    EXPECT_EQ(Opened(), 2) << "the next request";

    // With the slot emptied, the second finish finds no food to consume. It is raised directly,
    // without a tap on the second balloon.
    inventory->GetSlotAt(0)->Empty();
    const int scored = ScoreSystem::Instance()->GetScore();
    engine::LogCapture log;
    heard.clear();
    events().workFinished.Invoke(pet);
    EXPECT_TRUE(heard.empty());
    EXPECT_EQ(log.Count(engine::LogType::Error, "KEROOOOOO"), 1);
    // 30 from the first feed and 30 again, although no consumption is heard this time.
    EXPECT_EQ(ScoreSystem::Instance()->GetScore(), scored + 30)
        << "the score is given before the food is missed";
}

TEST_F(FroggyOfficeTest, AFoodBalloonThatTimesOutAfterTheLevelEndOpensNothing) {
    RunLevelClock();
    FroggyOffice* pet = MakePet("Frog", {Action::Food, Action::Food});
    StartShift();
    runtime->StepFrames(2, kFrame);
    ASSERT_EQ(Opened(), 1);
    // The level ends while the first balloon is still open, so its time-out falls after the end.
    events().levelFinished.Invoke();
    // Three times the drain time, enough for the second food request to show up if the end of the
    // level did not stop it.
    Wait(3000);
    EXPECT_EQ(Opened(), 1);
    EXPECT_TRUE(pet->levelFinished);
}

TEST_F(FroggyOfficeTest, ASecondPetWaitsForTheCornerUntilTheFirstHasJumpedDownAndACatComesBackScaled) {
    RunLevelClock();
    // Both pets want the corner at the same moment; the frog is made first and gets it.
    FroggyOffice* frog = MakePet("Frog", {Action::Photo});
    FroggyOffice* cat = MakePet("Cat", {Action::Photo}, true);
    StartShift();
    UntilInCorner(frog);
    EXPECT_EQ(frog->GetTransform()->GetPosition(), glm::vec3(5, 0, 0));
    EXPECT_EQ(cat->GetTransform()->GetPosition(), glm::vec3(0, 0, 0)) << "the corner is busy";
    EXPECT_EQ(Opened(), 1);
    // IsCat is static and tells whether the pet in the corner is a cat, so it changes with the
    // occupant and is false again once the corner is empty.
    EXPECT_FALSE(FroggyOffice::IsCat());
    // 18 of the 20 frames of the balloon, so the frog must still be sitting.
    Wait(900);
    EXPECT_TRUE(frog->isInPhotoCorner);
    // The corner is given up when the frog reaches the floor below the seat, not when its balloon
    // times out. Until then the cat is checked in each frame and must not have moved.
    for (int i = 0; i < 30 && frog->GetTransform()->GetPosition() != glm::vec3(5, -1, 0); ++i) {
        EXPECT_EQ(cat->GetTransform()->GetPosition(), glm::vec3(0, 0, 0)) << "frame " << i;
        runtime->StepFrames(1, kFrame);
    }
    EXPECT_EQ(frog->GetTransform()->GetPosition(), glm::vec3(5, -1, 0));
    EXPECT_FALSE(frog->isInPhotoCorner) << "timed out";
    runtime->StepFrames(4, kFrame);
    EXPECT_NE(cat->GetTransform()->GetPosition(), glm::vec3(0, 0, 0)) << "the cat sets off";
    UntilInCorner(cat);
    EXPECT_TRUE(FroggyOffice::IsCat());
    EXPECT_EQ(frog->GetTransform()->localPosition, glm::vec3(0, 0, 0)) << "home";
    Wait(1000);
    // 12 frames are twice what the three legs home need.
    runtime->StepFrames(12, kFrame);
    EXPECT_EQ(cat->GetTransform()->localPosition, glm::vec3(0, 0, 0));
    // A cat gets the scale 0.8, 0.8, 0 on its return, while the frog's scale is left at 1.
    EXPECT_EQ(cat->GetTransform()->localScale, glm::vec3(0.8f, 0.8f, 0.0f));
    EXPECT_EQ(frog->GetTransform()->localScale, glm::vec3(1, 1, 1));
    EXPECT_FALSE(FroggyOffice::IsCat());
    // The photo was the cat's single action, so no further request unblocks it.
    EXPECT_TRUE(cat->blocked);
}

TEST_F(FroggyOfficeTest, APhotoTappedJustBeforeItsTimeOutPlaysAndTheNextRequestComesWhenItWasDue) {
    RunLevelClock();
    FroggyOffice* frog = MakePet("Frog", {Action::Photo, Action::Food});
    StartShift();
    UntilInCorner(frog);
    ASSERT_EQ(Opened(), 1);
    Wait(950);  // the last frame before the time-out
    frog->OnClicked();
    // The name is kept while the game runs and cleared by its end, which is how the pet knows that
    // an end concerns it.
    EXPECT_EQ(frog->minigamePlayed, "PetPhoto");
    EXPECT_TRUE(frog->blocked);
    FinishPhotoGame(3);
    EXPECT_EQ(frog->minigamePlayed, "");
    EXPECT_FALSE(frog->isInPhotoCorner);
    // Finishing the game early does not bring the next request forward; it stays due at 1000 ms.
    EXPECT_EQ(Opened(), 1);
    // Two frames take the level clock from 950 to 1050 ms, past the moment the photo would have
    // timed out.
    runtime->StepFrames(2, kFrame);
    EXPECT_EQ(Opened(), 2) << "the food request at the photo's time-out";
    EXPECT_EQ(frog->balloon->GetSceneObject()->GetName(), "FoodBalloon(Clone)");
    runtime->StepFrames(10, kFrame);
    EXPECT_EQ(frog->GetTransform()->localPosition, glm::vec3(0, 0, 0)) << "walked back once";
    // Same game name as before, but minigamePlayed is empty now, so the pet ignores it.
    FinishPhotoGame(3);
    EXPECT_EQ(Opened(), 2) << "another game's end is not the pet's";
}

TEST_F(FroggyOfficeTest, ASkippedTutorialPutsTheFrogHomeAndStopsOnlyItsOwnMoves) {
    // An empty action list keeps the pet still, so the moves seen here come from the tutorial.
    FroggyOffice* frog = MakePet("Frog", {});
    engine::Transform* other = Point("Tray", {0, 0, 0});
    // This tween runs for 1 s, and the check below comes after 14 frames, 0.7 s, so it is still
    // active unless something stopped it.
    engine::TweenHandle closing = engine::Tweens::MoveTo(other, {10, 0, 0}, 1.0f);
    engine::SceneObject* tutorial = engine::SceneObject::Create("Tutorial");
    // The object is off while froggy is assigned, because switching it on is what starts the walk.
    tutorial->SetActive(false);
    tutorial->AddComponent<FrogTutorialMover>()->froggy = frog;
    tutorial->SetActive(true);
    // 0.2 s into a walk of 0.3 s, so the skip hits the frog between two points.
    runtime->StepFrames(4, kFrame);
    EXPECT_NE(frog->GetTransform()->GetPosition(), glm::vec3(0, 0, 0)) << "on its way to the corner";
    events().cinematicSkipped.Invoke();
    tutorial->SetActive(false);
    runtime->StepFrames(10, kFrame);
    EXPECT_EQ(frog->GetTransform()->localPosition, glm::vec3(0, 0, 0));
    EXPECT_TRUE(closing->IsActive()) << "another object's tween plays on";

    // Reset by hand before the second run, which is played to the end without a skip.
    tutorial->GetComponent<FrogTutorialMover>()->resetTrigger = false;
    tutorial->SetActive(true);
    runtime->StepFrames(12, kFrame);
    EXPECT_EQ(frog->GetTransform()->GetPosition(), glm::vec3(5, 0, 0));
    // No event is raised this time; switching the tutorial off is enough to send the frog home.
    tutorial->SetActive(false);
    runtime->StepFrames(12, kFrame);
    EXPECT_EQ(frog->GetTransform()->localPosition, glm::vec3(0, 0, 0)) << "walked back when switched off";
}

// A bought frog decoration of two levels, shop id "Frog", with its animator, sprite and pulse.
TEST_F(FroggyOfficeTest, TheFrogDecorationAppearsOnlyForItsOwnUpgradeOfTheLevelJustReached) {
    // The item is what the shop has just unlocked; appears says whether the decoration takes it,
    // and animatorOn is the animator's state after the show.
    struct Case {
        std::string id;  // of the pending item; none when empty
        int itemLevel;
        int decorationLevel;
        bool appears;
        bool animatorOn;
    };
    // The frog appears when the id is its own and the item level equals its current level above 0.
    // Another id, level 2 against 1, and level 0 against 0 all fail, and without an item the
    // animator ends up off.
    for (const Case& c :
         {Case{"Frog", 1, 1, true, true}, Case{"Lamp", 1, 1, false, true}, Case{"Frog", 2, 1, false, true},
          Case{"Frog", 0, 0, false, true}, Case{"", 0, 0, false, false}}) {
        const std::string label =
            c.id + " " + std::to_string(c.itemLevel) + "/" + std::to_string(c.decorationLevel);
        engine::SceneObject* object = engine::SceneObject::Create("FrogDecoration");
        // Kept off until the controller has its references, so that it does not start half wired.
        object->SetActive(false);
        auto* renderer = object->AddComponent<engine::SpriteRenderer>();
        auto* animator = object->AddComponent<engine::Animator>();
        auto* decoration = object->AddComponent<BuyableObject>();
        decoration->shopUpgradeId = "Frog";
        decoration->availableUpgrades.resize(2);
        decoration->currentUpgradeLevel = c.decorationLevel;
        decoration->notDisableImage = true;
        auto* controller = object->AddComponent<FrogAnimController>();
        controller->animator = animator;
        controller->buyableObject = decoration;
        controller->spriteRenderer = renderer;
        controller->particleAnchor = object->GetTransform();
        controller->pulse = object->AddComponent<Pulse>();
        object->SetActive(true);
        UpgradeInfo item;
        item.Id = c.id;
        item.Level = c.itemLevel;
        // The shop holds a pointer to this local item, so it is set back to null before the case
        // ends.
        Shop::JustUnlockedUpgradeForBuyable() = c.id.empty() ? nullptr : &item;
        int particles = 0;
        events().vfx.AddListener(KTN::Listener::Of([&particles](VFXPosition p) {
                                     if (p.particle == "minigameSuccessParticlesPool") ++particles;
                                 }),
                                 this);
        events().shoppingFinished.Invoke();
        // An item that is shown is taken from the shop, while one meant for something else stays
        // pending. Without an item the pointer is null either way, so nothing is checked.
        if (!c.id.empty()) {
            EXPECT_EQ(Shop::JustUnlockedUpgradeForBuyable() == nullptr, c.appears) << label;
        }
        // Straight after the event the appearing frog is still hidden; the sprite comes on during
        // the frames that follow.
        EXPECT_EQ(renderer->IsEnabled(), !c.appears) << label;
        // 21 frames are 1.05 s, long enough for the frog to show and for both particle events.
        runtime->StepFrames(21, kFrame);
        EXPECT_EQ(particles, c.appears ? 2 : 0) << label;
        EXPECT_TRUE(renderer->IsEnabled()) << label;
        EXPECT_EQ(animator->IsEnabled(), c.animatorOn) << label;
        Shop::JustUnlockedUpgradeForBuyable() = nullptr;
        // The particle listener refers to a local counter of this case and must not outlive it.
        KTN::GameEventSystem::UnregisterFromAllEvents(this);
        engine::Destroy(object);
        runtime->StepFrames(1, kFrame);
    }
}

}  // namespace
