#pragma once
#include <glm/glm.hpp>
#include <memory>
#include <string>
#include <vector>

#include "GuestFixture.h"
#include "WalkingFixture.h"
#include "characters/AnchorPoint.h"
#include "characters/Customer.h"
#include "characters/CustomerParameters.h"
#include "characters/Hero.h"
#include "characters/IdleState.h"
#include "characters/MistakeState.h"
#include "characters/WorkState.h"
#include "framework/EventHolder.h"
#include "framework/GameEventSystem.h"
#include "framework/Listener.h"
#include "stations/Service.h"
#include "stations/Station.h"
#include "stations/StationParameters.h"

// A running shift on the floor with its desk: the level clock at 20 ms a frame, and the hero made from
// the guest template standing at the left of the floor (screen 1, 5). Stations of the kind
// "Stations/MassageTable" (one hero service, "Services/Massage", whose hero animation is the 1 s Wave
// clip shown for 1000 ms) with a hero point one unit left of them and a customer point one unit right.
class HeroTest : public GuestTest {
protected:
    void SetUp() override {
        GuestTest::SetUp();
        runtime->Scenes().SetActiveScene(runtime->Scenes().CreateScene("Level"));
        projection = MakeShiftCamera();
        BuildFloorWithDesk();
        RunLevelClock();
        guest->GetTransform()->SetPosition(projection->ScreenToWorld({1, 5}));
        hero = guest->GetSceneObject()->AddComponent<Hero>();
        Frames(1);  // the hero builds its machine on its first frame
    }

    void Frames(int count) { runtime->StepFrames(count, kFrame); }
    // Steps until the hero is idle with an empty queue; the frames taken, -1 when it never is.
    int UntilIdle(int most = 2000) {
        for (int i = 1; i <= most; ++i) {
            Frames(1);
            if (hero->StateQueueCount() == 0 && Is<IdleState>()) return i;
        }
        return -1;
    }
    template <class S>
    bool Is() const {
        return hero->GetCurrentStateType() == std::type_index(typeid(S));
    }

    Station* MakeStation(const std::string& name, glm::vec2 screen) {
        engine::SceneObject* object = engine::SceneObject::Create(name);
        object->GetTransform()->SetPosition(projection->ScreenToWorld(screen));
        auto* station = object->AddComponent<Station>();
        station->parameters = Load<StationParameters>("Stations/MassageTable");
        AnchorPoint point;
        point.screenOffset = {-1, 0};
        station->heroPoints.Add(station, point, "heroPoints");
        point.screenOffset = {1, 0};
        station->customerPoints.Add(station, point, "customerPoints");
        return station;
    }
    // A customer asking for the massage, standing at the screen point.
    Customer* MakeMassageCustomer(const std::string& name, glm::vec2 screen) {
        auto record = std::make_unique<CustomerParameters>();
        record->orderList.emplace_back(Load<StationParameters>("Stations/MassageTable"),
                                       Load<Service>("Services/Massage"));
        Customer* customer = MakeCustomer(name);
        customer->GetCharacter()->characterAnimator =
            customer->GetSceneObject()->AddComponent<engine::Animator>();
        customer->parameters = record.get();
        customer->TestRequireHeroFlag = true;
        customer->GetTransform()->SetPosition(projection->ScreenToWorld(screen));
        records.push_back(std::move(record));
        return customer;
    }
    // A station with that customer already at it.
    Station* OccupiedStation(const std::string& name, glm::vec2 screen, Customer** customer = nullptr) {
        Station* station = MakeStation(name, screen);
        Customer* at = MakeMassageCustomer(name + " customer", screen + glm::vec2(1, 0));
        station->ReserveStation(at);
        station->CustomerHasArrived(at);
        if (customer) *customer = at;
        return station;
    }

    // Names of the hero events raised, in order.
    void RecordHeroEvents() {
        auto& events = KTN::GameEventSystem::Events();
        auto note = [this](const char* what) {
            return KTN::Listener::Of([this, what](ICharacterDestination*) { eventLog.push_back(what); });
        };
        events.heroStartsMoving.DirectAddListener(note("heroStartsMoving"));
        events.heroArrivedAtDestination.DirectAddListener(note("heroArrivedAtDestination"));
        events.heroStoppedMoving.DirectAddListener(note("heroStoppedMoving"));
        events.heroArrivdAtPoint.DirectAddListener(
            KTN::Listener::Of([this](MoveToParam*) { eventLog.push_back("heroArrivdAtPoint"); }));
        events.workStarting.DirectAddListener(KTN::Listener::Of([this](GameButton*) {
            eventLog.push_back("workStarting");
            workStartedAt = LevelScheduler::levelTime();
        }));
        events.workFinished.DirectAddListener(KTN::Listener::Of([this](GameButton*) {
            eventLog.push_back("workFinished");
            workFinishedAt = LevelScheduler::levelTime();
        }));
        events.heroMistake.DirectAddListener(
            KTN::Listener::Of([this](GameButton*) { eventLog.push_back("heroMistake"); }));
    }

    PlaneProj* projection = nullptr;
    Hero* hero = nullptr;
    std::vector<std::unique_ptr<CustomerParameters>> records;
    std::vector<std::string> eventLog;
    int workStartedAt = -1;
    int workFinishedAt = -1;
};
