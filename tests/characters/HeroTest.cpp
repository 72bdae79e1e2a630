/*
 * Checks the hero's queue of state parameters: what a tap puts into it, how frames work it off,
 * and what interrupts it. Taps arrive as a station's OnClicked or as a game event, after which
 * tests look at the queue at once or step frames until the hero is idle. The fixture has already
 * run one frame, in which the hero builds its state machine. Results are read from the queue, the
 * current state and a log of hero events. Other tests cover the tray, speed, green marks,
 * placement, and the hand-over of a delivery.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "HeroFixture.h"
#include "TestSupport.h"
#include "app/data/GameParameters.h"
#include "app/data/LevelBalancing.h"
#include "characters/MoveToParam.h"
#include "characters/MoveToState.h"
#include "characters/NavmeshPoint.h"
#include "characters/Zozuzer.h"
#include "engine/Log.h"
#include "level/Delivery.h"
#include "level/LevelComposition.h"
#include "level/Location.h"
#include "stations/CheckoutStation.h"
#include "stations/Inventory.h"
#include "stations/Product.h"
#include "stations/ProductButton.h"
#include "stations/RestockButton.h"
#include "stations/Service.h"

namespace {

using Names = std::vector<std::string>;

int CountOf(const Names& names, const std::string& name) {
    return static_cast<int>(std::count(names.begin(), names.end(), name));
}

}  // namespace

// Runs one tap from start to finish. The station at (8, 5) has its hero point at (7, 5) and the
// hero starts at (1, 5), with the desk between them.
TEST_F(HeroTest, TapOnAnOccupiedStationWalksAroundTheDeskWorksAndGoesIdle) {
    Station* station = OccupiedStation("Massage", {8, 5});
    RecordHeroEvents();
    station->OnClicked();
    EXPECT_EQ(hero->StateQueueCount(), 2) << "a walk and the work";
    Frames(1);
    ASSERT_EQ(hero->GetCurrentStateType(), std::type_index(typeid(MoveToState)));
    // The cast relies on the type check above, which stops the test if another state is running.
    const auto* walk = static_cast<MoveToState*>(hero->_machine->currentState());
    ASSERT_TRUE(walk->agentPath.has_value());
    // A straight path has two corners, its start and its end; more than two mean a detour.
    EXPECT_GT(walk->agentPath->corners.size(), 2u) << "around the desk";

    ASSERT_GT(UntilIdle(), 0);
    EXPECT_EQ(eventLog, (Names{"heroStartsMoving", "heroArrivedAtDestination", "heroArrivdAtPoint",
                               "heroStoppedMoving", "workStarting", "workFinished"}));
    // Start and end are seen in whole frames of 20 ms, so the 1000 ms of work may be off by two
    // frames, 40 ms.
    EXPECT_NEAR(workFinishedAt - workStartedAt, 1000, 2 * kFrame * 1000);
    ExpectVec3Near(hero->GetTransform()->GetPosition(), station->heroPoints.First()->WorldPosition(), 1e-3f);
    EXPECT_EQ(hero->currentStation(), station);
    EXPECT_FALSE(hero->GetCharacter()->work());
}

// The work for this customer is already queued, so the second tap adds a walk alone. That walk
// begins where the first one ended, yet it still raises its moving events, which is why the log
// ends with a stop and not with the work.
TEST_F(HeroTest, ASecondTapOnTheSameStationQueuesOnlyAnotherWalkWhichArrivesAtOnce) {
    Station* station = OccupiedStation("Massage", {8, 5});
    RecordHeroEvents();
    station->OnClicked();
    station->OnClicked();
    EXPECT_EQ(hero->StateQueueCount(), 3) << "walk, work, walk";
    ASSERT_GT(UntilIdle(), 0);
    EXPECT_EQ(CountOf(eventLog, "heroStartsMoving"), 2);
    EXPECT_EQ(CountOf(eventLog, "workStarting"), 1);
    EXPECT_EQ(eventLog.back(), "heroStoppedMoving");
}

// No frame is stepped here, so the queue holds exactly what the taps put in. Clearing it between
// the parts keeps their counts apart.
TEST_F(HeroTest, StationTapsQueueWhatTheStationGives) {
    // Reserved by a customer still on the way: the walk and the work for that customer.
    Station* reserved = MakeStation("Reserved", {8, 2});
    // The customer is at (1, 1), far from the station; the reservation alone is enough for the
    // work to be queued.
    Customer* coming = MakeMassageCustomer("Coming", {1, 1});
    reserved->ReserveStation(coming);
    reserved->OnClicked();
    ASSERT_EQ(hero->StateQueueCount(), 2);
    // The work is last in the queue, behind the walk to the station, and remembers both the
    // customer and the button it was queued for.
    const auto* work = dynamic_cast<const StationWorkStateParam*>(hero->_stateQueue.back().get());
    ASSERT_NE(work, nullptr);
    EXPECT_EQ(work->customer.Get(), coming);
    EXPECT_EQ(work->Button(), reserved);

    // Empty and accessible: a walk alone.
    hero->ClearStateQueue();
    // With no customer there is nothing to work on, but the hero may still go there.
    MakeStation("Empty", {8, 8})->OnClicked();
    ASSERT_EQ(hero->StateQueueCount(), 1);
    EXPECT_NE(dynamic_cast<MoveToParam*>(hero->_stateQueue.front().get()), nullptr);

    // Right after a customer was selected, the tap only clears the selection; the next one is handled.
    hero->ClearStateQueue();
    hero->aCustomerIsSelected = true;
    reserved->OnClicked();
    EXPECT_EQ(hero->StateQueueCount(), 0);
    EXPECT_FALSE(hero->aCustomerIsSelected);
    reserved->OnClicked();
    EXPECT_EQ(hero->StateQueueCount(), 2);

    // Taps while Buzy are ignored.
    hero->ClearStateQueue();
    hero->Buzy = true;
    reserved->OnClicked();
    EXPECT_EQ(hero->StateQueueCount(), 0);
}

// A mistake replaces the running walk and leaves the rest of the queue in order. The next frame
// then begins the work at A, although the walk to A was cut short.
TEST_F(HeroTest, AMistakeWhileWalkingDropsOnlyTheWalkAndTheNextFrameStartsTheWork) {
    Station* a = OccupiedStation("A", {8, 2});
    Station* b = OccupiedStation("B", {8, 8});
    a->OnClicked();
    b->OnClicked();
    ASSERT_EQ(hero->StateQueueCount(), 4);
    // Shared pointers to the queued entries, so the checks below can tell that the same objects
    // remain and not merely others of the same kind.
    const auto workA = hero->_stateQueue[1], walkB = hero->_stateQueue[2], workB = hero->_stateQueue[3];
    Frames(1);
    ASSERT_TRUE(Is<MoveToState>());
    hero->serviceChainCombo = 3;
    // The cast gives the null a pointer type that the event accepts; the mistake belongs to no
    // button.
    KTN::GameEventSystem::Events().heroMistake.Invoke(static_cast<GameButton*>(nullptr));
    EXPECT_TRUE(Is<MistakeState>());
    EXPECT_EQ(hero->serviceChainCombo, 0);
    ASSERT_EQ(hero->StateQueueCount(), 3);
    EXPECT_EQ(hero->_stateQueue[0], workA);
    EXPECT_EQ(hero->_stateQueue[1], walkB);
    EXPECT_EQ(hero->_stateQueue[2], workB);
    Frames(1);
    // The work state is registered under a key of its parameter type, so the comparison uses that
    // key instead of the Is helper.
    EXPECT_EQ(hero->GetCurrentStateType(), WorkStateParam<Station>::StateKey());
}

// The first increase gives a chain of 1 and stays silent; the second gives 2 and raises the event
// with that value.
TEST_F(HeroTest, ServiceChainComboIsRaisedFromTwoOn) {
    std::vector<int> raised;
    KTN::GameEventSystem::Events().serviceChainCombo.DirectAddListener(
        KTN::Listener::Of([&](int value) { raised.push_back(value); }));
    hero->IncreaseServiceChainCombo();
    EXPECT_TRUE(raised.empty());
    hero->IncreaseServiceChainCombo();
    EXPECT_EQ(raised, (std::vector<int>{2}));
    hero->ResetServiceChainCombo();
    EXPECT_EQ(hero->serviceChainCombo, 0);
}

// An override of 0 means that none is set, so the balancing's 3 applies; an override of 5 wins
// over it. Loading a level gives the hero its tray, and clearing the level takes it away.
TEST_F(HeroTest, TraySizeIsTheOverrideWhenSetElseTheBalancings) {
    LevelBalancing balancing;
    balancing.traySize = 3;
    LevelComposition composition;
    composition.balancing = &balancing;
    for (const auto& [override, expected] : {std::pair{0, 3}, std::pair{5, 5}}) {
        GameParameters::Instance()->OverrideTraySize = override;
        hero->OnLevelLoaded(&composition);
        ASSERT_NE(hero->GetInventory(), nullptr);
        EXPECT_EQ(hero->GetInventory()->GetSize(), expected) << "override " << override;
    }
    // The balancing built by hand names no bar location, so the green marks stay off until the
    // second part.
    EXPECT_FALSE(hero->greenMarkEnabled);
    KTN::GameEventSystem::Events().onClearLevel.Invoke();
    EXPECT_EQ(hero->GetInventory(), nullptr);

    // The bar location turns the green marks on.
    auto* listed = Load<LevelBalancing>("Levels/Level1");
    ASSERT_NE(listed->location(), nullptr);
    listed->location()->displayName = "ZEV_MVP_Bar";
    composition.balancing = listed;
    hero->OnLevelLoaded(&composition);
    EXPECT_TRUE(hero->greenMarkEnabled);
}

// Two conditions meet here: a cinematic move stores its speed, but Speed uses it only while the
// scheduler is playing a cinematic. Outside of one the result stays at the bonused 6.
TEST_F(HeroTest, SpeedIsTheCineSpeedDuringACinematicElseTheBonusedSpeed) {
    Hero::speedBonus() = 1.5f;
    EXPECT_FLOAT_EQ(hero->Speed(), 6.0f);
    hero->CinematicMoveTo({2, 2, 0}, 2.0f);
    EXPECT_FLOAT_EQ(hero->cineSpeed, 2.0f);
    EXPECT_FLOAT_EQ(hero->Speed(), 6.0f) << "outside a cinematic";
    LevelScheduler::Instance()->_isPlayingCine = true;
    EXPECT_FLOAT_EQ(hero->Speed(), 2.0f);
    // A speed of 0 means that none is given, so the stored 2 is not overwritten.
    hero->CinematicMoveTo({2, 2, 0}, 0.0f);
    EXPECT_FLOAT_EQ(hero->cineSpeed, 2.0f) << "kept for later cinematics";
}

// Without a hero point there is no place to walk to. The tap is dropped before anything enters the
// queue, and the error names the button's object.
TEST_F(HeroTest, AnItemButtonWithoutHeroPointsIsRefusedWithAnError) {
    auto* button = engine::SceneObject::Create("Teapot")->AddComponent<ProductButton>();
    engine::LogCapture log;
    KTN::GameEventSystem::Events().productClicked.Invoke(button);
    EXPECT_EQ(log.Count(engine::LogType::Error,
                        "You are trying to move to Teapot but it has no hero forwardAnchor"),
              1);
    EXPECT_EQ(hero->StateQueueCount(), 0);
}

// Marks take x and y from the template and set z to 0. The second mark of the same button sits
// 0.15 lower, 1.0 - 0.15 = 0.85, and starts hidden.
TEST_F(HeroTest, MarksOfOneButtonStackDownwardHiddenAndTheVisibleOneGoesFirst) {
    engine::SceneObject* markTemplate = engine::SceneObject::Create("Mark");
    markTemplate->GetTransform()->localPosition = {0.2f, 1.0f, 0.5f};
    GameParameters::Instance()->GreenCheckmarkTemplate = markTemplate;
    hero->greenMarkEnabled = true;
    Station* station = MakeStation("Massage", {8, 5});
    hero->CreateGreenMarkForGameButton(station);
    hero->CreateGreenMarkForGameButton(station);
    ASSERT_EQ(hero->greenManeksList.size(), 2u);
    engine::SceneObject* first = hero->greenManeksList[0].GreenCheckMarks.Get();
    engine::SceneObject* second = hero->greenManeksList[1].GreenCheckMarks.Get();
    ExpectVec3Near(first->GetTransform()->localPosition, {0.2f, 1.0f, 0.0f});
    ExpectVec3Near(second->GetTransform()->localPosition, {0.2f, 0.85f, 0.0f});
    EXPECT_TRUE(first->ActiveSelf());
    EXPECT_FALSE(second->ActiveSelf());
    // Removes one mark, not both: the first made, which is the visible one, goes and the second
    // stays in the list.
    hero->RemoveGreenMark(station);
    ASSERT_EQ(hero->greenManeksList.size(), 1u);
    EXPECT_EQ(hero->greenManeksList[0].GreenCheckMarks.Get(), second);
}

// Here the mark acts as a lock: while the shelf has one, another tap adds neither states nor a
// second mark. A station differs, where a repeated tap queues another walk.
TEST_F(HeroTest, ARestockButtonAlreadyMarkedGetsNoFurtherTap) {
    engine::SceneObject* markTemplate = engine::SceneObject::Create("Mark");
    GameParameters::Instance()->GreenCheckmarkTemplate = markTemplate;
    hero->greenMarkEnabled = true;
    engine::SceneObject* object = engine::SceneObject::Create("Shelf");
    object->GetTransform()->SetPosition(projection->ScreenToWorld({3, 8}));
    auto* shelf = object->AddComponent<RestockButton>();
    AnchorPoint point;
    point.screenOffset = {-1, 0};
    shelf->heroPoints.Add(shelf, point, "heroPoints");
    auto& events = KTN::GameEventSystem::Events();
    events.restockClicked.Invoke(shelf);
    EXPECT_EQ(hero->StateQueueCount(), 2) << "the walk and the restock";
    EXPECT_EQ(hero->greenManeksList.size(), 1u);
    events.restockClicked.Invoke(shelf);
    EXPECT_EQ(hero->StateQueueCount(), 2);
    EXPECT_EQ(hero->greenManeksList.size(), 1u);
}

// Luggage is not the hero's work, so the tap queues nothing in either case. With the porter free
// it raises no hero event at all; with the porter busy it counts as a mistake and puts the hero
// into that state at once.
TEST_F(HeroTest, ALuggageCustomersStationIsTheHerosMistakeOnlyWhileThePorterIsBusy) {
    LuggageTreatment luggage;
    Customer* customer = nullptr;
    Station* station = OccupiedStation("Desk", {8, 5}, &customer);
    // The order belongs to this customer's own record, so replacing its service leaves the loaded
    // assets unchanged.
    customer->parameters->orderList[0].service = &luggage;
    auto* porter = engine::SceneObject::Create("Porter")->AddComponent<Zozuzer>();
    RecordHeroEvents();
    station->OnClicked();
    EXPECT_EQ(hero->StateQueueCount(), 0);
    EXPECT_TRUE(eventLog.empty());
    porter->Busy(true);
    station->OnClicked();
    EXPECT_EQ(hero->StateQueueCount(), 0);
    EXPECT_EQ(eventLog, (Names{"heroMistake"}));
    EXPECT_TRUE(Is<MistakeState>());
}

// A hero standing on the floor stays within 0.1 of the place; one far off it is put at the
// checkout's hero point. The end of the intro moves the hero to the checkout even from a valid
// place on the floor.
TEST_F(HeroTest, PlacementSnapsToTheNavMeshWithinATenthElseAndAfterTheIntroGoesToTheCheckout) {
    const glm::vec3 nearFloor = projection->ScreenToWorld({1, 5}) + glm::vec3(0, 0, 0);
    hero->GetTransform()->SetPosition(nearFloor);
    hero->ReplaceOnNavMesh(nullptr);
    ExpectVec3Near(hero->GetTransform()->GetPosition(), nearFloor, 0.1f);

    // Created after the first placement, which therefore had no checkout to fall back on.
    engine::SceneObject* object = engine::SceneObject::Create("Checkout");
    object->GetTransform()->SetPosition(projection->ScreenToWorld({8, 5}));
    auto* checkout = object->AddComponent<CheckoutStation>();
    AnchorPoint point;
    point.screenOffset = {-1, 0};
    checkout->heroPoints.Add(checkout, point, "heroPoints");
    hero->GetTransform()->SetPosition(projection->ScreenToWorld({20, 5}));  // far off the floor
    hero->ReplaceOnNavMesh(nullptr);
    ExpectVec3Near(hero->GetTransform()->GetPosition(), checkout->heroPoints.First()->WorldPosition());

    // At the end of the intro the hero starts at the checkout, facing the camera.
    hero->GetTransform()->SetPosition(nearFloor);
    KTN::GameEventSystem::Events().introFinished.Invoke();
    ExpectVec3Near(hero->GetTransform()->GetPosition(), checkout->heroPoints.First()->WorldPosition());
    EXPECT_FLOAT_EQ(hero->GetCharacter()->lookAtTarget.x, 0.0f);
    EXPECT_FLOAT_EQ(hero->GetCharacter()->lookAtTarget.z, -100.0f);
}

// An idle parameter that was queued explicitly is not finished by running it, unlike the idling of
// a hero with an empty queue. The walk and the work of a later tap wait behind it until something
// drops it.
TEST_F(HeroTest, ToIdleStateKeepsItsIdleParameterAtTheHeadSoLaterTapsWait) {
    Station* station = OccupiedStation("Massage", {8, 5});
    hero->ToIdleState();
    ASSERT_EQ(hero->StateQueueCount(), 1);
    station->OnClicked();
    Frames(30);
    EXPECT_TRUE(Is<IdleState>()) << "the idle head is begun again every frame";
    EXPECT_EQ(hero->StateQueueCount(), 3);
    // Takes the idle parameter off the queue; the walk is then at the head and starts with the
    // next frame.
    hero->StopCurrentState();
    Frames(1);
    EXPECT_TRUE(Is<MoveToState>()) << "dropping the head lets the walk start";
}

// The hand-over runs on level time: the products are consumed and success is raised about 300 ms
// after the call, in this order. The loop gives up after 1000 ms, so a hand-over that does not
// finish fails the check instead of hanging.
TEST_F(HeroTest, TheDeliveryHandOverWaitsItsGiveTime) {
    Product tea;
    ProductRequest request;
    request.products = {&tea};
    Delivery delivery;
    delivery.giveTime = 300;
    delivery.productRequest = &request;
    engine::SceneObject* parcel = engine::SceneObject::Create("Parcel");
    parcel->GetTransform()->localPosition = {0.5f, 0, 0};
    delivery.instanciedObject = parcel;
    Names heard;
    auto& events = KTN::GameEventSystem::Events();
    // The listeners compare addresses, so a wrong product or delivery would appear in the list as
    // a question mark.
    events.inventoryProductConsumed.DirectAddListener(KTN::Listener::Of(
        [&](Product* product) { heard.push_back(product == &tea ? "consumed tea" : "?"); }));
    events.deliverySuccess.DirectAddListener(
        KTN::Listener::Of([&](Delivery* d) { heard.push_back(d == &delivery ? "success" : "?"); }));
    const int start = LevelScheduler::levelTime();
    Delivery::HandOver(hero, &delivery);
    while (heard.empty() && LevelScheduler::levelTime() < start + 1000) Frames(1);
    EXPECT_EQ(heard, (Names{"consumed tea", "success"}));
    EXPECT_NEAR(LevelScheduler::levelTime() - start, 300, 2 * kFrame * 1000);
    EXPECT_EQ(parcel->GetTransform()->GetParent(), hero->GetCharacter()->rightHand.Get());
    // The parcel keeps its local offset under its new parent, so its place is now relative to the
    // hand.
    ExpectVec3Near(parcel->GetTransform()->localPosition, {0.5f, 0, 0});
}

// A second hero may exist, but it does not take over the shared instance.
TEST_F(HeroTest, TheFirstHeroCreatedStaysTheScenesHero) {
    engine::SceneObject* other = engine::SceneObject::Create("Other hero");
    other->AddComponent<Character>();
    other->AddComponent<Hero>();
    EXPECT_EQ(Hero::Instance(), hero);
}

// A walk to a free point leaves the compounds alone, while a walk to a station cancels them once,
// in the frame that starts it. The first walk has to finish before the second is queued, so that
// one frame is enough to start it.
TEST_F(HeroTest, StartingAWalkCancelsTheCompoundsUnlessToAFreePoint) {
    int cancelled = 0;
    KTN::GameEventSystem::Events().allCompoundsCancelled.DirectAddListener(
        KTN::Listener::Of([&] { ++cancelled; }));
    hero->EnqueueStateParam(
        std::make_shared<MoveToParam>(glm::vec3(2, 2, 0), NavmeshPoint::SpaceParam::ScreenSpace));
    Frames(1);
    EXPECT_EQ(cancelled, 0);
    ASSERT_GT(UntilIdle(), 0);
    MakeStation("Massage", {8, 5})->OnClicked();
    Frames(1);
    EXPECT_EQ(cancelled, 1);
    EXPECT_EQ(hero->currentStation(), nullptr) << "no station while walking";
}

// The balloon event carries the customer, and the hero finds the station from it. The queue then
// looks as it does after a tap on the station: a walk, then the work for that customer.
TEST_F(HeroTest, AServiceBalloonTapIsATapOnTheCustomersStation) {
    Customer* customer = nullptr;
    Station* station = OccupiedStation("Massage", {8, 5}, &customer);
    KTN::GameEventSystem::Events().serviceBalloonClicked.Invoke(customer);
    ASSERT_EQ(hero->StateQueueCount(), 2);
    const auto* work = dynamic_cast<const StationWorkStateParam*>(hero->_stateQueue.back().get());
    ASSERT_NE(work, nullptr);
    EXPECT_EQ(work->Button(), station);
    EXPECT_EQ(work->customer.Get(), customer);
}
