#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <typeindex>
#include <vector>

#include "characters/Character.h"
#include "characters/HeroFixture.h"
#include "engine/Animator.h"
#include "engine/Log.h"
#include "engine/SceneManager.h"
#include "level/objectives/DeliveryMan.h"
#include "level/objectives/DeliveryObjective.h"

namespace {

// The hero's floor with a delivery objective at screen (8, 8): its hero point one unit left, the delivery
// position one unit right, the spawn point at (9, 2) and one stock point at (2, 8). The schedule brings
// two appearances of 3000 level ms in a 9000 ms shift (at 3000 and 6000), without random shift; a parcel
// is handed over 200 level ms into the exchange, whose animations last 300 ms.
class DeliveryTest : public HeroTest {
protected:
    void SetUp() override {
        HeroTest::SetUp();
        engine::SceneObject* object = engine::SceneObject::Create("Deliveries");
        object->GetTransform()->SetPosition(projection->ScreenToWorld({8, 8}));
        object->SetActive(false);
        objective = object->AddComponent<DeliveryObjective>();
        Point(objective->heroPoints, "heroPoints", {-1, 0});
        Point(objective->deliveryPosition, "deliveryPosition", {1, 0});
        Point(objective->deliverySpawn, "deliverySpawn", {1, -6});
        Point(objective->stockPositions, "stockPositions", {-6, 0});
        objective->deliverAmountToComplete = 2;
        objective->shiftDuration = 9000;
        objective->appearances.appearanceCount = 2;
        objective->appearances.appearanceDuration = 3000;
        objective->appearances.appearanceRandomTimeShift = 0;
        Delivery delivery;
        delivery.giveTime = 200;
        delivery.deliveryManExchangeAnimation.duration = 300;
        delivery.heroExchangeAnimation.duration = 300;
        delivery.stockAnimation.duration = 300;
        delivery.deliveryManTemplate = ManTemplate("Courier");
        engine::SceneObject* parcel = engine::SceneObject::Create("Box");
        parcel->SetActive(false);
        delivery.carriedObjectTemplate = parcel;
        objective->deliveries = {delivery};
        object->SetActive(true);
        auto& events = KTN::GameEventSystem::Events();
        events.deliveryCanceled.DirectAddListener(
            KTN::Listener::Of([this](Delivery*) { heard.push_back("canceled@" + Now()); }));
        events.deliverySuccess.DirectAddListener(
            KTN::Listener::Of([this](Delivery*) { heard.push_back("success@" + Now()); }));
        events.objectiveEnded.DirectAddListener(
            KTN::Listener::Of([this](BaseObjective*) { heard.push_back("ended"); }));
    }
    void Point(AnchorReference& reference, const char* field, glm::vec2 offset) {
        AnchorPoint point;
        point.screenOffset = offset;
        reference.Add(objective, point, field);
    }
    // An inactive delivery man template: his visual component with a right hand and an animator.
    DeliveryMan* ManTemplate(const std::string& name) {
        engine::SceneObject* object = engine::SceneObject::Create(name);
        object->SetActive(false);
        auto* character = object->AddComponent<Character>();
        character->characterAnimator = object->AddComponent<engine::Animator>();
        character->rightHand =
            engine::SceneObject::Create("RightHand", object->GetTransform())->GetTransform();
        return object->AddComponent<DeliveryMan>();
    }
    void Start() { KTN::GameEventSystem::Events().startOfShift.Invoke(nullptr); }
    // Steps until the current delivery man is in state S; false when he never is.
    template <class S>
    bool UntilMan(int most = 1000) {
        for (int i = 0; i < most; ++i) {
            DeliveryMan* man = DeliveryMan::currentDeliveryMan();
            if (man != nullptr && man->GetSceneObject()->ActiveInHierarchy() &&
                man->GetCurrentStateType() == std::type_index(typeid(S)))
                return true;
            Frames(1);
        }
        return false;
    }
    bool UntilGone(int most = 1000) {
        for (int i = 0; i < most; ++i) {
            DeliveryMan* man = DeliveryMan::currentDeliveryMan();
            if (man == nullptr || !man->GetSceneObject()->ActiveInHierarchy()) return true;
            Frames(1);
        }
        return false;
    }
    void UntilLevelTime(int ms) {
        for (int i = 0; i < 100000 && LevelScheduler::levelTime() < ms; ++i) Frames(1);
    }
    static std::string Now() { return std::to_string(LevelScheduler::levelTime() / 100 * 100); }

    DeliveryObjective* objective = nullptr;
    std::vector<std::string> heard;
};

// A cancel delay of 0 waits the schedule's appearance duration; a valid tap sends the man to wait for the
// hero, whose arrival starts the exchange: without a stock object the parcel counts at the hand-over, in
// the hero's hand. `deliveryCanceled` still comes at the end of the wait.
TEST_F(DeliveryTest, ATapInTimeGetsTheParcelHandedOverAndCounted) {
    Start();
    EXPECT_EQ(objective->deliveries[0].cancelDelay, 3000);
    ASSERT_TRUE(UntilMan<DeliveryStates::WaitForClickState>());
    const int waitStarted = LevelScheduler::levelTime();
    EXPECT_GE(waitStarted, 3000);
    DeliveryMan* man = DeliveryMan::currentDeliveryMan();
    ASSERT_NE(man->Parcel(), nullptr);
    EXPECT_EQ(man->Parcel()->GetName(), "Parcel 0");
    EXPECT_EQ(man->Parcel()->GetTransform()->GetParent(), man->GetCharacter()->rightHand.Get());

    KTN::GameEventSystem::Events().objectiveClicked.Invoke(objective);
    EXPECT_EQ(man->GetCurrentStateType(), std::type_index(typeid(DeliveryStates::WaitForHeroState)));
    Frames(50);
    EXPECT_EQ(man->GetCurrentStateType(), std::type_index(typeid(DeliveryStates::WaitForHeroState)))
        << "no time limit while waiting for the hero";
    KTN::GameEventSystem::Events().heroArrivedAtDestination.Invoke(objective);
    EXPECT_EQ(man->GetCurrentStateType(), std::type_index(typeid(DeliveryStates::DoExchangeState)));
    for (int i = 0; i < 100 && heard.empty(); ++i) Frames(1);
    ASSERT_FALSE(heard.empty());
    EXPECT_EQ(heard[0].rfind("success@", 0), 0u);
    EXPECT_EQ(objective->progressCount, 1);
    EXPECT_EQ(objective->deliveries[0].instanciedObject->GetTransform()->GetParent(),
              hero->GetCharacter()->rightHand.Get());
    ASSERT_TRUE(UntilGone());
    UntilLevelTime(waitStarted + 3100);
    EXPECT_EQ(std::count(heard.begin(), heard.end(),
                         "canceled@" + std::to_string((waitStarted + 3000) / 100 * 100)),
              1)
        << ::testing::PrintToString(heard);
}

// Without a tap the man walks back after the wait and is switched off; the next appearance reuses him with
// fresh states. A new template makes a new man once the last one has gone, and leaves the old one off.
TEST_F(DeliveryTest, AMissedDeliveryIsLostAndTheManIsReusedUntilTheTemplateChanges) {
    objective->shiftDuration = 15000;  // appearances at 5000 and 10000
    objective->appearances.appearanceDuration = 1000;
    Start();
    ASSERT_TRUE(UntilMan<DeliveryStates::WaitForClickState>());
    DeliveryMan* first = DeliveryMan::currentDeliveryMan();
    ASSERT_TRUE(UntilGone(400));
    EXPECT_LT(LevelScheduler::levelTime(), 10000);
    EXPECT_EQ(objective->progressCount, 0);
    ASSERT_EQ(heard.size(), 1u);
    EXPECT_EQ(heard[0].rfind("canceled@", 0), 0u);

    ASSERT_TRUE(UntilMan<DeliveryStates::WaitForClickState>());
    EXPECT_EQ(DeliveryMan::currentDeliveryMan(), first) << "one template, one instance";

    objective->deliveries[0].deliveryManTemplate = ManTemplate("OtherCourier");
    objective->DeliveryManSpawn();
    for (int i = 0; i < 400 && DeliveryMan::currentDeliveryMan() == first; ++i) Frames(1);
    EXPECT_NE(DeliveryMan::currentDeliveryMan(), first);
    EXPECT_EQ(DeliveryMan::currentDeliveryMan()->GetSceneObject()->GetName().rfind("OtherCourier", 0), 0u);
    EXPECT_FALSE(first->GetSceneObject()->ActiveSelf());
}

// With a stock object the hero's road goes on to the stock point, and the parcel counts only when it is
// put down there; parcels after the success still report progress without a second end.
TEST_F(DeliveryTest, AParcelToStockCountsWhenPutDownAndLaterParcelsDoNotEndTwice) {
    engine::SceneObject* shelf = engine::SceneObject::Create("Shelf");
    objective->deliveries[0].stockObject = shelf;
    Start();
    EXPECT_FALSE(shelf->ActiveSelf()) << "hidden until a parcel is put down";
    ASSERT_TRUE(UntilMan<DeliveryStates::WaitForClickState>());
    const GameButton::ParamList road = objective->CreateStateParams();
    ASSERT_EQ(road.size(), 3u) << "work, walk to the stock point, put-down";
    EXPECT_EQ(road[2]->stateType, std::type_index(typeid(DeliveryStates::StockDeliveryState)));

    Delivery* delivery = &objective->deliveries[0];
    Delivery::HandOver(hero, delivery);
    Frames(20);
    EXPECT_TRUE(heard.empty()) << "the hand-over alone does not count a parcel to stock";
    hero->_machine->changeState(road[2]);
    for (int i = 0; i < 100 && heard.empty(); ++i) Frames(1);
    ASSERT_EQ(heard.size(), 1u);
    EXPECT_TRUE(shelf->ActiveSelf());
    EXPECT_FALSE(delivery->instanciedObject->ActiveSelf());

    auto& events = KTN::GameEventSystem::Events();
    int progress = 0;
    events.objectiveProgress.DirectAddListener(KTN::Listener::Of([&](BaseObjective*) { ++progress; }));
    events.deliverySuccess.Invoke(delivery);
    events.deliverySuccess.Invoke(delivery);
    EXPECT_EQ(objective->progressCount, 3);
    EXPECT_EQ(progress, 2);
    EXPECT_EQ(std::count(heard.begin(), heard.end(), "ended"), 1);
}

TEST_F(DeliveryTest, AnObjectiveWithoutDeliveriesOrStockPointsSaysSoAndStaysIdle) {
    struct Case {
        const char* name;
        void (*setUp)(DeliveryObjective&);
        const char* error;
    };
    const Case cases[] = {
        {"no deliveries", [](DeliveryObjective& o) { o.deliveries.clear(); },
         "DeliveryObjective 'Deliveries': deliveries is empty; no delivery comes"},
        {"no stock point",
         [](DeliveryObjective& o) {
             o.deliveries.assign(1, Delivery());
             o.deliveries[0].stockObject = engine::SceneObject::Create("Shelf");
             o.stockPositions.anchor->points.clear();
         },
         "DeliveryObjective 'Deliveries': stockPositions has no point for the parcels to stock"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        c.setUp(*objective);
        engine::LogCapture log;
        Start();
        UntilLevelTime(LevelScheduler::levelTime() + 4000);
        EXPECT_EQ(log.Count(engine::LogType::Error, c.error), 1);
        EXPECT_EQ(DeliveryMan::currentDeliveryMan(), nullptr);
    }
}

// The delivery scene that seeds the scene fuzzer: no man template, a parcel template that is the
// objective's own object, negative times and no steps to complete. The shift plays without a man.
class DeliverySceneDataTest : public GameTestFixture {
protected:
    DeliverySceneDataTest() { WriteSeedScene("Deliveries.scene.json"); }
};

TEST_F(DeliverySceneDataTest, BadDeliveryDataPlaysWithoutAMan) {
    engine::LogCapture log;
    runtime->Scenes().LoadScene("Scenes/Deliveries");
    engine::SceneObject::Create("Scheduler")->AddComponent<LevelScheduler>()->gameStarted = true;
    runtime->StepFrames(2, 0.02f);
    auto* objective = runtime->FindObjectOfType<DeliveryObjective>();
    ASSERT_NE(objective, nullptr);
    objective->shiftDuration = 4000;
    KTN::GameEventSystem::Events().startOfShift.Invoke(nullptr);
    runtime->StepFrames(300, 0.02f);
    EXPECT_EQ(DeliveryMan::currentDeliveryMan(), nullptr);
    EXPECT_EQ(objective->deliveryIndex, 2) << "three appearances, each without a man";
    EXPECT_EQ(objective->progressCount, 0);
}

}  // namespace
