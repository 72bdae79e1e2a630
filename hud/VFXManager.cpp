#include "hud/VFXManager.h"

#include "app/data/GameParameters.h"
#include "app/localization/Localization.h"
#include "characters/Customer.h"
#include "engine/FieldVisitor.h"
#include "engine/Input.h"
#include "engine/Log.h"
#include "engine/RectTransform.h"
#include "engine/Runtime.h"
#include "engine/SceneObject.h"
#include "engine/Transform.h"
#include "framework/AutoDespawnPool.h"
#include "framework/CatalogueEvents.h"
#include "framework/EventHolder.h"
#include "framework/GameEventSystem.h"
#include "framework/WaitForMilliseconds.h"
#include "hud/FeedbackSimpleText.h"
#include "hud/ParticleVFX.h"

VFXManager::VFXManager() = default;
VFXManager::~VFXManager() = default;

void VFXManager::Describe(engine::FieldVisitor& v) {
    Singleton::Describe(v);
    v.Field("overlayVFXCanvas", overlayVFXCanvas);
    v.Field("confettiVFX", confettiVFX);
    v.Field("confettiRainVFX", confettiRainVFX);
}

void VFXManager::OnEnabled() {
    KTN::EventHolder& events = KTN::GameEventSystem::Events();
    {
        // One registering block for every listener.
        auto context = KTN::GameEventSystem::Context(this);
        events.quickAssign.AddListener(KTN::Listener::Of(this, &VFXManager::OnQuickAssign));
        events.customerHeartCheckedout.AddListener(
            KTN::Listener::Of(this, &VFXManager::PopCheckoutHeartToScore));
        events.ConfettiParticleSpawn.AddListener(KTN::Listener::Of(this, &VFXManager::PopConfettiParticles));
        events.ConfettiRainParticleSpawn.AddListener(
            KTN::Listener::Of(this, &VFXManager::PopConfettiRainParticles));
    }
    engine::RectTransform* overlay = overlayVFXCanvas.Get();
    confettiParticlesPool = BuildPool("confettiVFX", confettiVFX.Get(), 2, overlay);
    confettiRainParticlesPool = BuildPool("confettiRainVFX", confettiRainVFX.Get(), 2, overlay);
}

std::unique_ptr<KTN::AutoDespawnPool> VFXManager::BuildPool(const char* field, ParticleVFX* poolTemplate,
                                                            int size, engine::RectTransform* parent) {
    if (poolTemplate == nullptr) {
        engine::Debug::LogError(std::string(field) + " is not set in VFX manager");
        return nullptr;
    }
    auto pool = std::make_unique<KTN::AutoDespawnPool>();
    pool->InitWithSize(size, poolTemplate, parent ? parent->GetTransform() : nullptr);
    return pool;
}

void VFXManager::SpawnAt(KTN::AutoDespawnPool* pool, glm::vec3 position) {
    if (pool == nullptr) return;
    if (KTN::AutoDespawnPoolableComponent* object = pool->Spawn())
        object->GetTransform()->SetPosition(position);
}

void VFXManager::PopConfettiParticles() {
    SpawnAt(confettiParticlesPool.get(), glm::vec3(0.0f));
}

void VFXManager::PopConfettiRainParticles(glm::vec3 position) {
    SpawnAt(confettiRainParticlesPool.get(), {position.x, position.y, 0.0f});
}

void VFXManager::DeactivateConfettiVFX() {
    if (confettiParticlesPool) confettiParticlesPool->DeactivateAll();
    if (confettiRainParticlesPool) confettiRainParticlesPool->DeactivateAll();
}

void VFXManager::OnFrame() {
    if (engine::Runtime::Current().GetInput().GetKeyDown("C")) PopConfettiParticles();
}

void VFXManager::OnDisabled() {
    KTN::GameEventSystem::UnregisterFromAllEvents(this);
}

void VFXManager::PopCheckoutHeartToScore(Customer* customer) {
    PopHeartFromCustomerToScore(customer, true, &KTN::GameEventSystem::Events().checkoutHeartReachedScore);
}

void VFXManager::OnQuickAssign(Customer* customer) {
    PopHeartFromCustomerToScore(customer, false,
                                &KTN::GameEventSystem::Events().quickAssignHeartReachedScore);
}

void VFXManager::PopHeartFromCustomerToScore(Customer* customer, bool /*upsideDown*/,
                                             KTN::GameEvent<float>* reached) {
    if (customer == nullptr) return;
    // The customer's multiplier is read when the heart leaves: the customer may be gone when it lands.
    StartRoutine(HeartFlight(reached, customer->HeartPointMultiplier()));
}

engine::Routine VFXManager::HeartFlight(KTN::GameEvent<float>* reached, float multiplier) {
    const GameParameters* parameters = GameParameters::Instance();
    co_await KTN::WaitForMilliseconds(parameters ? parameters->heartFXTravelDuration : 500);
    if (reached) reached->Invoke(multiplier);
}

void VFXManager::PopUpgradedParticles(glm::vec3 position, glm::vec3 /*scale*/) {
    ++upgradedParticlesPopped;
    lastUpgradedParticlesPosition = position;
}

void VFXManager::ShowStartOfService() {
    KTN::GameEventSystem::Events().showFeedbackMessage.Invoke(
        FeedbackSimpleText{KTN::Localization::Localize("gamePlay_vfxText_startOfService"), 1000});
}
