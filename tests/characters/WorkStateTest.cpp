#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "HeroFixture.h"
#include "app/data/GameParameters.h"
#include "app/data/LevelBalancing.h"
#include "characters/HeroCheckoutState.h"
#include "characters/HeroSimpleGameState.h"
#include "characters/HeroSimpleGameStateParam.h"
#include "characters/MoveToParam.h"
#include "characters/MoveToState.h"
#include "engine/AnimationClip.h"
#include "engine/Log.h"
#include "engine/SimpleClipPlayer.h"
#include "level/LevelComposition.h"
#include "minigames/gestures/SimpleGame.h"
#include "minigames/gestures/SwipeGesture.h"
#include "stations/CheckoutStation.h"
#include "stations/Inventory.h"
#include "stations/Product.h"
#include "stations/ProductButton.h"
#include "stations/Restock.h"
#include "stations/RestockButton.h"

namespace {

using Names = std::vector<std::string>;

class WorkStateTest : public HeroTest {
protected:
    // A button of type T standing at the screen point, with its hero point one unit to its left, set up
    // while its object is inactive and then enabled.
    template <class T>
    T* MakeButton(const std::string& name, glm::vec2 screen, const std::function<void(T&)>& setUp = {}) {
        engine::SceneObject* object = engine::SceneObject::Create(name);
        object->SetActive(false);
        object->GetTransform()->SetPosition(projection->ScreenToWorld(screen));
        T* button = object->AddComponent<T>();
        AnchorPoint point;
        point.screenOffset = {-1, 0};
        button->heroPoints.Add(button, point, "heroPoints");
        if (setUp) setUp(*button);
        object->SetActive(true);
        return button;
    }
    // A shift inventory of that size.
    Inventory* MakeInventory(int size) {
        balancing.traySize = size;
        composition.balancing = &balancing;
        hero->OnLevelLoaded(&composition);
        return hero->GetInventory();
    }
    // The hero at the hero point of a station whose customer it plays a simple game for; the customer in
    // `customer`.
    Station* HeroInASimpleGameAt(const std::string& name, Customer** customer) {
        Station* station = OccupiedStation(name, {8, 5}, customer);
        hero->GetTransform()->SetPosition(station->heroPoints.First()->WorldPosition());
        RecordHeroEvents();
        hero->EnqueueStateParam(
            std::make_shared<HeroSimpleGameStateParam>(station, TimedAnimation(500), *customer));
        Frames(1);
        EXPECT_TRUE(Is<HeroSimpleGameState>());
        return station;
    }
    Product* MakeProduct(const std::string& name) {
        auto product = std::make_unique<Product>();
        product->SetName(name);
        return static_cast<Product*>(runtime->GetResources().Add("Products/" + name, std::move(product)));
    }

    LevelBalancing balancing;
    LevelComposition composition;
};

}  // namespace

TEST_F(WorkStateTest, AProductButtonOverAFullInventoryRaisesInventoryFullThenAMistake) {
    Inventory* inventory = MakeInventory(1);
    inventory->GetSlotAt(0)->Fill(MakeProduct("Cake"));
    Product* tea = MakeProduct("Tea");
    auto* button =
        MakeButton<ProductButton>("Teapot", {3, 2}, [&](ProductButton& b) { b.loot.product = tea; });
    RecordHeroEvents();
    KTN::GameEventSystem::Events().inventoryFull.DirectAddListener(
        KTN::Listener::Of([this](Product*) { eventLog.push_back("inventoryFull"); }));
    hero->OnItemClickReceived(button);
    ASSERT_EQ(hero->StateQueueCount(), 2);
    for (int i = 0; i < 500 && hero->StateQueueCount() > 0; ++i) Frames(1);
    EXPECT_TRUE(Is<MistakeState>());
    EXPECT_EQ(eventLog, (Names{"heroStartsMoving", "heroArrivedAtDestination", "heroArrivdAtPoint",
                               "heroStoppedMoving", "inventoryFull", "heroMistake"}));
}

TEST_F(WorkStateTest, TheHeroWaitsInTheWorkStateForTheReservedCustomerAndStartsRightAfterItsArrival) {
    Station* station = MakeStation("Massage", {8, 5});
    Customer* coming = MakeMassageCustomer("Coming", {9, 9});
    station->ReserveStation(coming);
    RecordHeroEvents();
    station->OnClicked();
    for (int i = 0; i < 500 && !(hero->GetCurrentStateType() == WorkStateParam<Station>::StateKey()); ++i)
        Frames(1);
    ASSERT_EQ(hero->GetCurrentStateType(), WorkStateParam<Station>::StateKey());
    const auto* work = static_cast<WorkState<Station>*>(hero->_machine->currentState());
    EXPECT_TRUE(work->waitForCustomer);
    Frames(10);
    EXPECT_EQ(eventLog.back(), "heroStoppedMoving") << "no work before the customer is there";
    station->CustomerHasArrived(coming);
    Frames(1);
    EXPECT_EQ(eventLog.back(), "workStarting");
    ASSERT_GT(UntilIdle(), 0);
    EXPECT_EQ(eventLog.back(), "workFinished");
}

TEST_F(WorkStateTest, RestockRoundsLastTheAnimationAndStopWhenNothingNeedsMore) {
    struct Case {
        const char* what;
        int startQuantity;
        bool loop;
        int rounds;
        bool blocked = false;
    };
    RecordHeroEvents();
    std::vector<int> restockedAt;
    KTN::GameEventSystem::Events().restock.DirectAddListener(
        KTN::Listener::Of([&](Restock*) { restockedAt.push_back(LevelScheduler::levelTime()); }));
    // Items full on arrival: no work (the hero goes idle); one round without loop; rounds until full;
    // a restock button that blocks the hero's restock.
    // A refill lands when its flying sprite arrives, a frame after the round's check, so the looping
    // restock sees the third refill only after a fourth round, which the full buttons ignore.
    for (const Case c : {Case{"full", 3, true, 0}, Case{"once", 0, false, 1}, Case{"looping", 0, true, 4},
                         Case{"blocked", 0, true, 0, true}}) {
        SCOPED_TRACE(c.what);
        std::vector<ItemButton*> items;
        for (const char* name : {"Cups", "Plates"}) {
            items.push_back(MakeButton<ItemButton>(name, {2, 8}, [&](ItemButton& item) {
                item.hasStock = true;
                item.maxQuantity = 3;
                item.initialQuantity = c.startQuantity;
            }));
            items.back()->CurrentQuantity(c.startQuantity);
        }
        auto* shelf = MakeButton<RestockButton>("Shelf", {3, 8}, [&](RestockButton& b) {
            b.restock.itemButtons = items;
            b.restock.quantity = 1;
            b.restock.loop = c.loop;
            b.movingSpriteTransitionDuration = 0;
            b.workAnimation.duration = 500;
            b.BlockHeroRestockStateCall = c.blocked;
        });
        eventLog.clear();
        restockedAt.clear();
        KTN::GameEventSystem::Events().restockClicked.Invoke(shelf);
        ASSERT_GT(UntilIdle(), 0);
        ASSERT_EQ(static_cast<int>(restockedAt.size()), c.rounds);
        Frames(2);  // the last refill's sprite lands
        for (ItemButton* item : items)
            EXPECT_EQ(item->CurrentQuantity(), std::min(3, c.startQuantity + c.rounds));
        // A blocked restock still works (and finishes) without refilling.
        EXPECT_EQ(std::count(eventLog.begin(), eventLog.end(), "workFinished"),
                  c.rounds > 0 || c.blocked ? 1 : 0);
        if (c.rounds > 0) {
            EXPECT_NEAR(restockedAt[0] - workStartedAt, 500, 40);
            for (size_t i = 1; i < restockedAt.size(); ++i)
                EXPECT_NEAR(restockedAt[i] - restockedAt[i - 1], 500, 40);
        }
        shelf->GetSceneObject()->SetActive(false);
        for (ItemButton* item : items) item->GetSceneObject()->SetActive(false);
        hero->RemoveAllGreenMarks();
    }
}

namespace {

// A checkout station at screen (8, 5), its hero point one unit left, and three spots going up the
// screen at x 9, the head spot first, each with a customer.
class CheckoutTest : public WorkStateTest {
protected:
    void SetUp() override {
        WorkStateTest::SetUp();
        checkout = MakeButton<CheckoutStation>("Checkout", {8, 5}, [&](CheckoutStation& station) {
            station.customerSpots.resize(3);
            for (int i = 0; i < 3; ++i)
                station.customerSpots[i].AnchorPoint.Initialize({9, 5 + i}, *projection);
        });
        for (int i = 0; i < 3; ++i) {
            customers.push_back(MakeMassageCustomer("Payer" + std::to_string(i), {9, 5.0f + i}));
            checkout->customerSpots[i].occupant = customers.back();
        }
        KTN::GameEventSystem::Events().checkoutComboEvent.DirectAddListener(
            KTN::Listener::Of([this](int combo) { combos.push_back(combo); }));
        RecordHeroEvents();
    }
    // The customer at the head spot is done: the test raises customerCheckout for it, and the others
    // move one spot forward.
    void HeadCustomerPaid() {
        KTN::GameEventSystem::Events().customerCheckout.Invoke(checkout->customerSpots[0].occupant.Get());
        for (size_t i = 0; i + 1 < checkout->customerSpots.size(); ++i)
            checkout->customerSpots[i].occupant = checkout->customerSpots[i + 1].occupant;
        checkout->customerSpots.back().occupant.Reset();
    }
    int Checkouts() const {
        return static_cast<int>(std::count(eventLog.begin(), eventLog.end(), "workStarting"));
    }
    void UntilCheckouts(int count) {
        for (int i = 0; i < 500 && Checkouts() < count; ++i) Frames(1);
        ASSERT_EQ(Checkouts(), count);
        EXPECT_TRUE(Is<HeroCheckoutState>());
    }

    CheckoutStation* checkout = nullptr;
    std::vector<Customer*> customers;
    std::vector<int> combos;
};

// A character that is not the hero, counting its finished actions.
class Porter : public CharacterBehaviour {
public:
    void Tick() override {}
    void OnActionFinished() override { ++finished; }
    int finished = 0;
};

}  // namespace

TEST_F(CheckoutTest, OneTapChecksOutEveryCustomerReachingTheHeadSpotAndCountsTheCombo) {
    checkout->OnClicked();
    ASSERT_EQ(hero->StateQueueCount(), 2) << "the walk and the checkout";
    UntilCheckouts(1);
    for (int served = 1; served <= 3; ++served) {
        HeadCustomerPaid();
        Frames(1);
        if (served < 3) UntilCheckouts(served + 1);
    }
    EXPECT_EQ(combos, (std::vector<int>{2, 3}));
    EXPECT_TRUE(Is<IdleState>()) << "nobody left to check out";
    EXPECT_EQ(hero->StateQueueCount(), 0);
}

TEST_F(CheckoutTest, ATapElsewhereEndsTheSeriesAfterTheCurrentCustomer) {
    checkout->OnClicked();
    UntilCheckouts(1);
    OccupiedStation("Massage", {8, 8})->OnClicked();
    Frames(3);
    EXPECT_TRUE(Is<HeroCheckoutState>()) << "the customer in progress finishes first";
    HeadCustomerPaid();
    Frames(1);
    EXPECT_TRUE(Is<MoveToState>());
    EXPECT_EQ(Checkouts(), 1);
}

TEST_F(CheckoutTest, ACheckoutStateEnteredByAnotherCharacterIsLoggedAndFinished) {
    engine::SceneObject* object = engine::SceneObject::Create("Porter");
    object->AddComponent<Character>()->characterAnimator = object->AddComponent<engine::Animator>();
    auto* porter = object->AddComponent<Porter>();
    porter->_machine = std::make_unique<CharacterBehaviour::Machine>(porter, nullptr);
    porter->_machine->addState(std::make_shared<HeroCheckoutState>());
    engine::LogCapture log;
    porter->_machine->changeState(std::make_shared<HeroCheckoutParam>());
    EXPECT_EQ(log.Count(engine::LogType::Error, "Entering the Hero State 'HeroCheckoutState' not as a Hero."),
              1);
    EXPECT_EQ(porter->finished, 1);
}

TEST_F(WorkStateTest, TheSimpleGameFollowsTheGestureAndEndsWithTheGame) {
    Customer* customer = nullptr;
    Station* station = OccupiedStation("Massage", {8, 5}, &customer);
    hero->GetTransform()->SetPosition(station->heroPoints.First()->WorldPosition());
    RecordHeroEvents();
    TimedAnimation work;
    work.clip = Load<engine::AnimationClip>("Animation/Clips/Wave");
    work.duration = 1000;
    work.blendLength = 0.1f;
    hero->EnqueueStateParam(std::make_shared<HeroSimpleGameStateParam>(station, work, customer));
    Frames(1);
    ASSERT_TRUE(Is<HeroSimpleGameState>());
    EXPECT_EQ(eventLog, (Names{"workStarting"}));

    auto* gesture = engine::SceneObject::Create("Gesture")->AddComponent<SwipeGesture>();
    gesture->heroAnimation.clip = Load<engine::AnimationClip>("Animation/Clips/Sit");
    gesture->heroAnimation.duration = 2000;
    gesture->animationProgressType = GestureParameters::AnimationProgressType::Global;
    gesture->TotalProgress(0.1f);
    KTN::GameEventSystem::Events().onGestureProgress.Invoke(gesture);
    Frames(20);  // the work animation blends out, then the gesture's starts
    gesture->TotalProgress(0.5f);
    KTN::GameEventSystem::Events().onGestureProgress.Invoke(gesture);
    engine::SimpleClipPlayer* player = Player();
    ASSERT_NE(player, nullptr);
    ASSERT_NE(player->GetState("Sit"), nullptr);
    EXPECT_FLOAT_EQ(player->GetState("Sit")->time, 1.0f) << "half of the 2 s clip";
    Frames(50);
    EXPECT_EQ(eventLog, (Names{"workStarting"})) << "the game is still running";

    KTN::GameEventSystem::Events().simpleGameFinished.Invoke(static_cast<SimpleGame*>(nullptr));
    ASSERT_GT(UntilIdle(), 0);
    EXPECT_EQ(eventLog, (Names{"workStarting", "workFinished"}));
}

TEST_F(WorkStateTest, ASimpleGameEndingAfterTheHeroLeftFinishesNothing) {
    Customer* customer = nullptr;
    HeroInASimpleGameAt("Massage", &customer);
    hero->StopCurrentState();
    ASSERT_TRUE(Is<IdleState>());
    hero->MoveHeroToGameButton(MakeStation("Other", {8, 2}));
    Frames(1);
    ASSERT_TRUE(Is<MoveToState>());
    KTN::GameEventSystem::Events().simpleGameFinished.Invoke(static_cast<SimpleGame*>(nullptr));
    Frames(1);
    EXPECT_TRUE(Is<MoveToState>()) << "the walk goes on";
    EXPECT_EQ(std::count(eventLog.begin(), eventLog.end(), "workFinished"), 0);
}

// The customer the hero plays a simple game for leaves (its game closed unfinished at the end of the
// service): the hero stops without finishing the work and goes on with what is queued; another customer
// leaving changes nothing.
TEST_F(WorkStateTest, TheCustomerOfASimpleGameLeavingSendsTheHeroOnWithoutFinishingTheWork) {
    Customer* other = nullptr;
    OccupiedStation("Sauna", {8, 2}, &other);
    Customer* customer = nullptr;
    HeroInASimpleGameAt("Massage", &customer);
    KTN::GameEventSystem::Events().OnCustomerRageQuit.Invoke(other);
    Frames(1);
    EXPECT_TRUE(Is<HeroSimpleGameState>()) << "not its customer";
    hero->EnqueueStateParam(std::make_shared<MoveToParam>(projection->ScreenToWorld({2, 2}),
                                                          NavmeshPoint::SpaceParam::WorldSpace));
    KTN::GameEventSystem::Events().OnCustomerRageQuit.Invoke(customer);
    EXPECT_TRUE(Is<MoveToState>()) << "on to the queued walk";
    KTN::GameEventSystem::Events().simpleGameFinished.Invoke(static_cast<SimpleGame*>(nullptr));
    ASSERT_GT(UntilIdle(), 0);
    EXPECT_EQ(eventLog.front(), "workStarting");
    EXPECT_EQ(std::count(eventLog.begin(), eventLog.end(), "workFinished"), 0);
}

// Work queued at a station for a customer who has left by the time the hero works there serves the next
// customer at the station only when that one's order asks for the same work: plain work serves it, a
// simple game queued for the one who left is dropped and the hero goes on, rather than waiting for a game
// that nobody starts.
TEST_F(WorkStateTest, WorkQueuedForACustomerWhoLeftServesTheNextOnlyWhenItAsksForTheSameWork) {
    struct Case {
        const char* what;
        bool simpleGame;
        int works;
    };
    RecordHeroEvents();
    for (const Case c : {Case{"plain work", false, 1}, Case{"a simple game", true, 0}}) {
        SCOPED_TRACE(c.what);
        Customer* left = nullptr;
        Station* station = OccupiedStation(std::string("Desk for ") + c.what, {8, 5}, &left);
        hero->GetTransform()->SetPosition(station->heroPoints.First()->WorldPosition());
        std::shared_ptr<KTN::Core::BaseParam> queued =
            c.simpleGame ? std::make_shared<HeroSimpleGameStateParam>(station, TimedAnimation(500), left)
                         : station->CreateStateParam(left);
        ASSERT_NE(queued, nullptr);
        station->FreeStation();
        engine::Destroy(left->GetSceneObject());
        Frames(1);
        Customer* next = MakeMassageCustomer(std::string("Next for ") + c.what, {9, 5});
        station->ReserveStation(next);
        station->CustomerHasArrived(next);
        eventLog.clear();

        hero->EnqueueStateParam(queued);
        ASSERT_GT(UntilIdle(), 0) << "the hero goes on";
        EXPECT_EQ(std::count(eventLog.begin(), eventLog.end(), "workStarting"), c.works);
        EXPECT_EQ(std::count(eventLog.begin(), eventLog.end(), "workFinished"), c.works);
        EXPECT_EQ(std::count(eventLog.begin(), eventLog.end(), "heroMistake"), 0);
        if (c.works > 0) {
            EXPECT_EQ(static_cast<StationWorkStateParam*>(queued.get())->customer.Get(), next);
        }
        station->GetSceneObject()->SetActive(false);
        next->GetSceneObject()->SetActive(false);
    }
}
