/*
 * Drives customers that ask for a station or a service through their states, with events in place
 * of real input. Asking builds a customer with an order and puts it in a state; TapBalloon and
 * TapStation then raise the events that select it and send it on. The service tests add a counter,
 * products, a minigame and a hero, and raise the start and end of work by hand. Routines advance
 * through StepFrames while the state machine is updated directly, so a state that waits for a
 * routine needs both, in that order.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "CustomersFixture.h"
#include "app/data/LevelBalancing.h"
#include "app/effects/SimpleInstancedMaterialControl.h"
#include "characters/CustomerMood.h"
#include "characters/CustomerOrderStates.h"
#include "characters/CustomerParameters.h"
#include "characters/Hero.h"
#include "characters/MoveToParam.h"
#include "characters/MoveToState.h"
#include "engine/Graphic.h"
#include "engine/Log.h"
#include "engine/SceneObject.h"
#include "engine/Sprite.h"
#include "framework/EventHolder.h"
#include "framework/GameEventSystem.h"
#include "framework/Listener.h"
#include "level/LevelComposition.h"
#include "minigames/core/MiniGame.h"
#include "stations/Inventory.h"
#include "stations/Product.h"
#include "stations/Service.h"
#include "stations/Station.h"
#include "stations/StationBalloon.h"
#include "stations/StationParameters.h"

namespace {

// Two station kinds (desk and lounge, as asset-named kinds), stations with a material control to see their
// error blinks, and customers with a mood that ask for a kind from where they stand.
class RequestTest : public CustomersTest {
protected:
    void SetUp() override {
        CustomersTest::SetUp();
        quiet =
            std::make_unique<engine::LogCapture>();  // walks have no floor here: their errors are expected
        desk = Kind("Desk");
        lounge = Kind("Lounge");
        // Listeners are registered with this fixture as their owner, so the one unregister call in
        // TearDown removes them before the runtime they belong to is taken down.
        auto context = KTN::GameEventSystem::Context(this);
        KTN::EventHolder& events = context;
        events.quickAssign.AddListener(
            KTN::Listener::Of([this](Customer* c) { quickAssigned.push_back(c); }));
    }
    void TearDown() override {
        KTN::GameEventSystem::UnregisterFromAllEvents(this);
        quiet.reset();
        CustomersTest::TearDown();
    }
    // The resources own the new parameters; the pointer is borrowed. The name matters beyond the
    // lookup, since kinds at different paths that end in the same name can stand for one kind.
    StationParameters* Kind(const std::string& name) {
        return static_cast<StationParameters*>(
            runtime->GetResources().Add("Stations/" + name, std::make_unique<StationParameters>()));
    }
    Station* MakeStation(const std::string& name, StationParameters* kind, int upgradeLevel = 0) {
        engine::SceneObject* object = engine::SceneObject::Create(name);
        auto* control = object->AddComponent<SimpleInstancedMaterialControl>();
        auto* station = object->AddComponent<Station>();
        station->parameters = kind;
        station->materialControler = control;
        station->CurrentUpgradeLevel(upgradeLevel);
        return station;
    }
    static bool Blinked(Station* station) {
        const auto& requests = station->materialControler->requests;
        return std::find(requests.begin(), requests.end(), "ErrorBlink") != requests.end();
    }
    // A customer standing at `at` (occupying it, or nowhere) that asks for a station of `kind`.
    Customer* Asking(const std::string& name, Station* at, StationParameters* kind, bool clickable = true,
                     bool automatic = false) {
        // The order of the setup counts: mood, order and clickable flag are in place before the
        // state is entered, and the station is reserved before the arrival is reported, so the
        // customer already stands there when it begins to ask.
        Customer* customer = MakeCustomer(name);
        auto* mood = customer->GetSceneObject()->AddComponent<CustomerMood>();
        customer->mood = mood;
        mood->InitWithHeartsAndCustomer(2, 3, customer);
        auto record = std::make_unique<CustomerParameters>();
        record->orderList = {CustomerParameters::Order(kind, nullptr)};
        customer->parameters = record.get();
        // The customer holds a plain pointer, so the fixture keeps the record alive for the whole
        // test. Moving the unique_ptr, or growing the vector, leaves the record's address
        // unchanged.
        records.push_back(std::move(record));
        if (at != nullptr) {
            at->ReserveStation(customer);
            at->CustomerHasArrived(customer);
        }
        customer->Clickable = clickable;
        const CustomerParameters::Order order = customer->parameters->orderList[0];
        if (automatic)
            customer->ChangeState(std::make_shared<AutomaticAssignStationParam>(order));
        else
            customer->ChangeState(std::make_shared<AskForStationParam>(order));
        return customer;
    }
    static void TapBalloon(Customer* customer) {
        KTN::GameEventSystem::Events().stationBalloonClicked.Invoke(customer);
    }
    static void TapStation(Station* station) {
        KTN::GameEventSystem::Events().stationClicked.Invoke(station);
    }
    static bool Walking(Customer* customer) { return customer->GetCurrentStateType() == typeid(MoveToState); }
    static AskForStationState* AskState(Customer* customer) {
        return dynamic_cast<AskForStationState*>(customer->_machine->currentState());
    }

    StationParameters* desk = nullptr;
    StationParameters* lounge = nullptr;
    std::vector<std::unique_ptr<CustomerParameters>> records;
    std::vector<Customer*> quickAssigned;
    std::unique_ptr<engine::LogCapture> quiet;
};

}  // namespace

TEST_F(RequestTest, OnlyACustomerSentToAWorkStationCanBeSelected) {
    Station* waiting = MakeStation("QueueSpot", desk);
    Station* work = MakeStation("Desk", desk);
    // Both stations are of the same kind; the clickable flag is what tells the two customers
    // apart.
    Customer* queued = Asking("Queued", waiting, lounge, /*clickable*/ false);
    Customer* served = Asking("Served", work, lounge, /*clickable*/ true);
    TapBalloon(queued);
    EXPECT_FALSE(queued->handUp);
    TapBalloon(served);
    EXPECT_TRUE(served->handUp);
    // A tap on its own station selects too; a tap on another customer's balloon deselects.
    TapBalloon(queued);
    EXPECT_FALSE(served->handUp);
    TapStation(work);
    EXPECT_TRUE(served->handUp);
}

TEST_F(RequestTest, SelectedCustomerTappedOnAFreeStationGoesThereOnlyWhenOfTheAskedKind) {
    Station* desk1 = MakeStation("Desk1", desk);
    Station* sofa = MakeStation("Sofa", lounge);
    Station* armchair = MakeStation("Armchair", lounge);
    Customer* customer = Asking("Guest", desk1, lounge);

    // Not selected: a station tap does nothing.
    TapStation(sofa);
    EXPECT_FALSE(Walking(customer));
    EXPECT_FALSE(Blinked(sofa));

    TapBalloon(customer);
    TapStation(armchair);
    EXPECT_TRUE(Walking(customer));
    EXPECT_FALSE(customer->handUp);
    // Station and reservation change as soon as the walk starts, not on arrival, so the armchair
    // is taken while the customer is still on its way.
    EXPECT_EQ(customer->currentStation(), armchair);
    EXPECT_EQ(armchair->customerReservation.Get(), customer);
    EXPECT_FALSE(desk1->IsOccupied());  // the old station was freed
    // The order's state at the new station is queued behind the walk.
    ASSERT_EQ(customer->StateQueueCount(), 1);
    EXPECT_EQ(customer->_stateQueue.front()->stateType, typeid(AskForServiceState));
    EXPECT_EQ(customer->mood->GetState(), CustomerMood::State::Frozen);
}

// A free station of another kind is refused: it blinks and the selection is dropped, so the
// customer has to be selected again for another try. Meanwhile it stays where it is.
TEST_F(RequestTest, WrongKindTapBlinksTheStation) {
    Station* desk1 = MakeStation("Desk1", desk);
    Station* desk2 = MakeStation("Desk2", desk);
    Customer* customer = Asking("Guest", desk1, lounge);
    TapBalloon(customer);
    TapStation(desk2);
    EXPECT_FALSE(customer->handUp);
    EXPECT_TRUE(Blinked(desk2));
    EXPECT_FALSE(Walking(customer));
}

// Neither station is free, so a plain assignment is impossible. As each customer wants the kind
// the other one occupies, one tap moves both, and the reservations are exchanged at once, before
// either arrives.
TEST_F(RequestTest, CustomersAskingForEachOthersStationsSwapOnATap) {
    Station* deskStation = MakeStation("Desk", desk);
    Station* sofa = MakeStation("Sofa", lounge);
    Customer* atDesk = Asking("AtDesk", deskStation, lounge);
    Customer* onSofa = Asking("OnSofa", sofa, desk);
    TapBalloon(atDesk);
    TapStation(sofa);
    EXPECT_TRUE(Walking(atDesk));
    EXPECT_TRUE(Walking(onSofa));
    EXPECT_EQ(atDesk->currentStation(), sofa);
    EXPECT_EQ(onSofa->currentStation(), deskStation);
    EXPECT_EQ(sofa->customerReservation.Get(), atDesk);
    EXPECT_EQ(deskStation->customerReservation.Get(), onSofa);
    EXPECT_FALSE(Blinked(sofa));
}

// AtDesk would gain from the swap, but OnSofa wants a bar and would get a desk, so the swap is
// refused as a whole.
TEST_F(RequestTest, SwapWhereOnlyOneSideMatchesChangesNothing) {
    StationParameters* bar = Kind("Bar");
    Station* deskStation = MakeStation("Desk", desk);
    Station* sofa = MakeStation("Sofa", lounge);
    Customer* atDesk = Asking("AtDesk", deskStation, lounge);
    Customer* onSofa = Asking("OnSofa", sofa, bar);  // wants neither station
    // Called directly first: a refusal must leave both customers as they were, so the taps after
    // it start from the same situation.
    EXPECT_FALSE(Customer::TryToSwapCustomersStations(atDesk, onSofa));
    TapBalloon(atDesk);
    TapStation(sofa);
    EXPECT_FALSE(Walking(atDesk));
    EXPECT_FALSE(Walking(onSofa));
    EXPECT_EQ(atDesk->currentStation(), deskStation);
    EXPECT_EQ(sofa->occupant.Get(), onSofa);
    // The sofa is of the asked kind and blinks all the same, because it is occupied and no swap is
    // possible.
    EXPECT_TRUE(Blinked(sofa));
}

// timeInState is in milliseconds, so the window is ten seconds with its end excluded: 9999 still
// raises the event, 10000 does not.
TEST_F(RequestTest, QuickAssignOnlyWithinItsWindowAndNeverForAnAutomaticAssignment) {
    struct Case {
        float timeInState;
        bool raised;
    };
    for (const Case& c : {Case{0.0f, true}, Case{9999.0f, true}, Case{10000.0f, false}}) {
        quickAssigned.clear();
        Station* target = MakeStation("Sofa", lounge);
        Customer* customer = Asking("Guest", nullptr, lounge);
        AskState(customer)->timeInState = c.timeInState;
        AskState(customer)->GoToStation(target);
        EXPECT_EQ(quickAssigned.size(), c.raised ? 1u : 0u) << c.timeInState;
    }
    quickAssigned.clear();
    MakeStation("Sofa", lounge);
    Customer* automatic = Asking("Auto", nullptr, lounge, true, /*automatic*/ true);
    // 60 steps of 0.02 s are 1.2 s, more than the 1 s routine. The update comes after them because
    // a state is not updated while its routine runs.
    runtime->StepFrames(60, 0.02f);  // past the phone routine
    automatic->_machine->update(0.02f);
    EXPECT_TRUE(Walking(automatic));
    EXPECT_TRUE(quickAssigned.empty());
}

// High has level 2 but is occupied, which leaves Middle at 1 and Low at 0. Low was created first,
// so taking merely the first free station would fail here.
TEST_F(RequestTest, AutomaticAssignmentTakesTheFreeStationOfTheHighestUpgradeLevel) {
    Station* low = MakeStation("Low", lounge, 0);
    Station* high = MakeStation("High", lounge, 2);
    Station* middle = MakeStation("Middle", lounge, 1);
    Customer* blocker = Asking("Blocker", high, desk);
    Customer* customer = Asking("Auto", nullptr, lounge, true, /*automatic*/ true);
    // Not selectable, and nothing happens while its 1 s phone routine runs.
    TapBalloon(customer);
    EXPECT_FALSE(customer->handUp);
    // 45 steps of 0.02 s make 0.9 s, just short of the routine's end; the 10 steps further down
    // bring it to 1.1 s.
    runtime->StepFrames(45, 0.02f);
    customer->_machine->update(0.02f);
    EXPECT_FALSE(Walking(customer));
    runtime->StepFrames(10, 0.02f);
    customer->_machine->update(0.02f);
    EXPECT_EQ(customer->currentStation(), middle);
    EXPECT_EQ(middle->customerReservation.Get(), customer);
    EXPECT_FALSE(low->IsReserved());
    EXPECT_EQ(high->occupant.Get(), blocker);
}

// The station balloon follows the best station of the asked kind: an upgraded station's kind of the same
// name may have its own picture.
TEST_F(RequestTest, TheStationBalloonShowsThePictureOfTheBestStationOfTheKind) {
    // Another object at another path, with the same last name. The customer's order holds lounge
    // and yet the suite is accepted for it, so kinds are not matched by pointer.
    StationParameters* upgradedLounge = Kind("Upgraded/Lounge");
    auto* plain = static_cast<engine::Sprite*>(
        runtime->GetResources().Add("Sprites/Sofa", std::make_unique<engine::Sprite>()));
    auto* upgraded = static_cast<engine::Sprite*>(
        runtime->GetResources().Add("Sprites/Suite", std::make_unique<engine::Sprite>()));
    lounge->balloonSprite = plain;
    upgradedLounge->balloonSprite = upgraded;
    Station* sofa = MakeStation("Sofa", lounge, 0);
    Station* suite = MakeStation("Suite", upgradedLounge, 1);
    Customer* customer = Asking("Guest", MakeStation("Desk", desk), lounge);
    ASSERT_EQ(AskState(customer)->currentStationAsked.Get(), suite);
    auto* balloon = engine::SceneObject::Create("Balloon")->AddComponent<StationBalloon>();
    balloon->stationImage = balloon->GetSceneObject()->AddComponent<engine::Image>();
    customer->CurrentStationBalloon = balloon;
    customer->GetCharacter()->SetBalloon(balloon);
    runtime->StepFrames(60, 0.02f);  // past the phone routine

    // A reservation by someone else takes the suite out of the choice; the next update falls back
    // to the sofa and changes the picture with it.
    suite->ReserveStation(MakeCustomer("Other"));
    customer->_machine->update(0.02f);
    EXPECT_EQ(AskState(customer)->currentStationAsked.Get(), sofa);
    EXPECT_EQ(balloon->stationImage->sprite, plain);
    // Once free, the suite at level 1 beats the sofa at level 0 again: the best station is looked
    // up anew while the customer asks, not fixed at the start.
    suite->FreeStation();
    customer->_machine->update(0.02f);
    EXPECT_EQ(AskState(customer)->currentStationAsked.Get(), suite);
    EXPECT_EQ(balloon->stationImage->sprite, upgraded);
}

namespace {

// A bar counter whose service asks for two drinks, a dartboard whose service starts a minigame, and the
// hero with a tray of three.
class ServiceRequestTest : public RequestTest {
protected:
    void SetUp() override {
        RequestTest::SetUp();
        cola = Asset<Product>("Products/Cola");
        juice = Asset<Product>("Products/Juice");
        drinks = Asset<ProductRequest>("Services/Drinks");
        drinks->products = {cola, juice};
        // In milliseconds, as it is measured against timeInState, so two seconds.
        drinks->quickServiceTime = 2000;
        darts = Asset<MiniGame>("MiniGames/Darts");
        dartsService = Asset<HeroService>("Services/Darts");
        dartsService->resultGame.gameTemplate = darts;
        bar = Kind("Bar");
        bar->services = {drinks, dartsService};
        counter = MakeStation("Counter", bar);

        engine::SceneObject* heroObject = engine::SceneObject::Create("Hero");
        heroObject->AddComponent<Character>();
        hero = heroObject->AddComponent<Hero>();
        // The tray size must be set before OnLevelLoaded hands the composition to the hero.
        // Balancing and composition are members, so the pointers to them stay good for the whole
        // test.
        balancing.traySize = 3;
        composition.balancing = &balancing;
        hero->OnLevelLoaded(&composition);

        // Same owner as in RequestTest, whose TearDown therefore removes these listeners too; this
        // fixture needs none of its own.
        auto context = KTN::GameEventSystem::Context(this);
        KTN::EventHolder& events = context;
        events.inventoryProductConsumed.AddListener(
            KTN::Listener::Of([this](Product* p) { consumed.push_back(p); }));
        events.customerFinishedWork.AddListener(KTN::Listener::Of([this](Customer*) { ++finished; }));
        events.quickService.AddListener(KTN::Listener::Of([this](Customer*) { ++quick; }));
        events.OnCustomerRageQuit.AddListener(KTN::Listener::Of([this](Customer*) { ++rageQuits; }));
    }
    // Adds a default-made asset under the path; the resources keep it and the caller borrows it.
    // The cast holds because the object was just made as a T.
    template <class T>
    T* Asset(const std::string& path) {
        return static_cast<T*>(runtime->GetResources().Add(path, std::make_unique<T>()));
    }
    // A customer at the counter asking for the service there.
    Customer* AskingFor(Service* service) {
        // Asking leaves the customer in the state that asks for a station; the change after it
        // replaces that with the service request at once, so no walk is needed.
        Customer* customer = Asking("Guest", counter, bar);
        customer->ChangeState(std::make_shared<AskForServiceParam>(CustomerParameters::Order(bar, service)));
        return customer;
    }
    AskForServiceState* ServiceState(Customer* customer) {
        return dynamic_cast<AskForServiceState*>(customer->_machine->currentState());
    }
    void WorkStarts() { KTN::GameEventSystem::Events().workStarting.Invoke(counter); }
    void WorkEnds() { KTN::GameEventSystem::Events().workFinished.Invoke(counter); }

    Product* cola = nullptr;
    Product* juice = nullptr;
    ProductRequest* drinks = nullptr;
    MiniGame* darts = nullptr;
    HeroService* dartsService = nullptr;
    StationParameters* bar = nullptr;
    Station* counter = nullptr;
    Hero* hero = nullptr;
    LevelBalancing balancing;
    LevelComposition composition;
    std::vector<Product*> consumed;
    int finished = 0;
    int quick = 0;
    int rageQuits = 0;
};

}  // namespace

// Products pass through two lists. When the work starts, cola moves from needToGiveProducts to
// productsGivenOnInteraction; when it ends, cola is consumed and that second list is emptied.
// Juice stays open, so the customer neither finishes nor leaves its state.
TEST_F(ServiceRequestTest, APartialHandOverIsConsumedAtTheEndOfTheWorkAndTheRestIsStillAsked) {
    Customer* customer = AskingFor(drinks);
    AskForServiceState* state = ServiceState(customer);
    ASSERT_NE(state, nullptr);
    EXPECT_EQ(state->serviceAsked, drinks);
    Carry(hero, cola);
    WorkStarts();
    EXPECT_EQ(state->needToGiveProducts, (std::vector<Product*>{juice}));
    EXPECT_EQ(state->productsGivenOnInteraction, (std::vector<Product*>{cola}));
    WorkEnds();
    EXPECT_EQ(consumed, (std::vector<Product*>{cola}));
    EXPECT_TRUE(state->productsGivenOnInteraction.empty());
    EXPECT_EQ(finished, 0);
    EXPECT_EQ(customer->GetCurrentStateType(), typeid(AskForServiceState));
    // Work elsewhere or with nothing asked for on the tray changes nothing.
    KTN::GameEventSystem::Events().workStarting.Invoke(MakeStation("Other", bar));
    // Juice is what is still wanted and the tray has none, so a second start of work at the right
    // station moves nothing.
    WorkStarts();
    EXPECT_EQ(state->needToGiveProducts, (std::vector<Product*>{juice}));
}

// The limit of 2000 is excluded: 1999 still counts as quick and adds one full heart, 2000 adds
// none. The mood is frozen either way.
TEST_F(ServiceRequestTest, QuickServiceOnlyWhenTheHeroStartsWithinItsTime) {
    struct Case {
        float timeInState;
        int quick;
    };
    for (const Case& c : {Case{0.0f, 1}, Case{1999.0f, 1}, Case{2000.0f, 0}}) {
        quick = 0;
        // The rounds share one hero, so reservations left on the tray are dropped before the next
        // customer is served.
        hero->GetInventory()->CancelAllReservations();
        Customer* customer = AskingFor(drinks);
        AskForServiceState* state = ServiceState(customer);
        state->needToGiveProducts.clear();
        // Cut down to cola alone, so that a single carried product completes the order.
        state->needToGiveProducts = {cola};
        Carry(hero, cola);
        state->timeInState = c.timeInState;
        const int hearts = customer->mood->GetNumberOfFullHearts();
        WorkStarts();
        EXPECT_EQ(quick, c.quick) << c.timeInState;
        EXPECT_EQ(customer->mood->GetNumberOfFullHearts(), hearts + c.quick) << c.timeInState;
        EXPECT_EQ(customer->mood->GetState(), CustomerMood::State::Frozen);
        // The end of the work is never raised here, so nothing else takes the cola off the tray
        // before the next round.
        hero->GetInventory()->GetSlotAt(0)->Empty();
        // Removed at once, or this customer could still answer the next start of work at the
        // counter and spoil the count.
        engine::DestroyImmediate(customer->GetSceneObject());
    }
}

TEST_F(ServiceRequestTest, OnlyTheFailureOfItsOwnMinigameSendsTheCustomerAway) {
    Customer* customer = AskingFor(dartsService);
    WorkStarts();
    ASSERT_NE(ServiceState(customer)->aGame, nullptr);
    // Another game (another asset name) fails: the customer keeps asking.
    MiniGame* slicing = Asset<MiniGame>("MiniGames/Slicing");
    KTN::GameEventSystem::Events().miniGameFailed.Invoke(slicing);
    EXPECT_EQ(rageQuits, 0);
    EXPECT_EQ(customer->GetCurrentStateType(), typeid(AskForServiceState));
    // Failing the customer's own game counts as a rage quit and ends the request within the event,
    // with no update in between.
    KTN::GameEventSystem::Events().miniGameFailed.Invoke(darts);
    EXPECT_EQ(rageQuits, 1);
    EXPECT_NE(customer->GetCurrentStateType(), typeid(AskForServiceState));
}

// The hero hears of a selection, not of a mere tap: Queued is not clickable, so tapping it leaves
// the flag unset.
TEST_F(ServiceRequestTest, SelectingACustomerThatAsksForAStationTellsTheHero) {
    Customer* queued = Asking("Queued", MakeStation("QueueSpot", bar), lounge, /*clickable*/ false);
    TapBalloon(queued);
    EXPECT_FALSE(hero->aCustomerIsSelected);
    Customer* served = Asking("Served", counter, lounge);
    TapBalloon(served);
    EXPECT_TRUE(hero->aCustomerIsSelected);
}
