#include <gtest/gtest.h>

#include <vector>

#include "GameTestFixture.h"
#include "characters/Customer.h"
#include "characters/CustomerParameters.h"
#include "engine/SceneObject.h"
#include "framework/CatalogueEvents.h"
#include "framework/EventHolder.h"
#include "framework/GameEventSystem.h"
#include "hud/VFXManager.h"
#include "stations/Service.h"
#include "stations/Station.h"

namespace {

class VFXManagerTest : public GameTestFixture {};

// A checkout heart and a quick-assign heart each land after the travel duration (500 ms of game time by
// default) as their own event, carrying the station's multiplier times the service's; a missing customer
// flies nothing.
TEST_F(VFXManagerTest, HeartsReachTheScoreAfterTheirFlightWithTheCustomersMultiplier) {
    engine::SceneObject::Create("VFX")->AddComponent<VFXManager>();
    Station* station = engine::SceneObject::Create("Desk")->AddComponent<Station>();
    station->heartPointMultiplier = 2.0f;
    SelfTreatment service;
    service.heartPointMultiplier = 1.5f;
    CustomerParameters parameters;
    parameters.orderList.emplace_back(nullptr, &service);
    Customer* customer = engine::SceneObject::Create("Customer")->AddComponent<Customer>();
    customer->parameters = &parameters;
    customer->currentStation(station);

    KTN::EventHolder& events = KTN::GameEventSystem::Events();
    struct Case {
        const char* name;
        KTN::GameEvent<Customer*>* raised;
        KTN::GameEvent<float>* reached;
        KTN::GameEvent<float>* other;
    } cases[] = {
        {"checkout", &events.customerHeartCheckedout, &events.checkoutHeartReachedScore,
         &events.quickAssignHeartReachedScore},
        {"quick assign", &events.quickAssign, &events.quickAssignHeartReachedScore,
         &events.checkoutHeartReachedScore},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<float> landed, otherLanded;
        const int owner = 0;
        {
            auto context = KTN::GameEventSystem::Context(&owner);
            c.reached->AddListener(KTN::Listener::Of([&](float m) { landed.push_back(m); }));
            c.other->AddListener(KTN::Listener::Of([&](float m) { otherLanded.push_back(m); }));
        }
        c.raised->Invoke(customer);
        c.raised->Invoke(nullptr);
        runtime->StepFrames(14, 1.0f / 30.0f);  // 466 ms
        EXPECT_TRUE(landed.empty());
        runtime->StepFrames(2, 1.0f / 30.0f);  // 533 ms
        EXPECT_EQ(landed, std::vector<float>{3.0f});
        EXPECT_TRUE(otherLanded.empty());
        KTN::GameEventSystem::UnregisterFromAllEvents(&owner);
    }
}

}  // namespace
