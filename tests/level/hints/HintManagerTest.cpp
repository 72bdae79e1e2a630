/*
 * Checks when the hint arrow appears, which button it points at and how it is placed. Emptied
 * shelves, tutorial requests and selected customers register hints through the game's own calls
 * and events, and the manager polls them as frames run; restock and customer hints also wait out a
 * delay on the level clock. Each test moves time with At, which sets the clock and runs one frame,
 * and reads the outcome through Arrow.
 */
#include <gtest/gtest.h>

#include <glm/glm.hpp>
#include <string>
#include <vector>

#include "../../stations/StationsFixture.h"
#include "characters/AnchorPoint.h"
#include "characters/Character.h"
#include "characters/Customer.h"
#include "characters/CustomerOrderStates.h"
#include "characters/CustomerParameters.h"
#include "engine/Log.h"
#include "engine/SpriteRenderer.h"
#include "engine/Transform.h"
#include "level/LevelScheduler.h"
#include "level/hints/HintManager.h"
#include "stations/ProductButton.h"
#include "stations/RestockButton.h"
#include "stations/Service.h"
#include "stations/Station.h"
#include "stations/StationParameters.h"
#include "story/cinematics/InGameCinematicSceneLoader.h"

namespace {

constexpr float kFrame = 0.05f;

// A hint arrow with one picture, a shelf of one cup and the crate that refills it and a second shelf;
// the level clock is set by hand and the shift has started.
class HintManagerTest : public StationsTest {
protected:
    void SetUp() override {
        StationsTest::SetUp();
        engine::SceneObject* arrow = engine::SceneObject::Create("Hints");
        // Kept inactive while it is put together, so that the sprite is already in spriteRenderers
        // when the manager becomes active.
        arrow->SetActive(false);
        hints = arrow->AddComponent<HintManager>();
        sprite = arrow->AddComponent<engine::SpriteRenderer>();
        hints->spriteRenderers.emplace_back(sprite);
        arrow->SetActive(true);
        cup = Shelf("Cups");
        saucer = Shelf("Saucers");
        crate = MakeButton<RestockButton>("Crate", [&](RestockButton& b) {
            // One crate serves both shelves, so a single refill can settle the hints of both.
            b.restock.itemButtons = {cup, saucer};
            b.restock.quantity = 1;
        });
        PointAt(*crate, {1.0f, 2.0f, 3.0f}, {0.0f, -1.0f});
        events().startOfShift.Invoke(nullptr);
        At(0);
    }
    ProductButton* Shelf(const std::string& name) {
        return MakeButton<ProductButton>(name, [&](ProductButton& b) {
            b.hasStock = true;
            // With one item in stock, a single ConsumeItem empties the shelf. To empty it again a
            // test must first put the item back with CurrentQuantity(1).
            b.initialQuantity = 1;
            b.maxQuantity = 1;
            b.loot.product = tea();
        });
    }
    static void PointAt(GameButton& button, glm::vec3 world, glm::vec2 direction) {
        AnchorPoint point;
        point.ScreenDirection(direction);
        button.hintPoint.Add(&button, point, "hintPoint");
        // Set on the entry the button holds, not on the local point, so it has to follow the Add.
        // First is the new entry only while the button has no other hint point.
        button.hintPoint.First()->WorldPosition(world);
    }
    void At(int levelMs) {
        // The clock is written before the step so that the frame polls the hints at the new time.
        LevelScheduler::levelTime(levelMs);
        runtime->Step(kFrame);
    }
    // The button the arrow shows at, or "" while it is hidden.
    std::string Arrow() const {
        // The manager's flag and the renderer must both say so before the arrow counts as shown.
        if (!hints->showingHint || !sprite->IsEnabled()) return "";
        return hints->currentHint ? hints->currentHint->GetGameButtonHint()->name() : "forced";
    }
    GameButton* Tutorial(const std::string& name) {
        GameButton* button = MakeButton<ProductButton>(name);
        PointAt(*button, {5.0f, 0.0f, 0.0f}, {1.0f, 0.0f});
        events().tutorialStarted.Invoke();
        events().tutorialHintRequested.Invoke(button);
        return button;
    }

    HintManager* hints = nullptr;
    engine::SpriteRenderer* sprite = nullptr;
    ProductButton* cup = nullptr;
    ProductButton* saucer = nullptr;
    RestockButton* crate = nullptr;
};

TEST_F(HintManagerTest, AnEmptyShelfPointsAtItsCrateAfterTheDelayTowardsTheCamera) {
    // Emptied at 0, so the hint is due at 4000 and must still be absent one millisecond earlier.
    cup->ConsumeItem();
    At(3999);
    EXPECT_EQ(Arrow(), "");
    At(4000);
    ASSERT_EQ(Arrow(), "Crate");
    const glm::vec3 position = hints->GetTransform()->GetPosition();
    EXPECT_FLOAT_EQ(position.x, 1.0f);
    EXPECT_FLOAT_EQ(position.y, 2.0f);
    EXPECT_FLOAT_EQ(position.z, -3.0f) << "six units towards the camera";
    const glm::vec3 up = hints->GetTransform()->Up();
    EXPECT_NEAR(up.y, 1.0f, 1e-5f) << "a downward direction keeps the arrow upright";

    EXPECT_FALSE(hints->restockHint()->AbleToShowHint()) << "a showing hint does not request again";
    // No frame is stepped after this, so the refill itself hides the arrow rather than the next
    // poll.
    crate->restock.Execute();
    EXPECT_EQ(Arrow(), "") << "the refill settles the only entry";
}

TEST_F(HintManagerTest, RefillingAnyItemOfTheCrateBeforeTheDelayShowsNothing) {
    cup->ConsumeItem();
    At(1000);
    // The two shelves would be due at 4000 and 5000. The one refill clears both entries, and 9000
    // is past either time.
    saucer->ConsumeItem();
    crate->restock.Execute();
    EXPECT_TRUE(hints->restockHint()->futureHints.empty());
    At(9000);
    EXPECT_EQ(Arrow(), "");
}

// The priorities are left as created for the first half, where they are equal. Later the tutorial
// hint gets 50 and then 150, one below and one above the restock hint, whose own priority stays
// the same throughout.
TEST_F(HintManagerTest, EqualPrioritiesGoToThePolledFirstAndOnlyAHigherOneTakesTheArrow) {
    cup->ConsumeItem();
    GameButton* start = Tutorial("Start");
    At(4000);
    EXPECT_EQ(Arrow(), "Start") << "the tutorial hint is polled before the restock hint";
    const glm::vec3 up = hints->GetTransform()->Up();
    EXPECT_NEAR(up.x, -1.0f, 1e-5f) << "the up axis is opposite the screen direction";

    At(4100);
    EXPECT_EQ(Arrow(), "Start") << "the restock hint's equal priority leaves the arrow";
    events().tutorialHintCloseRequest.Invoke();
    At(4200);
    EXPECT_EQ(Arrow(), "Crate");
    hints->tutorialHint()->_priority = 50;
    // Requested again because the close request above ended the first one.
    events().tutorialHintRequested.Invoke(start);
    At(4300);
    EXPECT_EQ(Arrow(), "Crate") << "a lower priority waits";
    // Changed after the request was made and still decisive in the next frame, so a priority is
    // compared when the hints are polled, not fixed at the request.
    hints->tutorialHint()->_priority = 150;
    At(4400);
    EXPECT_EQ(Arrow(), "Start") << "a higher priority takes the arrow at once";
}

TEST_F(HintManagerTest, NothingIsPolledFromTheLevelsEndToTheNextShift) {
    cup->ConsumeItem();
    At(4000);
    ASSERT_EQ(Arrow(), "Crate");
    events().levelFinished.Invoke();
    EXPECT_EQ(Arrow(), "");
    EXPECT_FALSE(sprite->IsEnabled());
    // Emptying the shelf again after the level's end must not start a hint, even with the clock
    // 5000 further on.
    cup->CurrentQuantity(1);
    cup->ConsumeItem();
    At(9000);
    EXPECT_EQ(Arrow(), "");
    events().startOfShift.Invoke(nullptr);
    cup->CurrentQuantity(1);
    // The clock stands at 9000 here, so the delay of 4000 ends at 13000.
    cup->ConsumeItem();
    At(13000);
    EXPECT_EQ(Arrow(), "Crate");
}

TEST_F(HintManagerTest, SetUpFaultsAreErrorLinesOnceAndTheArrowStaysHidden) {
    // Has to exist before the faults below so that it catches their lines.
    engine::LogCapture log;
    // Not among the crate's itemButtons, so no crate can refill it.
    ProductButton* orphan = Shelf("Orphan");
    orphan->ConsumeItem();
    orphan->CurrentQuantity(1);
    // Emptied a second time to repeat the fault; the error must still be logged once.
    orphan->ConsumeItem();
    EXPECT_EQ(log.Count(engine::LogType::Error, "No RestockButton able to restock ItemButton 'Orphan'"), 1);
    EXPECT_EQ(orphan->CurrentQuantity(), 0) << "the consumption completes";

    events().tutorialStarted.Invoke();
    // Made without PointAt, so the arrow has nowhere to go. Two frames follow, to show that the
    // error is not repeated and the request is dropped.
    events().tutorialHintRequested.Invoke(MakeButton<ProductButton>("NoPoint"));
    At(100);
    At(200);
    EXPECT_EQ(Arrow(), "");
    EXPECT_EQ(log.Count(engine::LogType::Error, "'NoPoint' has no point in hintPoint"), 1);
    EXPECT_TRUE(hints->hintRequests.empty());
}

TEST_F(HintManagerTest, ADisableAndEnableRegistersEachHintOnce) {
    hints->SetEnabled(false);
    hints->SetEnabled(true);
    ASSERT_EQ(hints->gameHints.size(), 3u);
    cup->ConsumeItem();
    // A hint that listened twice would enter this one shelf twice.
    EXPECT_EQ(hints->restockHint()->futureHints.size(), 1u);
    At(4000);
    EXPECT_EQ(Arrow(), "Crate");
}

TEST_F(HintManagerTest, ASelectedCustomerAskingForAStationGetsTheArrowOnAFreeOneAfterTheDelay) {
    // The station and the customer hold plain pointers to these records and to the one below, so
    // the test owns them for its whole length.
    auto desk = std::make_unique<StationParameters>();
    auto massage = std::make_unique<Treatment>();
    // The station offers the very treatment that the order names, which makes it a match for the
    // guest.
    desk->services = {massage.get()};
    Station* station = MakeButton<Station>("Desk", [&](Station& s) { s.parameters = desk.get(); });
    PointAt(*station, {0.0f, 0.0f, 0.0f}, {0.0f, -1.0f});
    engine::SceneObject* object = engine::SceneObject::Create("Guest");
    object->AddComponent<Character>();
    auto* guest = object->AddComponent<Customer>();
    CustomerParameters record;
    record.orderList = {CustomerParameters::Order(desk.get(), massage.get())};
    guest->parameters = &record;
    // The parameters are assigned first, and the guest is put straight into the asking state
    // afterwards, so no earlier part of a visit has to be played.
    guest->LinkParameters();
    guest->ChangeState(std::make_shared<AskForStationParam>(record.orderList[0]));
    ASSERT_TRUE(guest->IsAskingForStation());

    At(1000);
    events().customerSelected.Invoke(guest);
    At(3000);
    // The delay runs from the first selection at 1000 and ends at 5000; counted anew from here it
    // would end at 7000.
    events().customerSelected.Invoke(guest);
    At(4999);
    EXPECT_EQ(Arrow(), "");
    At(5000);
    EXPECT_EQ(Arrow(), "Desk") << "selecting the same customer again keeps the delay";
    events().customerDeselected.Invoke(guest);
    EXPECT_EQ(Arrow(), "");
    // Far past any delay that could still be running, to show that the deselected customer's hint
    // does not return.
    At(9000);
    EXPECT_EQ(Arrow(), "");
}

TEST_F(HintManagerTest, AnInLevelCinematicPauseKeepsTheHintsListeningUntilTheManagerGoes) {
    auto* loader = engine::SceneObject::Create("Loader")->AddComponent<InGameCinematicSceneLoader>();
    loader->Pause = true;
    // Disabling the manager while the cinematic pauses the level must not unsubscribe its hints.
    hints->SetEnabled(false);
    cup->ConsumeItem();
    EXPECT_EQ(hints->restockHint()->futureHints.size(), 1u) << "still listening while paused";
    // The hints are still subscribed at this point, so enabling must not subscribe them again; a
    // second subscription would make the count below 3 instead of 2.
    hints->SetEnabled(true);
    saucer->ConsumeItem();
    EXPECT_EQ(hints->restockHint()->futureHints.size(), 2u) << "registered once";
    engine::Destroy(hints->GetSceneObject());
    runtime->Step(kFrame);
    // The cup was emptied above and needs its item back, or the next ConsumeItem would not empty
    // it anew.
    cup->CurrentQuantity(1);
    cup->ConsumeItem();  // no hint is left to hear it
}

}  // namespace
