#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <typeindex>
#include <vector>

#include "CustomersFixture.h"
#include "characters/CustomerAndAnimation.h"
#include "characters/CustomerMood.h"
#include "characters/CustomerOrderStates.h"
#include "characters/CustomerParameters.h"
#include "characters/MoveToParam.h"
#include "characters/MoveToState.h"
#include "characters/WaitingQueue.h"
#include "engine/AnimationClip.h"
#include "engine/Color.h"
#include "engine/Log.h"
#include "engine/SceneObject.h"
#include "framework/EventHolder.h"
#include "framework/GameEventSystem.h"
#include "framework/Listener.h"
#include "framework/StringExtensions.h"
#include "level/LevelScheduler.h"
#include "stations/CheckoutStation.h"
#include "stations/LiftStation.h"
#include "stations/QueueStation.h"
#include "stations/Service.h"
#include "stations/Station.h"
#include "stations/StationParameters.h"
#include "stations/hotel/Keypad.h"

namespace {

// A spa whose service the customer does alone, a lift with its ride, a desk kind for a next order and a
// checkout of four spots; the level clock runs 25 ms a frame. Started and finished works are recorded
// with the level time, and every heart gained with its source.
class TreatmentTest : public CustomersTest {
protected:
    static constexpr float kFrame = 0.025f;

    void SetUp() override {
        CustomersTest::SetUp();
        quiet =
            std::make_unique<engine::LogCapture>();  // walks have no floor here: their errors are expected
        work = Load<engine::AnimationClip>("Animation/Clips/Bow");
        massage = Asset<SelfTreatment>("Services/Massage");
        ride = Asset<LiftTreatment>("Services/Ride");
        for (Service* service : {static_cast<Service*>(massage), static_cast<Service*>(ride)}) {
            service->customerWorkAnimation.clip = work;
            service->customerWorkAnimation.duration = 500;
        }
        spa = Kind("Spa");
        spa->services = {massage};
        liftKind = Kind("Lift");
        liftKind->services = {ride};
        desk = Kind("Desk");
        spaStation = MakeStation<Station>("Spa", spa);
        deskStation = MakeStation<Station>("Desk", desk);
        lift = MakeStation<LiftStation>("Lift", liftKind);
        lift->Settings = Asset<LiftSettings>("Settings/Lift");
        lift->Settings->MinCustomerDelay = 1.0f;
        lift->Settings->MaxCustomerDelay = 1.0f;
        checkout = MakeStation<CheckoutStation>("Checkout", Kind("Checkout"));
        checkout->customerSpots.resize(4);
        for (size_t i = 1; i < checkout->customerSpots.size(); ++i)
            checkout->customerSpots[i].nextSpot = &checkout->customerSpots[i - 1];
        scheduler = engine::SceneObject::Create("Scheduler")->AddComponent<LevelScheduler>();
        scheduler->gameStarted = true;

        auto context = KTN::GameEventSystem::Context(this);
        KTN::EventHolder& events = context;
        events.customerStartedWork.AddListener(KTN::Listener::Of(
            [this](CustomerAndAnimation work) { started.push_back(Stamp(work.customer)); }));
        events.customerFinishedWork.AddListener(
            KTN::Listener::Of([this](Customer* customer) { finished.push_back(Stamp(customer)); }));
        events.moodIncreased.AddListener(KTN::Listener::Of([this](Customer* customer) {
            gains.push_back({customer, customer->mood->MoodChangeSource});
        }));
    }
    void TearDown() override {
        KTN::GameEventSystem::UnregisterFromAllEvents(this);
        quiet.reset();
        CustomersTest::TearDown();
    }
    template <class T>
    T* Asset(const std::string& path) {
        return static_cast<T*>(runtime->GetResources().Add(path, std::make_unique<T>()));
    }
    StationParameters* Kind(const std::string& name) { return Asset<StationParameters>("Stations/" + name); }
    template <class T>
    T* MakeStation(const std::string& name, StationParameters* kind) {
        T* station = engine::SceneObject::Create(name)->AddComponent<T>();
        station->parameters = kind;
        return station;
    }
    // A customer with 2 of 5 hearts (one full before the current one) standing at `at`, with these orders
    // and in no state yet.
    Customer* Standing(const std::string& name, Station* at, std::vector<CustomerParameters::Order> orders) {
        Customer* customer = MakeCustomer(name);
        auto* mood = customer->GetSceneObject()->AddComponent<CustomerMood>();
        customer->mood = mood;
        mood->InitWithHeartsAndCustomer(2, 5, customer);
        auto record = std::make_unique<CustomerParameters>();
        record->orderList = std::move(orders);
        customer->parameters = record.get();
        records.push_back(std::move(record));
        if (at != nullptr) {
            at->ReserveStation(customer);
            at->CustomerHasArrived(customer);
        }
        return customer;
    }
    // The same, entering the state of its first order there.
    Customer* Treating(const std::string& name, Station* at, std::vector<CustomerParameters::Order> orders) {
        Customer* customer = Standing(name, at, std::move(orders));
        customer->ChangeState(customer->GetCurrentOrderParam());
        return customer;
    }
    std::string Stamp(Customer* customer) const {
        return customer->GetSceneObject()->GetName() + "@" + std::to_string(LevelScheduler::levelTime());
    }
    // Steps frames until the level clock has run `milliseconds` more.
    void RunFor(int milliseconds) {
        const int end = LevelScheduler::levelTime() + milliseconds;
        while (LevelScheduler::levelTime() < end) runtime->StepFrames(1, kFrame);
    }
    bool InOutroQueue(Customer* customer) const {
        return std::any_of(
            lift->outroQueue.begin(), lift->outroQueue.end(),
            [customer](const engine::Ref<Customer>& rider) { return rider.Get() == customer; });
    }
    static bool Walking(Customer* customer) { return customer->GetCurrentStateType() == typeid(MoveToState); }
    // Hearts gained since Standing.
    static int Gained(Customer* customer) { return customer->mood->GetNumberOfFullHearts() - 1; }
    static bool Holds(const Station* station, const Customer* customer) {
        return station->GetOccupant() == customer || station->GetCustomerReservation() == customer;
    }
    // Bound to the checkout, where a spot is held for it.
    bool HeadingToCheckout(Customer* customer) const {
        return customer->currentStation() == checkout &&
               std::any_of(checkout->customerSpots.begin(), checkout->customerSpots.end(),
                           [customer](const auto& spot) {
                               return spot.customerReservation.Get() == customer ||
                                      spot.occupant.Get() == customer;
                           });
    }

    struct Gain {
        Customer* customer;
        CustomerMood::MoodSource source;
    };

    engine::AnimationClip* work = nullptr;
    SelfTreatment* massage = nullptr;
    LiftTreatment* ride = nullptr;
    StationParameters* spa = nullptr;
    StationParameters* liftKind = nullptr;
    StationParameters* desk = nullptr;
    Station* spaStation = nullptr;
    Station* deskStation = nullptr;
    LiftStation* lift = nullptr;
    CheckoutStation* checkout = nullptr;
    LevelScheduler* scheduler = nullptr;
    std::vector<std::unique_ptr<CustomerParameters>> records;
    std::vector<std::string> started;
    std::vector<std::string> finished;
    std::vector<Gain> gains;
    std::unique_ptr<engine::LogCapture> quiet;
};

}  // namespace

// An instant self treatment is over when its state has begun: no work starts, the station gives a heart
// unless the service is automatic, and the customer moves on to its next order or to the checkout.
TEST_F(TreatmentTest, AnInstantSelfTreatmentFinishesInsideItsBegin) {
    struct Case {
        const char* name;
        bool automatic;
        bool nextOrder;
        int heartsGained;
    };
    const std::vector<Case> cases = {
        {"instant, last order", false, false, 1},
        {"instant and automatic", true, false, 0},
        {"instant, then the desk", false, true, 1},
    };
    for (const Case& c : cases) {
        started.clear();
        finished.clear();
        gains.clear();
        auto* instant = Asset<SelfTreatment>(std::string("Services/Instant ") + c.name);
        instant->IsInstant = true;
        instant->IsAutomatic = c.automatic;
        instant->customerWorkAnimation = massage->customerWorkAnimation;
        std::vector<CustomerParameters::Order> orders = {CustomerParameters::Order(spa, instant)};
        if (c.nextOrder) orders.emplace_back(desk, nullptr);
        Customer* customer = Treating("Guest", spaStation, orders);

        EXPECT_TRUE(started.empty()) << c.name;
        EXPECT_EQ(finished.size(), 1u) << c.name;
        EXPECT_EQ(Gained(customer), c.heartsGained) << c.name;
        if (c.heartsGained > 0) {
            ASSERT_EQ(gains.size(), 1u) << c.name;
            EXPECT_EQ(gains[0].source, CustomerMood::MoodSource::Station) << c.name;
        }
        if (c.nextOrder) {
            EXPECT_EQ(customer->GetCurrentStateType(), typeid(AskForStationState)) << c.name;
            EXPECT_EQ(customer->currentOrderIndex, 1) << c.name;
        } else {
            EXPECT_TRUE(HeadingToCheckout(customer)) << c.name;
        }
        spaStation->FreeStation();
        for (CheckoutStation::Spot& spot : checkout->customerSpots) spot.FreeSpot();
        engine::DestroyImmediate(customer->GetSceneObject());
    }
}

// A timed self treatment freezes the mood, plays the work animation, then finishes with a heart.
TEST_F(TreatmentTest, ATimedSelfTreatmentHoldsTheMoodUntilItsWorkEnds) {
    Customer* customer = Standing("Guest", spaStation, {CustomerParameters::Order(spa, massage)});
    customer->mood->SetStateToBeforeMoodDropping(0, 100);  // would lose a heart every 100 ms
    const int begin = LevelScheduler::levelTime();
    customer->ChangeState(customer->GetCurrentOrderParam());
    EXPECT_EQ(started, (std::vector<std::string>{"Guest@" + std::to_string(begin)}));
    EXPECT_EQ(customer->mood->GetState(), CustomerMood::State::Frozen);

    RunFor(450);
    EXPECT_TRUE(finished.empty());
    EXPECT_EQ(Gained(customer), 0);
    EXPECT_EQ(customer->mood->GetCurrentHeart(), 1.0f);
    EXPECT_EQ(customer->GetCurrentStateType(), typeid(SelfTreatmentState));

    RunFor(100);
    EXPECT_EQ(finished.size(), 1u);
    EXPECT_EQ(Gained(customer), 1);
    EXPECT_TRUE(HeadingToCheckout(customer));
}

// The rider boards with its mood frozen; it joins the lift's outroQueue only after the boarding animation
// and the lift's delay, which runs on game time even while the level clock is held.
TEST_F(TreatmentTest, TheLiftTakesTheRiderAfterItsBoardingAndTheDelayInGameSeconds) {
    Customer* customer = Standing("Rider", lift, {CustomerParameters::Order(liftKind, ride)});
    customer->mood->SetStateToBeforeMoodDropping(0, 100);
    customer->ChangeState(customer->GetCurrentOrderParam());
    ASSERT_EQ(customer->GetCurrentStateType(), typeid(LiftTreatmentState));
    EXPECT_EQ(started.size(), 1u);
    EXPECT_EQ(customer->mood->GetState(), CustomerMood::State::Frozen);

    RunFor(475);
    EXPECT_FALSE(InOutroQueue(customer));
    RunFor(50);  // the boarding animation is over: the level clock is held from here
    scheduler->PausedInUi = true;
    const int held = LevelScheduler::levelTime();
    runtime->StepFrames(36, kFrame);  // 0.9 s of game time
    EXPECT_FALSE(InOutroQueue(customer));
    runtime->StepFrames(8, kFrame);
    EXPECT_TRUE(InOutroQueue(customer));
    EXPECT_EQ(LevelScheduler::levelTime(), held);
    EXPECT_EQ(Gained(customer), 0);
    EXPECT_EQ(customer->mood->GetCurrentHeart(), 1.0f);
    // The lift finishes the order, not the state.
    EXPECT_TRUE(finished.empty());
    EXPECT_EQ(customer->GetCurrentStateType(), typeid(LiftTreatmentState));
}

// Riders step out 0.3 s of game time apart: each finishes its work, gains a heart from the station unless
// its ride is automatic, and is placed for its next order or sent to the checkout.
TEST_F(TreatmentTest, RidersStepOutOfTheLiftOneAfterTheOther) {
    auto* automaticRide = Asset<LiftTreatment>("Services/Automatic ride");
    automaticRide->IsAutomatic = true;
    Customer* first = Standing("First", lift, {CustomerParameters::Order(liftKind, ride)});
    Customer* second =
        Standing("Second", nullptr, {CustomerParameters::Order(liftKind, automaticRide), {desk, nullptr}});
    second->currentStation(lift);
    lift->outroQueue = {engine::Ref<Customer>(first), engine::Ref<Customer>(second)};
    const int begin = LevelScheduler::levelTime();
    lift->CleanLiftFromCustomers();
    EXPECT_TRUE(lift->outroQueue.empty());
    EXPECT_EQ(finished, (std::vector<std::string>{"First@" + std::to_string(begin)}));
    EXPECT_EQ(Gained(first), 1);
    EXPECT_TRUE(HeadingToCheckout(first));

    RunFor(275);
    EXPECT_EQ(finished.size(), 1u);
    RunFor(50);
    ASSERT_EQ(finished.size(), 2u);
    EXPECT_EQ(finished[1].rfind("Second@", 0), 0u);
    EXPECT_EQ(Gained(second), 0);
    // Placed at the end of the frame: the desk is free, so it walks there.
    EXPECT_EQ(second->currentOrderIndex, 1);
    EXPECT_EQ(second->currentStation(), deskStation);
    EXPECT_TRUE(Holds(deskStation, second));
}

TEST_F(TreatmentTest, ALiftWithoutSettingsDrawsNoDelayAndSaysSo) {
    lift->Settings = nullptr;
    quiet->Clear();
    EXPECT_EQ(lift->GenerateCustomerLiftDelay(), 0.0f);
    EXPECT_EQ(quiet->Count(engine::LogType::Error, "LiftStation 'Lift' has no Settings"), 1);
}

// A ride order at a station that is no lift, in a level without one: nothing would end the ride, so the
// customer says so and goes on to the checkout after its boarding animation.
TEST_F(TreatmentTest, ARiderInALevelWithoutALiftGoesOnWithItsVisit) {
    engine::DestroyImmediate(lift->GetSceneObject());
    Station* platform = MakeStation<Station>("Platform", liftKind);
    Customer* customer = Treating("Rider", platform, {CustomerParameters::Order(liftKind, ride)});
    ASSERT_EQ(customer->GetCurrentStateType(), typeid(LiftTreatmentState));
    quiet->Clear();
    RunFor(550);
    EXPECT_EQ(quiet->Count(engine::LogType::Error, "Rider 1 rides a lift but the level has none"), 1);
    EXPECT_TRUE(HeadingToCheckout(customer));
}

// Riders are placed by the lift's waiting queue: the first on the waiting station, asking for the lift,
// the next behind it on the second line. The right floor on the keypad sends the first one into the lift,
// and the second moves up to the waiting station.
TEST_F(TreatmentTest, TheLiftQueuePlacesRidersAndTheKeypadSendsTheWaitingOneIn) {
    auto* waitingStation = MakeStation<LiftWaitingStation>("LiftWait", liftKind);
    waitingStation->QueueNodeType = QueueNodeType::WorkStation;
    auto* secondLine = MakeStation<QueueStation>("LiftQueue", Kind("Queue"));
    secondLine->QueueNodeType = QueueNodeType::QueueStation;
    auto* queue = engine::SceneObject::Create("LiftLine")->AddComponent<WaitingQueue>();
    queue->QueueStationParametes = liftKind;
    queue->WorkNodes.resize(1);
    queue->WorkNodes[0].Station = waitingStation;
    queue->QueueNodes.resize(1);
    queue->QueueNodes[0].Station = secondLine;
    lift->LiftWaitingStation = waitingStation;
    lift->SecondLineQueueStation = secondLine;
    auto* keypad = engine::SceneObject::Create("Keypad")->AddComponent<Keypad>();
    lift->keypad = keypad;

    Customer* first = Standing("First", nullptr, {CustomerParameters::Order(liftKind, ride)});
    first->parameters->FloorRequest = 3;
    Customer* second = Standing("Second", nullptr, {CustomerParameters::Order(liftKind, ride)});
    first->StartRoutine(first->OnSpawn());
    runtime->StepFrames(1, kFrame);
    second->StartRoutine(second->OnSpawn());
    RunFor(200);
    // Walks have no floor here: each arrival is played by hand.
    const auto arrive = [](Customer* customer) {
        ASSERT_TRUE(Walking(customer));
        customer->currentStation()->CustomerHasArrived(customer);
        customer->OnActionFinished();
    };
    arrive(first);
    EXPECT_EQ(waitingStation->GetOccupant(), first);
    EXPECT_EQ(first->GetCurrentStateType(), typeid(AskForStationState));
    EXPECT_TRUE(Holds(secondLine, second));

    keypad->OpenKeypad();
    keypad->OnFloorClick(2);  // a wrong floor sends nobody
    EXPECT_EQ(waitingStation->GetOccupant(), first);
    keypad->OnFloorClick(3);
    ASSERT_EQ(lift->reserveQueue.size(), 1u);
    EXPECT_EQ(lift->reserveQueue[0].Get(), first);
    EXPECT_EQ(first->currentStation(), lift);
    EXPECT_EQ(keypad->SelectedFloor, 0);
    RunFor(200);
    arrive(first);
    EXPECT_EQ(first->GetCurrentStateType(), typeid(LiftTreatmentState));
    EXPECT_TRUE(lift->reserveQueue.empty());
    EXPECT_EQ(waitingStation->GetOccupant(), second);
    arrive(second);
    EXPECT_EQ(second->GetCurrentStateType(), typeid(AskForStationState));
}

// The lift's waiting place has the lift's kind, yet no search for a station of that kind answers with it,
// whichever of the two joined the registry last: the best free station is the lift, and a customer whose
// ride is automatic walks to the lift.
TEST_F(TreatmentTest, NoStationSearchAnswersWithTheLiftsWaitingPlace) {
    auto* waitingStation = MakeStation<LiftWaitingStation>("LiftWait", liftKind);
    ride->IsAutomatic = true;
    for (Station* last : {static_cast<Station*>(waitingStation), static_cast<Station*>(lift)}) {
        SCOPED_TRACE(last->GetSceneObject()->GetName() + " joined last");
        last->SetEnabled(false);
        last->SetEnabled(true);
        EXPECT_EQ(Station::GetBestAvailableStationWithParameters(liftKind), lift);
        Customer* rider = Standing("Rider", nullptr, {CustomerParameters::Order(liftKind, ride)});
        rider->ChangeState(rider->GetCurrentOrderParam());
        ASSERT_EQ(rider->GetCurrentStateType(), typeid(AutomaticAssignStationState));
        runtime->StepFrames(45, kFrame);  // past the phone routine
        rider->_machine->update(kFrame);
        EXPECT_EQ(rider->currentStation(), lift);
        EXPECT_EQ(lift->reserveQueue.size(), 1u);
        EXPECT_FALSE(waitingStation->IsReserved());
        lift->reserveQueue.clear();
        rider->GetSceneObject()->SetActive(false);
    }
}

#if GAME_DEVELOPMENT
// Every customer asking for a service or treating itself is served at once, with hearts from the cheat;
// one asking for a station goes to the first free one of its kind; anyone else is left alone.
TEST_F(TreatmentTest, ServeEveryoneServesRequestsAndTreatmentsAndSendsAskersToAFreeStation) {
    auto* coffee = Asset<HeroService>("Services/Coffee");
    desk->services = {coffee};
    Customer* asking = Standing("Asking", deskStation, {CustomerParameters::Order(desk, coffee)});
    asking->ChangeState(std::make_shared<AskForServiceParam>(asking->parameters->orderList[0]));
    Customer* treating = Treating("Treating", spaStation, {CustomerParameters::Order(spa, massage)});
    Customer* riding = Treating("Riding", lift, {CustomerParameters::Order(liftKind, ride)});
    lift->outroQueue = {engine::Ref<Customer>(riding)};
    // Two lounges: the first is taken, so the asker goes to the second.
    StationParameters* lounge = Kind("Lounge");
    Station* sofa = MakeStation<Station>("Sofa", lounge);
    Station* armchair = MakeStation<Station>("Armchair", lounge);
    Customer* sitting = Standing("Sitting", sofa, {CustomerParameters::Order(lounge, nullptr)});
    Customer* askingForLounge = Standing("Wanting", nullptr, {CustomerParameters::Order(lounge, nullptr)});
    askingForLounge->ChangeState(
        std::make_shared<AskForStationParam>(askingForLounge->parameters->orderList[0]));
    Customer* walking = Standing("Walking", nullptr, {CustomerParameters::Order(lounge, nullptr)});
    walking->ChangeState(
        std::make_shared<MoveToParam>(glm::vec3(1.0f, 0.0f, 0.0f), NavmeshPoint::SpaceParam::WorldSpace));
    const std::type_index walkingState = walking->GetCurrentStateType();
    started.clear();
    gains.clear();
    quiet->Clear();

    Customer::ServeEveryone();

    EXPECT_EQ(quiet->Count(engine::LogType::Log,
                           KTN::StringExtensions::InColor("[Cheat] Serve Everyone", engine::Color::red)),
              1);
    EXPECT_EQ(finished.size(), 3u);
    for (Customer* served : {asking, treating, riding}) EXPECT_TRUE(HeadingToCheckout(served)) << served;
    EXPECT_EQ(Gained(asking), coffee->GetMaxMoodGain());
    EXPECT_EQ(Gained(treating), 1);
    EXPECT_EQ(Gained(riding), 1);
    ASSERT_EQ(gains.size(), 3u);
    for (const Gain& gain : gains) EXPECT_EQ(gain.source, CustomerMood::MoodSource::Cheat);
    EXPECT_FALSE(InOutroQueue(riding));
    EXPECT_EQ(askingForLounge->currentStation(), armchair);
    EXPECT_TRUE(Holds(armchair, askingForLounge));
    EXPECT_EQ(sofa->GetOccupant(), sitting);
    EXPECT_EQ(walking->GetCurrentStateType(), walkingState);
    EXPECT_EQ(walking->currentStation(), nullptr);

    // The stopped treatment and the emptied lift serve nobody a second time.
    RunFor(2000);
    lift->CleanLiftFromCustomers();
    RunFor(100);
    EXPECT_EQ(finished.size(), 3u);
}
#endif
