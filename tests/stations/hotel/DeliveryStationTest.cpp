/*
 * Drives a delivery station through its whole cycle: a product button runs low, the station turns
 * busy and calls its guy, the guy asks to be served, and serving him refills the buttons and frees
 * the station. SetUp builds the shared parameters, service and buttons; the tests then create a
 * station and, where a guy is needed, pair one with it before raising an event. Stock events start
 * the product delivery and a vault event starts the money delivery. The tests read the outcome
 * from the busy flag, the button quantities, the sprites on the shared service and the recorded
 * restock events.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <typeindex>
#include <vector>

#include "../StationsFixture.h"
#include "characters/Character.h"
#include "characters/CustomerOrderStates.h"
#include "engine/Log.h"
#include "stations/DeliveryStation.h"
#include "stations/ProductButton.h"
#include "stations/Service.h"
#include "stations/ServiceBalloon.h"
#include "stations/bar/BarRestockers.h"
#include "stations/hotel/DeliveryGuy.h"
#include "stations/hotel/DeliveryManager.h"

namespace {

// A delivery station over three stocked buttons (summon at 2 or less, +5 a delivery), its treatment as
// the first service, and a guy paired with it through the manager.
class DeliveryStationTest : public StationsTest {
protected:
    void SetUp() override {
        StationsTest::SetUp();
        // The parameters are filled while this pointer still owns them, because the move into the
        // resources further down empties it. From then on the fixture works through the plain
        // pointer that Add returns.
        auto params = std::make_unique<DeliveryStationParameters>();
        params->SetName("Delivery");
        params->ProductIncreaseValue = 5;
        params->SummonDeliveryValue = 2;
        params->DeliveryGuyWaitingTime = 1000;
        auto treatment = std::make_unique<Treatment>();
        treatment->SetName("Parcel");
        service =
            static_cast<Treatment*>(runtime->GetResources().Add("Services/Parcel", std::move(treatment)));
        // This same service is later given to the guy as his fakeService, so a test can read from
        // one object what the summon put on display.
        params->services.push_back(service);
        kind = static_cast<DeliveryStationParameters*>(
            runtime->GetResources().Add("Stations/Delivery", std::move(params)));
        for (int i = 0; i < 3; ++i)
            buttons.push_back(MakeButton<ProductButton>("Shelf" + std::to_string(i), [](ProductButton& b) {
                b.hasStock = true;
                b.maxQuantity = 20;
            }));
        // A start of 4 lies above the summon limit of 2, so no button is low until a test lowers
        // it. Each button gets a sprite object of its own, which lets the tests tell by pointer
        // which buttons the service shows.
        for (ProductButton* button : buttons) {
            button->CurrentQuantity(4);
            button->GetSpriteRenderer()->sprite = static_cast<engine::Sprite*>(
                runtime->GetResources().Add("Sprites/" + button->name(), std::make_unique<engine::Sprite>()));
        }
        Record<ItemButtonEvent, ItemButton*>(events().restockItemButton, "restock",
                                             [](ItemButton* const& b) { return b->name(); });
    }
    void TearDown() override {
        // The bonus is reached through a static call that returns a reference, so a value set by
        // one test would carry over into the next. Putting it back to 0 keeps the plain refill at
        // 5.
        DeliveryStation::UpgradeModificator() = 0;
        StationsTest::TearDown();
    }

    // Builds the station with the shared parameters unless withKind is given. The buttons go in as
    // Shelf0, Shelf1, Shelf2, and the tests rely on that order for both the displayed sprites and
    // the restock events.
    DeliveryStation* MakeStation(bool money = false, DeliveryStationParameters* withKind = nullptr) {
        return MakeButton<DeliveryStation>("DeliveryDesk", [&](DeliveryStation& s) {
            s.parameters = withKind ? withKind : kind;
            s.moneyDelivery = money;
            for (ProductButton* button : buttons) s.productButtons.push_back(button);
        });
    }
    // A guy object paired with the station by the manager at the start of the shift.
    DeliveryGuy* PairGuy(DeliveryStation* station) {
        DeliveryManager* manager = DeliveryManager::Instance();
        // The entry starts with an empty place for the guy. By the time this helper returns, the
        // guy's deliveryStation is the station and the manager finds the station by the guy, so a
        // summon has someone to call.
        manager->delivery.push_back({nullptr, station});
        engine::SceneObject* object = engine::SceneObject::Create("DeliveryGuy");
        auto* character = object->AddComponent<Character>();
        character->rightHand =
            engine::SceneObject::Create("RightHand", object->GetTransform())->GetTransform();
        auto* guy = object->AddComponent<DeliveryGuy>();
        guy->fakeService = service;
        guy->SetupPosition(nullptr);
        return guy;
    }
    // Stores the new quantity before raising the event, so that listeners see the lowered stock.
    // Raised the other way round, the station would compare the old quantity with the limit.
    void Consume(ProductButton* button, int quantity) {
        button->CurrentQuantity(quantity);
        events().productButtonConsumed.Invoke(button);
    }

    // Neither this pointer nor the service below owns its object; both were handed to the
    // runtime's resources in SetUp.
    DeliveryStationParameters* kind = nullptr;
    Treatment* service = nullptr;
    std::vector<ProductButton*> buttons;
};

// Each case builds a new station and guy, consumes from one button and checks whether the station
// became busy.
TEST_F(DeliveryStationTest, ALowActiveButtonOfTheSetSummonsOnce) {
    struct Case {
        int quantity;
        bool active;
        bool inSet;
        bool summons;
    };
    // With a limit of 2, a quantity of 2 summons and 3 does not. A quantity of 0 on an inactive
    // button and 1 on a button outside the set are both low, yet neither summons.
    for (const Case& c : {Case{2, true, true, true}, Case{3, true, true, false}, Case{0, false, true, false},
                          Case{1, true, false, false}}) {
        SCOPED_TRACE(testing::Message() << c.quantity << " active " << c.active << " in set " << c.inSet);
        DeliveryStation* station = MakeStation();
        PairGuy(station);
        ProductButton* other = MakeButton<ProductButton>("Other", [](ProductButton& b) {
            b.hasStock = true;
            b.maxQuantity = 20;
        });
        ProductButton* consumed = c.inSet ? buttons[0] : other;
        // The active flag is applied to Shelf1, while active cases on the set consume from Shelf0.
        // The inactive case therefore has to switch the consumed button to Shelf1, or it would
        // test an active one.
        buttons[1]->GetSceneObject()->SetActive(c.active);
        if (!c.active) consumed = buttons[1];
        Consume(consumed, c.quantity);
        // In the last case Shelf1 is active again and still at 0 from the case before, yet the
        // station stays idle: the summon depends on the button that was consumed, not on a search
        // for low ones.
        EXPECT_EQ(station->busy, c.summons);
        // The buttons and the manager outlive a case, so Shelf1 is switched on again and the list
        // is emptied; otherwise the next guy could be paired through the entry of a destroyed
        // station.
        buttons[1]->GetSceneObject()->SetActive(true);
        engine::Destroy(station->GetSceneObject());
        engine::Destroy(other->GetSceneObject());
        DeliveryManager::Instance()->delivery.clear();
        runtime->StepFrames(1, 0.02f);
    }
}

TEST_F(DeliveryStationTest, TwoLowConsumptionsSummonOneDeliveryShowingTheActiveButtons) {
    DeliveryStation* station = MakeStation();
    PairGuy(station);
    // The inactive Shelf2 must be missing from the sprites below. Shelf1 does appear although it
    // still holds 4, so the list shows the active buttons of the set and not just the low ones.
    buttons[2]->GetSceneObject()->SetActive(false);
    Consume(buttons[0], 1);
    EXPECT_EQ(service->MultiSprites,
              (std::vector<engine::Sprite*>{buttons[0]->GetSprite(), buttons[1]->GetSprite()}));
    service->MultiSprites.clear();  // a second summon would fill the list again
    // Shelf1 drops to 0, which would summon on its own, but the station is already busy. The
    // cleared list staying empty shows that no second summon ran.
    Consume(buttons[1], 0);
    EXPECT_TRUE(station->busy);
    EXPECT_TRUE(service->MultiSprites.empty());
    EXPECT_EQ(service->BalloonSprite, buttons[0]->GetSprite());
}

TEST_F(DeliveryStationTest, ServingTheGuyRefillsEveryButtonOfTheSetAndFreesTheStation) {
    // With the bonus of 2 a delivery adds 5 + 2 = 7 to each button.
    DeliveryStation::UpgradeModificator() = 2;
    DeliveryStation* station = MakeStation();
    DeliveryGuy* guy = PairGuy(station);
    EXPECT_EQ(guy->deliveryStation.Get(), station);
    EXPECT_EQ(DeliveryManager::Instance()->GetStationByGuy(guy), station);
    EXPECT_EQ(guy->customerParameters.SmcType, CustomerParameters::CharacterSmcType::C);
    // Shelf2 is switched off to show that a served delivery refills inactive buttons too, unlike
    // AutoRestock, which skips them.
    buttons[2]->GetSceneObject()->SetActive(false);
    Consume(buttons[0], 1);
    ASSERT_TRUE(station->busy);
    // Called directly to stand for the end of the walk, so the order can be served without
    // stepping frames until he arrives.
    guy->AskForServe();
    EXPECT_TRUE(guy->ReadyToGiveItems);
    EXPECT_FALSE(guy->avilable);

    guy->ValidateCurrentOrder();
    EXPECT_FALSE(station->busy);
    EXPECT_FALSE(guy->ReadyToGiveItems);
    // Shelf0 goes from 1 to 8 and the other two from 4 to 11, all below the maximum of 20, so the
    // limit does not cut the sums.
    EXPECT_EQ(buttons[0]->CurrentQuantity(), 1 + 7);
    EXPECT_EQ(buttons[1]->CurrentQuantity(), 4 + 7);
    EXPECT_EQ(buttons[2]->CurrentQuantity(), 4 + 7);
    EXPECT_EQ(heard, (std::vector<std::string>{"restock Shelf0", "restock Shelf1", "restock Shelf2"}));
    // 45 frames of 0.02 s make 0.9 s and ten more make 1.1 s, so the guy has to become available
    // again between those two moments. The station itself was free at once.
    runtime->StepFrames(45, 0.02f);
    EXPECT_FALSE(guy->avilable);
    runtime->StepFrames(10, 0.02f);
    EXPECT_TRUE(guy->avilable);
}

TEST_F(DeliveryStationTest, TheGuyAsksAtTheEndOfHisWalkInsteadOfLeaving) {
    DeliveryStation* station = MakeStation();
    DeliveryGuy* guy = PairGuy(station);
    runtime->StepFrames(2, 0.02f);
    Consume(buttons[0], 1);
    // The station's arrival, then the walk's own end, in the order the move state calls them.
    guy->AskForServe();
    // The end of the walk arrives after he has begun to ask. It must not replace the asking state,
    // or he would go away with the delivery still open; the frames after it confirm that he is
    // alive and still ready.
    guy->OnActionFinished();
    EXPECT_EQ(guy->GetCurrentStateType(), std::type_index(typeid(AskForServiceState)));
    runtime->StepFrames(2, 0.02f);
    EXPECT_TRUE(engine::IsAlive(guy));
    EXPECT_TRUE(guy->ReadyToGiveItems);
}

TEST_F(DeliveryStationTest, TheLastCheckoutOfTheLevelSendsTheAskingGuyBack) {
    LevelScheduler* scheduler = RunLevelClock();
    const std::vector<CustomerParameters> none;
    scheduler->waitForAllClientExited = std::make_shared<LevelScheduler::WaitForAllClientExited>(&none);
    DeliveryStation* station = MakeStation();
    DeliveryGuy* guy = PairGuy(station);
    runtime->StepFrames(2, 0.02f);
    EXPECT_TRUE(guy->IsDummy);
    Consume(buttons[0], 0);
    guy->AskForServe();
    // With a count of 2 a checkout is not the last one and the guy keeps asking. With a count of 1
    // the next checkout ends his request.
    scheduler->waitForAllClientExited->normalClientCount = 2;
    events().customerCheckout.Invoke(nullptr);
    EXPECT_TRUE(guy->ReadyToGiveItems);
    scheduler->waitForAllClientExited->normalClientCount = 1;
    events().customerCheckout.Invoke(nullptr);
    EXPECT_FALSE(guy->ReadyToGiveItems);
    // The stock is still 0: sending him back cancels the delivery and does not complete it.
    EXPECT_EQ(buttons[0]->CurrentQuantity(), 0);
}

TEST_F(DeliveryStationTest, AutoRestockRefillsOnlyLowActiveButtonsWithoutTheShopBonus) {
    DeliveryStation::UpgradeModificator() = 2;
    DeliveryStation* station = MakeStation();
    buttons[0]->CurrentQuantity(2);
    buttons[1]->CurrentQuantity(0);
    buttons[1]->GetSceneObject()->SetActive(false);
    // Shelf0 goes from 2 to 7, not 9, because the bonus of 2 is left out. Shelf1 is at 0 but
    // inactive, and Shelf2 at 4 is above the limit, so both keep their stock.
    station->AutoRestock();
    EXPECT_EQ(buttons[0]->CurrentQuantity(), 7);
    EXPECT_EQ(buttons[1]->CurrentQuantity(), 0);
    EXPECT_EQ(buttons[2]->CurrentQuantity(), 4);
}

TEST_F(DeliveryStationTest, AMoneyDeliveryIsCalledByTheVaultAndATapOnTheBalloonOpensIt) {
    VaultRestocker* vault = MakeButton<VaultRestocker>("Vault");
    vault->canvas = engine::SceneObject::Create("VaultCanvas", vault->GetTransform());
    auto* money = static_cast<engine::Sprite*>(
        runtime->GetResources().Add("Sprites/Money", std::make_unique<engine::Sprite>()));
    DeliveryStation* station = MakeStation(true);
    station->vault = vault;
    station->moneySprite = money;
    DeliveryGuy* guy = PairGuy(station);
    EXPECT_TRUE(guy->IsMoneyDeliveryGuy);
    EXPECT_FALSE(station->busy);
    // This event takes the place of the consumed button. The set still holds its three product
    // buttons, yet the service shows just the money sprite.
    events().vaultNeedsRestock.Invoke();
    ASSERT_TRUE(station->busy);
    EXPECT_EQ(service->MultiSprites, std::vector<engine::Sprite*>{money});
    guy->AskForServe();
    int clicks = 0;
    // Counts the public balloon event. It has to stay at zero, because a tap on this guy's balloon
    // completes the delivery directly and is not announced as a customer's click.
    events().serviceBalloonClicked.AddListener(KTN::Listener::Of([&clicks](Customer*) { ++clicks; }), this);
    auto* balloon = engine::SceneObject::Create("Balloon")->AddComponent<ServiceBalloon>();
    balloon->Customer = guy;
    balloon->OnClicked();
    EXPECT_EQ(clicks, 0);
    EXPECT_FALSE(station->busy);
    EXPECT_FALSE(vault->canvas.Get()->ActiveSelf());
    // A money delivery leaves the product stock alone, so Shelf0 keeps its 4.
    EXPECT_EQ(buttons[0]->CurrentQuantity(), 4);
}

TEST_F(DeliveryStationTest, SceneErrorsAreReportedAndNothingBreaks) {
    // An object of the base parameter type, which the station must report when it is created
    // instead of using it as delivery parameters.
    auto* plain = static_cast<StationParameters*>(
        runtime->GetResources().Add("Stations/Plain", std::make_unique<StationParameters>()));
    {
        engine::LogCapture log;
        MakeButton<DeliveryStation>("Wrong", [&](DeliveryStation& s) { s.parameters = plain; });
        EXPECT_EQ(log.Count(engine::LogType::Error,
                            "Delivery Station Parameters should be assigned to delivery station!"),
                  1);
    }
    {
        // A new capture per block keeps the error counts of the two scenes apart.
        engine::LogCapture log;
        DeliveryStation* empty = MakeButton<DeliveryStation>("Empty", [&](DeliveryStation& s) {
            s.parameters = kind;
            s.moneyDelivery = true;
        });
        // The station has no buttons and the manager has no guy for it, so a single summon reports
        // two separate errors. It still ends up busy.
        empty->SummonDeliveryGuy();
        EXPECT_EQ(log.Count(engine::LogType::Error, "DeliveryStation Empty has no productButtons"), 1);
        EXPECT_EQ(log.Count(engine::LogType::Error, "DeliveryManager has no delivery guy for Empty"), 1);
        EXPECT_TRUE(empty->busy);
    }
}

}  // namespace
