/*
 * Plays the luggage part of a lobby shift step by step: a traveller drops its piece at the luggage
 * station, asks at a desk to have it taken away, and the porter carries it out and returns. The
 * fixture builds the floor in code and records porter, mistake, rage quit and exit events, so a
 * test can act, step frames with Until and then read both state and records. Taps are raised as
 * serviceBalloonClicked or as a direct OnClicked on the station, and their effects are checked
 * before the next frame runs. The station's queue, stack count and luggage list are the shared
 * state that links customers, porter and minigame.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <limits>
#include <memory>
#include <string>
#include <typeindex>
#include <vector>

#include "HeroFixture.h"
#include "TestSupport.h"
#include "app/data/LevelBalancing.h"
#include "app/effects/RetractableHandle.h"
#include "app/effects/WorkClock_Gameplay.h"
#include "characters/Anchor.h"
#include "characters/AnchorPoint.h"
#include "characters/CustomerMood.h"
#include "characters/CustomerOrderStates.h"
#include "characters/CustomerSpawner.h"
#include "characters/ExitState.h"
#include "characters/MoveToParam.h"
#include "characters/MoveToState.h"
#include "characters/Zozuzer.h"
#include "engine/Animator.h"
#include "engine/Log.h"
#include "engine/RectTransform.h"
#include "engine/Resources.h"
#include "level/LevelScheduler.h"
#include "level/objectives/ObjectiveBallon.h"
#include "minigames/core/MiniGame.h"
#include "stations/LuggageStation.h"
#include "stations/Service.h"

namespace {

// A lobby shift on the floor with its desk (HeroTest): the hero at screen (1, 5); two reception desks
// at (8, 2) and (8, 8) where luggage customers ask for their luggage to be taken, then check in; the
// luggage station at (2, 8) with three drop points, the porter's post below it at (2, 7) and his
// transition point at (3, 6); the porter standing at his post; the spawner's exit at (9, 9) and its
// angry exit at (9, 1).
class LuggageTest : public HeroTest {
protected:
    // The order matters: services exist before the reception lists them, and both parameter
    // objects exist before Desk and MakeLuggageStation hand them to their stations.
    void SetUp() override {
        HeroTest::SetUp();
        // Characters here have no animator controller, and the game parameters no phone prop.
        quiet = std::make_unique<engine::LogCapture>();
        luggageService = Add<LuggageTreatment>("Services/LuggageHandling");
        checkIn = Load<Service>("Services/CheckIn");
        reception = Add<StationParameters>("Stations/Reception");
        reception->services = {luggageService, checkIn};
        // Long against the waits in these tests, so no mood runs out by itself; a test that needs
        // a dead mood sets that state directly.
        reception->beforeCustomerMoodDroppingDuration = 60000;
        reception->customerMoodDroppingDuration = 60000;
        luggageKind = Add<LuggageStationParameters>("Stations/LuggageDesk");
        luggageKind->LuggageTemplates = {Load<engine::SceneObject>("Props/Suitcase")};
        luggageKind->ShiftLuggage = {0.0f, 0.0f, 0.5f};
        // In milliseconds of game time. A frame here is 20 ms, so the absence lasts 50 frames.
        luggageKind->ZozuzerAbsenceTime = 1000;

        // Two desks let two travellers ask at the same time, which the porter's one-at-a-time test
        // relies on. Index 0 is the desk at (8, 2).
        desks = {Desk("Reception A", {8, 2}), Desk("Reception B", {8, 8})};
        MakeLuggageStation();
        MakeSpawner();
        porter = MakeCharacter<Zozuzer>("Zozuzer", {2, 7});
        // Ties the listeners added below to this fixture, the same owner that TearDown
        // unregisters.
        auto context = KTN::GameEventSystem::Context(this);
        KTN::EventHolder& events = context;
        events.zozuzerAfkState.AddListener(KTN::Listener::Of([this](bool idle) { afk.push_back(idle); }));
        events.heroMistake.AddListener(KTN::Listener::Of([this](GameButton*) { ++mistakes; }));
        events.OnCustomerRageQuit.AddListener(
            KTN::Listener::Of([this](Customer* c) { rageQuits.push_back(c); }));
        events.customerExit.AddListener(KTN::Listener::Of([this](Customer* c) { exits.push_back(c); }));
        Frames(1);  // first frames: the station takes its parameters, the porter his station
    }
    void TearDown() override {
        // The listeners capture this fixture and write into its lists, so they go before the base
        // class takes the scene down.
        KTN::GameEventSystem::UnregisterFromAllEvents(this);
        HeroTest::TearDown();
        // Released last, so that lines logged during the base teardown are still captured.
        quiet.reset();
    }

    template <class Behaviour>
    Behaviour* MakeCharacter(const std::string& name, glm::vec2 screen) {
        return MakeCharacterAt<Behaviour>(projection, name, screen);
    }
    // Registers a default-built object under the path and hands its ownership to the resources;
    // the raw pointer returned is only for use by the test. Load, by contrast, fetches content
    // that is already there.
    template <class T>
    T* Add(const std::string& path) {
        return static_cast<T*>(runtime->GetResources().Add(path, std::make_unique<T>()));
    }
    // The offset is in screen units from the owner's own position: with a desk at (8, 2), an
    // offset of (-1, 0) gives the point (7, 2).
    static void Point(engine::Component* owner, AnchorReference& field, const char* name, glm::vec2 offset) {
        AnchorPoint point;
        point.screenOffset = offset;
        field.Add(owner, point, name);
    }
    // Every desk shares the one reception parameter object, so tests can recognise a desk by its
    // parameters without knowing which of the two was chosen. The hero stands to its left, the
    // customer to its right.
    Station* Desk(const std::string& name, glm::vec2 screen) {
        engine::SceneObject* object = engine::SceneObject::Create(name);
        object->GetTransform()->SetPosition(projection->ScreenToWorld(screen));
        auto* desk = object->AddComponent<Station>();
        desk->parameters = reception;
        Point(desk, desk->heroPoints, "heroPoints", {-1, 0});
        Point(desk, desk->customerPoints, "customerPoints", {1, 0});
        return desk;
    }
    // Made inactive and switched on once its points exist: its drop points are taken when it is enabled.
    void MakeLuggageStation() {
        engine::SceneObject* object = engine::SceneObject::Create("Luggage Station");
        object->SetActive(false);
        object->GetTransform()->SetPosition(projection->ScreenToWorld({2, 8}));
        luggage = object->AddComponent<LuggageStation>();
        luggage->parameters = luggageKind;
        // From the station at (2, 8) these become (1, 8), (3, 8) and (2, 9). Their order is the
        // order in which drop points are handed out.
        for (glm::vec2 offset : {glm::vec2(-1, 0), glm::vec2(1, 0), glm::vec2(0, 1)})
            Point(luggage, luggage->customerPoints, "customerPoints", offset);
        // The hero point and the porter's start point fall on the same spot, (2, 7), which is also
        // where SetUp creates the porter.
        Point(luggage, luggage->heroPoints, "heroPoints", {0, -1});
        Point(luggage, luggage->zozuzerTransitionPoint, "zozuzerTransitionPoint", {1, -2});
        Point(luggage, luggage->zozuzerStartPoint, "zozuzerStartPoint", {0, -1});
        // Travel time in level milliseconds at speed 1; the trip clock divides it by the porter's
        // real speed.
        luggage->zozuzerTravelCrutchTime = 3000;
        object->SetActive(true);
    }
    void MakeSpawner() {
        engine::SceneObject* object = engine::SceneObject::Create("Spawner");
        object->GetTransform()->SetPosition(projection->ScreenToWorld({9, 5}));
        spawner = object->AddComponent<CustomerSpawner>();
        // From the spawner at (9, 5) the offsets give the normal exit (9, 9) and the angry one (9,
        // 1).
        Point(spawner, spawner->exitPoints, "exitPoints", {0, 4});
        Point(spawner, spawner->angryExitPoints, "angryExitPoints", {0, -4});
    }
    // A customer with a luggage standing at the screen point; its orders: the luggage, then the check-in.
    Customer* Traveller(const std::string& name, glm::vec2 screen) {
        // The customer is given a plain pointer to this record, so the record must outlive it.
        // Moving the unique_ptr into records at the end keeps the object at the same address.
        auto record = std::make_unique<CustomerParameters>();
        record->Luggage = true;
        record->orderList = {CustomerParameters::Order(reception, luggageService),
                             CustomerParameters::Order(reception, checkIn)};
        Customer* customer = MakeCharacter<Customer>(name, screen);
        // A carried piece is parented to this hand, so the bare test character needs one made for
        // it.
        customer->GetCharacter()->rightHand =
            engine::SceneObject::Create("RightHand", customer->GetTransform())->GetTransform();
        auto* mood = customer->GetSceneObject()->AddComponent<CustomerMood>();
        customer->mood = mood;
        customer->SetParameters(record.get());
        mood->InitWithHeartsAndCustomer(2, 4, customer);
        records.push_back(std::move(record));
        return customer;
    }
    // The start of a visit without init point: the luggage prop, then placement.
    Customer* Arriving(const std::string& name, glm::vec2 screen) {
        // Traveller alone only stands there with its orders. This also gives it the prop and
        // starts its spawn routine, so from here on it walks and is placed by itself as frames
        // pass.
        Customer* customer = Traveller(name, screen);
        customer->CheckLuggage();
        customer->StartRoutine(customer->OnSpawn());
        return customer;
    }
    // Steps frames until the condition holds; false when it never does within `most` frames.
    bool Until(const std::function<bool()>& condition, int most = 2000) {
        // The condition is tested before each step, so one that already holds costs no frame, and
        // once more after the last step. The default of 2000 frames covers 40 seconds of game
        // time.
        for (int i = 0; i < most; ++i) {
            if (condition()) return true;
            Frames(1);
        }
        return condition();
    }
    // Both parts are needed: the state tells that the customer is waiting for a service, the
    // current order tells which one. The null check covers a customer with no order left.
    static bool Asks(Customer* customer, const Service* service) {
        const CustomerParameters::Order* order = customer->currentOrder();
        return customer->GetCurrentStateType() == typeid(AskForServiceState) && order &&
               order->service == service;
    }
    static bool Carries(Customer* customer) { return customer->GetCharacter()->HaveProp(); }
    // Not being busy is not enough: he must also stand idle with nothing queued, so that a moment
    // between two queued moves is not taken for his return.
    bool PorterHome() const {
        return !porter->Busy() && porter->GetCurrentStateType() == typeid(IdleState) &&
               porter->StateQueueCount() == 0;
    }

    std::unique_ptr<engine::LogCapture> quiet;
    // Owned by the resources or the scene, as are the other raw pointers here; the fixture deletes
    // none of them.
    LuggageTreatment* luggageService = nullptr;
    Service* checkIn = nullptr;
    StationParameters* reception = nullptr;
    LuggageStationParameters* luggageKind = nullptr;
    std::vector<Station*> desks;
    LuggageStation* luggage = nullptr;
    Zozuzer* porter = nullptr;
    CustomerSpawner* spawner = nullptr;
    // The values of zozuzerAfkState in the order raised: false when he is sent out, true when he
    // is back.
    std::vector<bool> afk;
    int mistakes = 0;
    std::vector<Customer*> rageQuits;
    std::vector<Customer*> exits;
};

}  // namespace

TEST_F(LuggageTest, ACustomerDropsItsLuggageAtTheStationBeforeItIsPlaced) {
    Customer* customer = Arriving("Traveller", {5, 1});
    // The same id stands in the station's list, which is how a piece lying there can be matched to
    // the customer who brought it.
    const std::string id = customer->GetCharacter()->LuggageProp.id;
    EXPECT_EQ(id.rfind("Traveller", 0), 0u) << id;  // the name, then the game time
    ASSERT_EQ(luggage->luggageList.size(), 1u);
    EXPECT_EQ(luggage->luggageList[0].id, id);
    EXPECT_TRUE(Carries(customer));

    // It walks to the first drop point, not to the desk.
    Frames(1);
    EXPECT_EQ(customer->GetCharacter()->luggageArrivePoint, luggage->anchors[0]);
    // While the piece is still in hand no desk may be reserved either, otherwise a desk would be
    // blocked during the walk to the drop point.
    for (Station* desk : desks) {
        EXPECT_EQ(desk->GetCustomerReservation(), nullptr);
        EXPECT_EQ(desk->GetOccupant(), nullptr);
    }

    // Putting the piece down does two things at the station: it raises the stack count and queues
    // the customer for a later tap on the station.
    ASSERT_TRUE(Until([&] { return !Carries(customer); }));
    EXPECT_EQ(luggage->stackCounter, 1);
    ASSERT_EQ(luggage->queueForOnZozuzerClickAction.size(), 1u);
    EXPECT_EQ(luggage->queueForOnZozuzerClickAction[0].Get(), customer);
    ASSERT_TRUE(Until([&] { return Asks(customer, luggageService); }));
    // Either desk may have been chosen, so the shared parameters are compared instead of the desk
    // itself.
    EXPECT_EQ(customer->currentStation()->parameters, reception);
    EXPECT_TRUE(exits.empty());
}

// The point is chosen at the moment of the call, so no frame is stepped. Calls one to three take
// points 0, 1 and 2; the fourth finds none free, clears all three and takes point 0 again. That
// leaves 0 taken and 1 free.
TEST_F(LuggageTest, DropPointsAreTakenInTurnAndAllFreedOnceAllAreTaken) {
    std::vector<AnchorPoint*> used;
    for (int i = 0; i < 4; ++i) {
        Customer* customer = Traveller("Traveller " + std::to_string(i), {5, 1});
        luggage->SendCustomerToLuggageDrop(customer);
        used.push_back(customer->GetCharacter()->luggageArrivePoint);
    }
    const std::vector<AnchorPoint*>& points = luggage->anchors;
    EXPECT_EQ(used, (std::vector<AnchorPoint*>{points[0], points[1], points[2], points[0]}));
    EXPECT_TRUE(points[0]->takenByLuggage);
    EXPECT_FALSE(points[1]->takenByLuggage);
}

TEST_F(LuggageTest, ALuggageOrderWhoseMoodDiesIsTakenBackAndDoesNotLeaveWithoutItsLuggage) {
    Customer* customer = Arriving("Traveller", {5, 1});
    ASSERT_TRUE(Until([&] { return Asks(customer, luggageService); }));
    // Noted before the mood dies, as the place where the customer must be standing when it finally
    // leaves.
    const glm::vec3 dropPoint = customer->GetCharacter()->luggageArrivePoint->WorldPosition();
    Station* desk = customer->currentStation();

    // Sets the end state directly instead of waiting for the hearts to drop.
    customer->mood->SetState(CustomerMood::State::Dead);
    // Back to the luggage station, not out: no rage quit yet, and no longer waiting for the porter.
    ASSERT_TRUE(Until([&] { return customer->GetCurrentStateType() == typeid(MoveToState); }));
    EXPECT_TRUE(rageQuits.empty());
    // The count and the queue are already cleared when the walk back begins, not when the piece is
    // picked up. A station tap during that walk therefore finds nobody to serve.
    EXPECT_EQ(luggage->stackCounter, 0);
    EXPECT_TRUE(luggage->queueForOnZozuzerClickAction.empty());
    EXPECT_FALSE(Carries(customer));

    // At its drop point it takes its own piece back, then leaves angry, freeing the desk.
    ASSERT_TRUE(Until([&] { return !rageQuits.empty(); }));
    EXPECT_LT(glm::distance(customer->GetTransform()->GetPosition(), dropPoint), 0.2f);
    EXPECT_EQ(rageQuits, (std::vector<Customer*>{customer}));
    EXPECT_TRUE(Carries(customer));
    EXPECT_EQ(desk->GetOccupant(), nullptr);
    EXPECT_TRUE(customer->IsRageQuitNow);
    // The reference turns empty once the customer is destroyed, which a plain pointer could not
    // show. The exit must have been reported exactly once by then.
    engine::Ref<Customer> alive = customer;
    ASSERT_TRUE(Until([&] { return !alive; }));
    EXPECT_EQ(exits.size(), 1u);
}

TEST_F(LuggageTest, ThePorterServesOneLuggageAtATimeAndTheSecondOnceHeIsBack) {
    // The second luggage is served after his return by a tap on its balloon or on the luggage station.
    for (bool byStation : {false, true}) {
        SCOPED_TRACE(byStation ? "station tap" : "balloon tap");
        // Both passes run in one fixture, so the records of the first must not count in the
        // second.
        afk.clear();
        mistakes = 0;
        Customer* first = Arriving("First", {5, 1});
        Customer* second = Arriving("Second", {6, 1});
        ASSERT_TRUE(Until([&] { return Asks(first, luggageService) && Asks(second, luggageService); }));
        const float heartsBefore = first->mood->GetCurrentMood();

        auto& events = KTN::GameEventSystem::Events();
        // The listeners run inside Invoke, so the checks below hold without stepping a frame. One
        // accepted tap sends the porter off, finishes the luggage order, adds a heart and gives
        // the porter the customer's own drop point.
        events.serviceBalloonClicked.Invoke(first);
        EXPECT_TRUE(porter->Busy());
        EXPECT_EQ(afk, (std::vector<bool>{false}));
        EXPECT_EQ(mistakes, 0);
        EXPECT_TRUE(Asks(first, checkIn)) << "the luggage order is done at once";
        EXPECT_FLOAT_EQ(first->mood->GetCurrentMood(), heartsBefore + 1.0f);
        EXPECT_EQ(porter->GetCharacter()->luggageArrivePoint, first->GetCharacter()->luggageArrivePoint);

        // While he is out a tap on the second serves nothing and is the hero's mistake.
        Frames(1);
        // The refused tap changes neither order nor queue for this customer; the second one is
        // still waiting when the porter returns.
        events.serviceBalloonClicked.Invoke(second);
        EXPECT_EQ(mistakes, 1);
        EXPECT_TRUE(Asks(second, luggageService));

        // He carries the first piece out, stays away and comes back to his post.
        const std::string firstPiece = first->GetCharacter()->LuggageProp.id;
        // The porter must take the piece of the customer who was served, so its id is copied here
        // to compare with the one in his hand.
        ASSERT_TRUE(Until([&] { return Carries(porter); }));
        EXPECT_EQ(porter->GetCharacter()->LuggageProp.id, firstPiece);
        ASSERT_TRUE(Until([&] { return !Carries(porter); }));
        EXPECT_TRUE(porter->Busy());
        // Two pieces were listed; the served one leaves the list once he has put it down at the
        // exit, and the other stays.
        EXPECT_EQ(luggage->luggageList.size(), 1u) << "the carried piece is forgotten";
        ASSERT_TRUE(Until([&] { return PorterHome(); }));
        ASSERT_FALSE(afk.empty());
        EXPECT_TRUE(afk.back());

        if (byStation) {
            luggage->OnClicked();
        } else {
            events.serviceBalloonClicked.Invoke(second);
        }
        EXPECT_TRUE(porter->Busy());
        EXPECT_TRUE(Asks(second, checkIn));
        EXPECT_TRUE(luggage->queueForOnZozuzerClickAction.empty());
        // The refused tap in between raised no event of its own, so two served orders give exactly
        // two false values, and the mistake count stays at 1.
        EXPECT_EQ(std::count(afk.begin(), afk.end(), false), 2) << "false once per served order";
        EXPECT_EQ(mistakes, 1);
        ASSERT_TRUE(Until([&] { return PorterHome(); }));

        // Makes room for the second pass: the destruction takes effect during the stepped frame,
        // and then both desks are freed, since the customers did not walk out and leave them in
        // the normal way.
        for (Customer* customer : {first, second}) engine::Destroy(customer->GetSceneObject());
        Frames(1);
        for (Station* desk : desks) desk->FreeStation();
    }
}

TEST_F(LuggageTest, ATapOnTheStationWhileThePorterIsOutDropsTheFirstWaitingCustomerUnserved) {
    Customer* customer = Arriving("Traveller", {5, 1});
    ASSERT_TRUE(Until([&] { return Asks(customer, luggageService); }));
    // Marked busy by hand, so he is out of reach without a real trip that would end on its own
    // during the test.
    porter->Busy(true);
    // The tap takes the customer off the queue even though nobody can serve it. Its order and
    // state remain, so only its own balloon can reach it afterwards.
    luggage->OnClicked();
    EXPECT_TRUE(luggage->queueForOnZozuzerClickAction.empty());
    EXPECT_TRUE(Asks(customer, luggageService));
    // Its balloon can still be tapped once he is free.
    porter->Busy(false);
    KTN::GameEventSystem::Events().serviceBalloonClicked.Invoke(customer);
    EXPECT_TRUE(Asks(customer, checkIn));
}

TEST_F(LuggageTest, ACustomerSentAwayAngryWithoutItsLuggageIsNotServedByAStationTap) {
    Customer* customer = Arriving("Traveller", {5, 1});
    ASSERT_TRUE(Until([&] { return Asks(customer, luggageService); }));
    customer->OnMoodDeadWhileAsking(true, true);  // a full queue sends it off, luggage or not
    ASSERT_EQ(rageQuits, (std::vector<Customer*>{customer}));
    luggage->OnClicked();
    EXPECT_FALSE(porter->Busy());
    EXPECT_TRUE(luggage->queueForOnZozuzerClickAction.empty());
    // The luggage order is still the current one, which shows that the station tap completed
    // nothing for a customer already on its way out.
    EXPECT_EQ(customer->currentOrder()->service, luggageService);
}

TEST_F(LuggageTest, WithBothSpeedBonusesThePorterWalksThreeTimesAsFastAndHisTripClockIsAThird) {
    // The two bonuses multiply: 1.5 times 2 gives 3.
    Zozuzer::BonusSpedMultiplyer() = 1.5f;
    Zozuzer::BonusSpedMultiplyer2() = 2.0f;
    Customer* walker = Traveller("Walker", {1, 1});
    walker->GetTransform()->SetPosition(projection->ScreenToWorld({1, 1}));
    porter->GetTransform()->SetPosition(projection->ScreenToWorld({1, 2}));
    // Both walk the same distance on parallel lanes, so the ratio of their frame counts is the
    // ratio of their speeds.
    walker->MoveTo(std::make_shared<MoveToParam>(projection->ScreenToWorld({9, 1}),
                                                 NavmeshPoint::SpaceParam::WorldSpace));
    porter->MoveTo(std::make_shared<MoveToParam>(projection->ScreenToWorld({9, 2}),
                                                 NavmeshPoint::SpaceParam::WorldSpace));
    auto walking = [](Customer* c) { return c->GetCurrentStateType() == typeid(MoveToState); };
    int porterFrames = 0, walkerFrames = 0;
    // Each counter keeps the last frame in which its character was still walking. The slower
    // walker ends the loop, with 500 frames as the limit.
    for (int frame = 1; frame <= 500 && walking(walker); ++frame) {
        Frames(1);
        if (walking(porter)) porterFrames = frame;
        walkerFrames = frame;
    }
    // With only a few frames, rounding to whole frames would swamp the ratio checked next.
    ASSERT_GT(porterFrames, 10);
    EXPECT_NEAR(static_cast<float>(walkerFrames) / static_cast<float>(porterFrames), 3.0f, 0.2f);

    // The station's clock of his trip: 3000 level milliseconds at speed 1, a third of it at three times
    // a customer's speed (4).
    luggage->workClockTemplate =
        engine::SceneObject::Create("Clock template")->AddComponent<WorkClock_Gameplay>();
    luggage->workClockTemplate->EndTime = std::numeric_limits<int>::max();  // the template stays
    luggage->timerCanvas = engine::SceneObject::Create("Timer canvas")->AddComponent<engine::RectTransform>();
    // The walk above left him at the far end of his lane, so he is put back at his post before the
    // trip.
    porter->GetTransform()->SetPosition(luggage->heroPoints.First()->WorldPosition());
    Customer* customer = Arriving("Traveller", {5, 1});
    ASSERT_TRUE(Until([&] { return Asks(customer, luggageService); }));
    KTN::GameEventSystem::Events().serviceBalloonClicked.Invoke(customer);
    // The clock is looked for under the canvas. The template was created outside it, so whatever
    // is found there is the one shown for this trip.
    auto* clock = luggage->timerCanvas->GetSceneObject()->GetComponentInChildren<WorkClock_Gameplay>(true);
    ASSERT_TRUE(Until([&] {
        clock = luggage->timerCanvas->GetSceneObject()->GetComponentInChildren<WorkClock_Gameplay>(true);
        return clock != nullptr;
    }));
    // 3000 divided by the speed of 4 times 3 gives 250.
    EXPECT_EQ(clock->EndTime - clock->StartTime, 250);
    const int endTime = clock->EndTime;  // the clock is destroyed at its end
    engine::Ref<WorkClock_Gameplay> shown = clock;
    // Six frames are 120 ms, and 120 of 250 is 0.48.
    Frames(6);
    EXPECT_NEAR(static_cast<float>(LevelScheduler::levelTime() - clock->StartTime) / 250.0f, 0.48f, 0.01f);
    // About 130 ms remain, roughly seven frames, so 20 are ample. The end time was saved earlier
    // because the clock can no longer be asked once it is gone.
    ASSERT_TRUE(Until([&] { return !shown; }, 20));
    EXPECT_GE(LevelScheduler::levelTime(), endTime);
}

TEST_F(LuggageTest, ThePorterComesBackOnGameTimeWhileTheLevelClockIsHeld) {
    Customer* customer = Arriving("Traveller", {5, 1});
    ASSERT_TRUE(Until([&] { return Asks(customer, luggageService); }));
    KTN::GameEventSystem::Events().serviceBalloonClicked.Invoke(customer);
    ASSERT_TRUE(Until([&] { return Carries(porter); }));
    ASSERT_TRUE(Until([&] { return !Carries(porter); }));  // at the exit
    LevelScheduler::Instance()->PausedInUi = true;         // a window holds the level clock
    const int heldAt = LevelScheduler::levelTime();
    Frames(40);  // 800 ms of the 1000 ms absence
    EXPECT_TRUE(porter->Busy());
    // Together 51 frames or 1020 ms, just past the absence of 1000 ms. The level time has not
    // moved meanwhile, so the absence cannot be counted on it.
    Frames(11);
    EXPECT_FALSE(porter->Busy());
    EXPECT_EQ(LevelScheduler::levelTime(), heldAt);
}

TEST_F(LuggageTest, WithoutAnExitThePorterPutsThePieceDownAndComesBackWithAnError) {
    // Only the normal exit is emptied; the spawner itself and its angry exit stay.
    spawner->exitPoints.anchor->points.clear();
    Customer* customer = Arriving("Traveller", {5, 1});
    ASSERT_TRUE(Until([&] { return Asks(customer, luggageService); }));
    KTN::GameEventSystem::Events().serviceBalloonClicked.Invoke(customer);
    const char* error = "You must have at least 1 exit point on Customer Spawner";
    ASSERT_TRUE(Until([&] { return quiet->Count(engine::LogType::Error, error) > 0; }));
    // The wait ends at the first such line; this makes sure that it was logged once and not
    // repeated within that frame.
    EXPECT_EQ(quiet->Count(engine::LogType::Error, error), 1);
    EXPECT_FALSE(Carries(porter));
    EXPECT_TRUE(luggage->luggageList.empty());
    ASSERT_TRUE(Until([&] { return PorterHome(); }));
}

TEST_F(LuggageTest, AnOverflowingStackTurnsTheStationTapIntoTheMinigameAndTheBalloonTapIntoAMistake) {
    auto* level = Add<LevelBalancing>("Levels/LuggageLevel");
    LevelScheduler::Instance()->CurrentLevel = level;
    auto* game = Add<MiniGame>("Games/LuggageTetris");
    luggage->luggageMinigame.gameTemplate = game;
    std::vector<MiniGame*> opened;
    KTN::GameEventSystem::Events().aboutToOpenMinigame.AddListener(
        KTN::Listener::Of([&](MiniGame* g) { opened.push_back(g); }), this);

    // Overflow takes two things at once: enough pieces in the count, and a current level that is
    // listed for the minigame. The count of 2 alone is refused until the level is added below.
    luggage->stackCounter = 2;
    EXPECT_FALSE(luggage->StackOverflow()) << "the minigame is not offered in this level";
    luggage->minigameAppearBalancings = {level};
    EXPECT_TRUE(luggage->StackOverflow());

    Customer* customer = Traveller("Traveller", {5, 1});
    // Seated by hand and without its walk to the drop point, so the stack count stays at the 2 set
    // above. Queueing it is then also up to the test.
    desks[0]->ReserveStation(customer);
    desks[0]->CustomerHasArrived(customer);
    customer->ChangeState(customer->GetCurrentOrderParam());
    luggage->queueForOnZozuzerClickAction.emplace_back(customer);
    KTN::GameEventSystem::Events().serviceBalloonClicked.Invoke(customer);
    EXPECT_EQ(mistakes, 1);
    EXPECT_FALSE(porter->Busy());
    luggage->OnClicked();
    EXPECT_EQ(opened, (std::vector<MiniGame*>{game}));
    EXPECT_FALSE(porter->Busy());
    // The tap went to the game, so the waiting customer keeps its place and can be served by the
    // tap at the end.
    EXPECT_EQ(luggage->queueForOnZozuzerClickAction.size(), 1u);

    // A lost game leaves the stack; a won one empties its count and the porter serves again.
    KTN::GameEventSystem::Events().miniGameFinished.Invoke(game);
    EXPECT_EQ(luggage->stackCounter, 2);
    // The same event is raised for a lost and a won game; the score on the game object is what
    // tells them apart.
    game->SucceedEventScore = 2;
    KTN::GameEventSystem::Events().miniGameFinished.Invoke(game);
    EXPECT_EQ(luggage->stackCounter, 0);
    luggage->OnClicked();
    EXPECT_TRUE(porter->Busy());
    EXPECT_TRUE(Asks(customer, checkIn));
}

TEST_F(LuggageTest, TheStackBalloonOpensWithTheSecondWaitingPieceInListedLevelsAndClosesOnAWonGame) {
    auto* level = Add<LevelBalancing>("Levels/LuggageLevel");
    LevelScheduler::Instance()->CurrentLevel = level;
    luggage->minigameAppearBalancings = {level};
    auto* game = Add<MiniGame>("Games/LuggageTetris");
    luggage->luggageMinigame.gameTemplate = game;
    engine::SceneObject* shape = engine::SceneObject::Create("StackBalloon");
    // The template stays switched off, so the check for an active balloon below can only be met by
    // one that the station has opened.
    shape->SetActive(false);
    luggage->balloonTemplate = shape->AddComponent<ObjectiveBallon>();

    Customer* first = Arriving("First", {5, 1});
    // Each drop adds one to the stack: at 1 there is no balloon yet, at 2 it opens. Waiting for
    // the first drop before the second customer arrives keeps the two steps apart.
    ASSERT_TRUE(Until([&] { return !Carries(first); }));
    EXPECT_EQ(luggage->balloon.Get(), nullptr) << "one piece";
    Customer* second = Arriving("Second", {5, 1});
    ASSERT_TRUE(Until([&] { return !Carries(second); }));
    ASSERT_NE(luggage->balloon.Get(), nullptr);
    EXPECT_TRUE(luggage->balloon.Get()->GetSceneObject()->ActiveSelf());

    luggage->PlayMinigame();
    game->SucceedEventScore = 1;
    KTN::GameEventSystem::Events().miniGameFinished.Invoke(game);
    EXPECT_EQ(luggage->balloon.Get(), nullptr);
}

TEST_F(LuggageTest, TheStationIsNoHeroDestinationAndWantsLuggageParameters) {
    luggage->OnClicked();
    // A tap on an ordinary target could send the hero walking; here nothing may be queued for him.
    EXPECT_EQ(hero->StateQueueCount(), 0);
    EXPECT_FALSE(luggage->AccessibleByHero());
    EXPECT_EQ(luggage->Params, luggageKind);

    engine::LogCapture log;
    engine::SceneObject* object = engine::SceneObject::Create("Plain luggage station");
    // The reception's parameters are valid for a desk but lack the luggage part, so the station
    // reports an error in its first frame.
    object->AddComponent<LuggageStation>()->parameters = reception;
    Frames(1);
    EXPECT_EQ(log.Count(engine::LogType::Error,
                        "Luggage Station Parameters should be assigned to luggage station!"),
              1);
}

TEST_F(LuggageTest, ALuggagePieceChangesHandsWithItsHandleRetractedWhenPutDown) {
    Customer* customer = Traveller("Traveller", {5, 1});
    engine::Transform* hand = customer->GetCharacter()->rightHand.Get();
    engine::SceneObject* piece = engine::SceneObject::Create("Piece");
    auto* handle = piece->AddComponent<RetractableHandle>();
    handle->closedMesh = engine::SceneObject::Create("Closed", piece->GetTransform());
    handle->openedMesh = engine::SceneObject::Create("Opened", piece->GetTransform());
    engine::Transform* belt = engine::SceneObject::Create("Belt")->GetTransform();

    EXPECT_EQ(customer->DepositLuggage(belt), nullptr) << "nothing carried";
    customer->PickupLuggage(piece->GetTransform());
    EXPECT_EQ(piece->GetTransform()->GetParent(), hand);
    EXPECT_TRUE(handle->openedMesh->ActiveSelf());
    EXPECT_FALSE(handle->closedMesh->ActiveSelf());

    // A delayed change of parent waits for the end of the frame.
    customer->ChangeLuggageParent(belt, 1);
    EXPECT_EQ(piece->GetTransform()->GetParent(), hand);
    Frames(1);
    EXPECT_EQ(piece->GetTransform()->GetParent(), belt);

    // The piece already hangs under the belt, yet it still counts as carried: luggageTransform
    // decides that, not the parent. Depositing returns the piece, clears that reference and
    // retracts the handle.
    EXPECT_EQ(customer->DepositLuggage(belt), piece->GetTransform());
    EXPECT_EQ(customer->luggageTransform.Get(), nullptr);
    EXPECT_TRUE(handle->Retracted());
    EXPECT_TRUE(handle->closedMesh->ActiveSelf());
    EXPECT_FALSE(handle->openedMesh->ActiveSelf());
}

TEST_F(LuggageTest, AtTheStartOfTheShiftThePorterStandsAtHisStartPointLookingAlongIt) {
    // He is created on his start point, so he is moved away first; otherwise the position check
    // would pass even if the event did nothing.
    porter->GetTransform()->SetPosition(projection->ScreenToWorld({5, 1}));
    AnchorPoint* start = luggage->zozuzerStartPoint.First();
    start->ScreenDirection({1, 0});
    KTN::GameEventSystem::Events().startOfShift.Invoke(nullptr);
    EXPECT_EQ(porter->GetTransform()->GetPosition(), start->WorldPosition());
    // The target lies 100 units from the start point along its direction, so (1, 0) becomes an
    // offset of (100, 0, 0).
    ExpectVec3Near(porter->GetCharacter()->lookAtTarget, start->WorldPosition() + glm::vec3(100, 0, 0));
}
