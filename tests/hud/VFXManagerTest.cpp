#include <gtest/gtest.h>

#include <vector>

#include "GameTestFixture.h"
#include "characters/Customer.h"
#include "characters/CustomerParameters.h"
#include "engine/Input.h"
#include "engine/Log.h"
#include "engine/ParticleSystem.h"
#include "engine/SceneObject.h"
#include "engine/Transform.h"
#include "framework/AutoDespawnPool.h"
#include "framework/CatalogueEvents.h"
#include "framework/EventHolder.h"
#include "framework/GameEventSystem.h"
#include "hud/ParticleVFX.h"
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

namespace {

// Confetti comes from its pool where asked, rain at z 0; clearing puts every piece back at once; a manager
// without the confetti templates says which field is missing and pops nothing.
TEST_F(VFXManagerTest, ConfettiComesFromItsPoolsAndClearsAtOnce) {
    auto confettiTemplate = [](const char* name) {
        engine::SceneObject* object = engine::SceneObject::Create(name);
        object->SetActive(false);
        object->AddComponent<engine::ParticleSystem>();
        auto* effect = object->AddComponent<ParticleVFX>();
        effect->timeToLive = 3000;
        return effect;
    };
    engine::SceneObject* managerObject = engine::SceneObject::Create("VFX");
    managerObject->SetActive(false);
    auto* vfx = managerObject->AddComponent<VFXManager>();
    vfx->confettiVFX = confettiTemplate("Confetti");
    vfx->confettiRainVFX = confettiTemplate("Rain");
    managerObject->SetActive(true);
    runtime->Step(0.1f);
    auto active = [](KTN::AutoDespawnPool* pool) { return pool->ActiveObjects(); };

    KTN::EventHolder& events = KTN::GameEventSystem::Events();
    events.ConfettiRainParticleSpawn.Invoke(glm::vec3(2, 3, 4));
    events.ConfettiParticleSpawn.Invoke();
    ASSERT_EQ(active(vfx->confettiRainParticlesPool.get()), 1);
    ParticleVFX* rain = nullptr;
    for (ParticleVFX* effect : runtime->FindObjectsOfType<ParticleVFX>(true))
        if (effect->GetTransform()->GetPosition() == glm::vec3(2, 3, 0)) rain = effect;
    ASSERT_NE(rain, nullptr) << "the rain at z 0";
    EXPECT_TRUE(rain->GetComponent<engine::ParticleSystem>()->isPlaying());
    EXPECT_EQ(active(vfx->confettiParticlesPool.get()), 1);
    runtime->GetInput().InjectKeyDown("C");
    runtime->Step(0.1f);
    EXPECT_EQ(active(vfx->confettiParticlesPool.get()), 2) << "the key C";

    vfx->DeactivateConfettiVFX();
    EXPECT_EQ(active(vfx->confettiParticlesPool.get()), 0);
    EXPECT_EQ(active(vfx->confettiRainParticlesPool.get()), 0);
    EXPECT_FALSE(rain->GetComponent<engine::ParticleSystem>()->isPlaying());

    engine::DestroyImmediate(managerObject);
    engine::LogCapture log;
    engine::SceneObject::Create("Bare")->AddComponent<VFXManager>();
    EXPECT_EQ(log.Count(engine::LogType::Error, "confettiVFX is not set in VFX manager"), 1);
    EXPECT_EQ(log.Count(engine::LogType::Error, "confettiRainVFX is not set in VFX manager"), 1);
    events.ConfettiRainParticleSpawn.Invoke(glm::vec3(0));
}

}  // namespace
