/*
 * Checks the balloons a customer shows while asking for a service, a station or a lift floor, and
 * how the customer reacts to being selected. The fixture gives a balloon manager hand-built
 * templates; the customer's create methods then put up a balloon, which the tests read back
 * through its Character. Level time is set by hand, and a short runtime step afterwards lets the
 * balloon act on it. The station kind is shared by the fixture, so its fields must be set before
 * the balloon that should reflect them is created.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "StationsFixture.h"
#include "characters/Customer.h"
#include "characters/CustomerParameters.h"
#include "engine/Canvas.h"
#include "engine/Graphic.h"
#include "engine/Log.h"
#include "engine/Text.h"
#include "level/LevelScheduler.h"
#include "stations/LiftStation.h"
#include "stations/QueueStation.h"
#include "stations/Service.h"
#include "stations/ServiceBalloon.h"
#include "stations/Station.h"
#include "stations/StationBalloon.h"
#include "stations/StationParameters.h"
#include "story/dialogues/BalloonManager.h"

namespace {

// A balloon manager with station, service and bar balloon templates (each with its picture and filler),
// and a customer at a station.
class CustomerBalloonsTest : public StationsTest {
protected:
    void SetUp() override {
        StationsTest::SetUp();
        // The service and bar templates have the same type, so only their object names tell which
        // one a balloon came from.
        manager = engine::SceneObject::Create("Balloons")->AddComponent<BalloonManager>();
        manager->Parameters.serviceBalloonTemplate = Template<ServiceBalloon>("ServiceTemplate");
        manager->Parameters.barBalloonTemplate = Template<ServiceBalloon>("BarTemplate");
        manager->Parameters.stationBalloonTemplate = Template<StationBalloon>("StationTemplate");
        kind = Add<StationParameters>("Stations/Desk");
        kind->balloonSprite = Add<engine::Sprite>("Sprites/Desk");
        engine::SceneObject* object = engine::SceneObject::Create("Guest");
        // Character and Customer sit on the same object; the balloon is looked up through the
        // Character.
        object->AddComponent<Character>();
        customer = object->AddComponent<Customer>();
    }
    // Hands the new object over to the runtime's resources under the given path. The returned
    // pointer does not own it and must not be deleted by a test.
    template <class T>
    T* Add(const std::string& path) {
        return static_cast<T*>(runtime->GetResources().Add(path, std::make_unique<T>()));
    }
    // Builds a template with the child objects its balloon type needs. The choice is made at
    // compile time because the two types have different members, and the unused branch would not
    // compile for the other type; the filler is common to both.
    template <class T>
    T* Template(const char* name) {
        engine::SceneObject* object = engine::SceneObject::Create(name);
        auto* balloon = object->AddComponent<T>();
        auto image = [object](const char* child) {
            return engine::SceneObject::Create(child, object->GetTransform())->AddComponent<engine::Image>();
        };
        if constexpr (std::is_same_v<T, ServiceBalloon>)
            balloon->serviceImage = image("Picture");
        else {
            balloon->stationImage = image("Picture");
            balloon->thinkingDotAnimation = engine::SceneObject::Create("Dots", object->GetTransform());
            balloon->textRequest =
                engine::SceneObject::Create("Floor", object->GetTransform())->AddComponent<engine::Text>();
            // The floor text starts hidden, so a test that finds it active knows the balloon
            // switched it on.
            balloon->textRequest->GetSceneObject()->SetActive(false);
        }
        balloon->quickServiceFiller = image("Filler");
        return balloon;
    }
    // Gives the station the shared kind and makes it the customer's current one, replacing the
    // station set before.
    Station* MakeStation(const char* name, Station* station) {
        station->SetName(name);
        station->parameters = kind;
        customer->currentStation(station);
        return station;
    }
    // Yields null when the customer has no balloon or one of another type, so tests check the
    // result before reading from it.
    template <class T>
    T* Shown() const {
        return dynamic_cast<T*>(customer->GetCharacter()->GetBalloon());
    }

    BalloonManager* manager = nullptr;
    StationParameters* kind = nullptr;
    Customer* customer = nullptr;
};

}  // namespace

// A request of two products shows both pictures in its balloon, whose filler runs down over the quick-service
// time; a service that wants the bar's big balloon gets the bar template.
TEST_F(CustomerBalloonsTest, TheServiceBalloonShowsTheRequestAndRunsDownItsQuickServiceTime) {
    MakeStation("Desk", engine::SceneObject::Create("Desk")->AddComponent<Station>());
    auto* request = Add<ProductRequest>("Services/Breakfast");
    request->products = {coffee(), cake()};
    coffee()->sprite = Add<engine::Sprite>("Sprites/Coffee");
    cake()->sprite = Add<engine::Sprite>("Sprites/Cake");
    request->quickServiceTime = 2000;
    // Set before the balloon is created, so its 2000 ms quick-service time runs from 5000 to 7000.
    LevelScheduler::levelTime(5000);
    customer->CreateServiceBalloon(request);
    auto* balloon = Shown<ServiceBalloon>();
    ASSERT_NE(balloon, nullptr);
    EXPECT_EQ(balloon->Customer.Get(), customer);
    EXPECT_EQ(balloon->shownSprites, (std::vector<engine::Sprite*>{coffee()->sprite, cake()->sprite}));
    EXPECT_EQ(balloon->parentCanvas->GetSceneObject()->GetName(), "ServiceBalloonCanvas");
    // At 6000 half of the 2000 ms is left, giving 0.5; at 7000 nothing is left. The value at 8000
    // shows that the filler stays at 0 and does not turn negative.
    for (const auto& [time, fill] :
         std::vector<std::pair<int, float>>{{6000, 0.5f}, {7000, 0.0f}, {8000, 0.0f}}) {
        LevelScheduler::levelTime(time);
        runtime->Step(0.02f);
        EXPECT_FLOAT_EQ(balloon->quickServiceFiller->fillAmount(), fill) << time;
    }
    EXPECT_TRUE(balloon->fillIsEmpty);

    auto* cocktail = Add<ProductRequest>("Services/Cocktail");
    cocktail->products = {tea()};
    cocktail->BigBarBalloon = true;
    customer->CreateServiceBalloon(cocktail);
    // A new request must bring up a new balloon; finding the earlier one here would make the check
    // of its name meaningless.
    ASSERT_NE(Shown<ServiceBalloon>(), balloon);
    // Tests for a prefix: rfind from position 0 returns 0 only if the name begins with
    // "BarTemplate", so anything added to the name of a copy is allowed.
    EXPECT_EQ(Shown<ServiceBalloon>()->GetSceneObject()->GetName().rfind("BarTemplate", 0), 0u);
}

// The station balloon shows the kind's picture, its upgrade picture only for an upgraded best station of a
// kind that has one, and nothing at a queue spot that shows no balloon; a tap raises stationBalloonClicked.
TEST_F(CustomerBalloonsTest, TheStationBalloonShowsTheKindAndTellsItsTap) {
    engine::Sprite* upgraded = Add<engine::Sprite>("Sprites/DeskGold");
    Station* desk = MakeStation("Desk", engine::SceneObject::Create("Desk")->AddComponent<Station>());
    struct Case {
        int upgradeLevel;
        engine::Sprite* upgradeSprite;
        engine::Sprite* shown;
    };
    // Level 0 ignores the upgrade picture, level 1 without such a picture falls back to the plain
    // one, and only level 1 with a picture shows it. Both conditions are needed.
    for (const Case& c : {Case{0, upgraded, kind->balloonSprite}, Case{1, nullptr, kind->balloonSprite},
                          Case{1, upgraded, upgraded}}) {
        desk->currentUpgradeLevel = c.upgradeLevel;
        kind->upgradeBalloonSprite = c.upgradeSprite;
        customer->CreateStationBalloon(kind);
        auto* balloon = Shown<StationBalloon>();
        ASSERT_NE(balloon, nullptr);
        EXPECT_EQ(customer->CurrentStationBalloon.Get(), balloon);
        EXPECT_EQ(balloon->stationImage->sprite.Get(), c.shown) << c.upgradeLevel;
    }
    Record<KTN::GameEvent<Customer*>, Customer*>(events().stationBalloonClicked, "clicked");
    Shown<StationBalloon>()->OnClicked();
    EXPECT_EQ(heard, std::vector<std::string>{"clicked"});
    engine::LogCapture log;
    // A tap without a customer has nobody to report, so it ends in a logged error.
    Shown<StationBalloon>()->Customer = nullptr;
    Shown<StationBalloon>()->OnClicked();
    EXPECT_EQ(log.Count(engine::LogType::Error, "Station balloon was clicked but it has no customer"), 1);

    // Remembered because the queue spot is expected to leave the customer's current balloon as it
    // was, neither replacing nor clearing it.
    StationBalloon* before = customer->CurrentStationBalloon.Get();
    MakeStation("Spot", engine::SceneObject::Create("Spot")->AddComponent<QueueStation>());
    customer->CreateStationBalloon(kind);
    EXPECT_EQ(customer->CurrentStationBalloon.Get(), before) << "a spot without balloons shows none";
}

// Selecting a customer raises its hand and blinks every material control of it and its active children;
// deselecting stops the blinks.
TEST_F(CustomerBalloonsTest, SelectionBlinksTheCustomersMaterialControlsUntilDeselected) {
    engine::SceneObject* object = customer->GetSceneObject();
    auto* body = object->AddComponent<SimpleInstancedMaterialControl>();
    engine::SceneObject* hatObject = engine::SceneObject::Create("Hat", object->GetTransform());
    auto* hat = hatObject->AddComponent<SimpleInstancedMaterialControl>();
    engine::SceneObject* hidden = engine::SceneObject::Create("Hidden", object->GetTransform());
    // Switched off before LinkParameters runs, since the active state at that moment decides
    // whether the child's control is linked.
    hidden->SetActive(false);
    auto* spare = hidden->AddComponent<SimpleInstancedMaterialControl>();
    // Collects the material controls, so it comes after they have been added; a control added
    // later would not be among those gathered here.
    customer->LinkParameters();
    Record<KTN::GameEvent<Customer*>, Customer*>(events().customerSelected, "selected");
    Record<KTN::GameEvent<Customer*>, Customer*>(events().customerDeselected, "deselected");
    customer->OnSelected();
    EXPECT_TRUE(customer->handUp);
    customer->OnDeselected();
    EXPECT_FALSE(customer->handUp);
    // Selecting requests the blink and deselecting requests its stop, in this order and once each,
    // for the customer's own control and for the hat's.
    const std::vector<std::string> both = {"HighlightBlink", "StopHighlightBlink"};
    EXPECT_EQ(body->requests, both);
    EXPECT_EQ(hat->requests, both);
    EXPECT_TRUE(spare->requests.empty()) << "an inactive child is not linked";
    EXPECT_EQ(heard, (std::vector<std::string>{"selected", "deselected"}));
}

// A customer on the lift's second line thinks, then asks for a newly drawn floor 2500 level ms later; at the
// waiting station it shows its floor, drawn when it had none.
TEST_F(CustomerBalloonsTest, LiftRidersShowTheirFloorInTheStationBalloon) {
    auto* lift = engine::SceneObject::Create("Lift")->AddComponent<LiftStation>();
    lift->SecondLineQueueStation = engine::SceneObject::Create("Second")->AddComponent<QueueStation>();
    lift->LiftWaitingStation = engine::SceneObject::Create("Wait")->AddComponent<LiftWaitingStation>();
    CustomerParameters record;
    customer->parameters = &record;
    // Makes this kind of station ask with a text, the floor number, in its balloon.
    kind->textRequest = true;

    // Which spot the customer occupies separates the two cases: thinking first on the second line,
    // an immediate floor at the waiting station.
    lift->SecondLineQueueStation->occupant = customer;
    LevelScheduler::levelTime(1000);
    customer->CreateStationBalloon(kind);
    auto* balloon = Shown<StationBalloon>();
    ASSERT_NE(balloon, nullptr);
    EXPECT_TRUE(balloon->thinkingDotAnimation->ActiveSelf());
    // The balloon was made at 1000, so the floor is due at 3500. At 3490 it must still be hidden;
    // ten milliseconds later the dots give way to the text.
    LevelScheduler::levelTime(3490);
    runtime->Step(0.02f);
    EXPECT_FALSE(balloon->textRequest->GetSceneObject()->ActiveSelf());
    LevelScheduler::levelTime(3500);
    runtime->Step(0.02f);
    EXPECT_FALSE(balloon->thinkingDotAnimation->ActiveSelf());
    ASSERT_TRUE(balloon->textRequest->GetSceneObject()->ActiveSelf());
    // The floor is drawn, so only its range of 2 to 4 is fixed. The text is compared with the
    // number stored in the customer's record, which ties the two together whatever was drawn.
    EXPECT_GE(record.FloorRequest, 2);
    EXPECT_LE(record.FloorRequest, 4);
    EXPECT_EQ(balloon->textRequest->text, std::to_string(record.FloorRequest));

    // The second line is cleared first, so the customer occupies only the waiting station.
    lift->SecondLineQueueStation->occupant.Reset();
    lift->LiftWaitingStation->occupant = customer;
    // 0 stands for no floor yet and makes the balloon draw one, while a stored 3 must be kept. In
    // both cases the text matches the record at once, without a thinking time.
    for (const int stored : {0, 3}) {
        record.FloorRequest = stored;
        customer->CreateStationBalloon(kind);
        balloon = Shown<StationBalloon>();
        ASSERT_TRUE(balloon->textRequest->GetSceneObject()->ActiveSelf());
        // The floor takes the place of the station's picture.
        EXPECT_FALSE(balloon->stationImage->GetSceneObject()->ActiveSelf());
        if (stored != 0) {
            EXPECT_EQ(record.FloorRequest, stored);
        }
        EXPECT_EQ(balloon->textRequest->text, std::to_string(record.FloorRequest));
    }
}
