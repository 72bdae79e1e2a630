#pragma once
#include <glm/vec3.hpp>
#include <memory>

#include "engine/Object.h"
#include "engine/Routine.h"
#include "engine/TypeInfo.h"
#include "framework/GameEvent.h"
#include "framework/Singleton.h"

class Customer;
class ParticleVFX;

namespace engine {
class RectTransform;
}
namespace KTN {
class AutoDespawnPool;
}

// The shift's visual feedback. For now only the hearts' way to the score: a checkout or quick-assign
// heart "flies" for GameParameters.heartFXTravelDuration ms of game time, then its arrival event carries
// the customer's heart point multiplier to the score.
class VFXManager : public KTN::Singleton<VFXManager> {
public:
    ENGINE_TYPE(VFXManager, KTN::Singleton<VFXManager>)

    VFXManager();
    ~VFXManager() override;
    void Describe(engine::FieldVisitor& visitor) override;

    // Listens to the catalogue events, then builds the pools (a pool without its template is reported and
    // its effect skipped).
    void OnEnabled() override;
    void OnDisabled() override;
    // The key C pops confetti.
    void OnFrame() override;

    // A confetti object from its pool at the origin.
    void PopConfettiParticles();
    // A confetti-rain object at the world position, with z 0.
    void PopConfettiRainParticles(glm::vec3 position);
    // Every active confetti and confetti rain back in its pool at once.
    void DeactivateConfettiVFX();

    // One checkout heart, upside down, arriving as `checkoutHeartReachedScore`.
    void PopCheckoutHeartToScore(Customer* customer);
    // The quick-assign heart, arriving as `quickAssignHeartReachedScore`.
    void OnQuickAssign(Customer* customer);
    // A heart from the customer to the score bar; nothing for a missing customer.
    void PopHeartFromCustomerToScore(Customer* customer, bool upsideDown, KTN::GameEvent<float>* reached);
    // The burst that marks a just-upgraded object; counted, drawn by the particle layer when it has one.
    void PopUpgradedParticles(glm::vec3 position, glm::vec3 scale);

    engine::Ref<engine::RectTransform> overlayVFXCanvas;
    engine::Ref<ParticleVFX> confettiVFX;
    engine::Ref<ParticleVFX> confettiRainVFX;
    std::unique_ptr<KTN::AutoDespawnPool> confettiParticlesPool;
    std::unique_ptr<KTN::AutoDespawnPool> confettiRainParticlesPool;

    int upgradedParticlesPopped = 0;
    glm::vec3 lastUpgradedParticlesPosition{0.0f};
    // The localized start-of-service message for 1000 ms, as a feedback message.
    static void ShowStartOfService();

private:
    // A pool of `size` clones of the template under the canvas; none, with an error line naming the field,
    // without a template.
    std::unique_ptr<KTN::AutoDespawnPool> BuildPool(const char* field, ParticleVFX* poolTemplate, int size,
                                                    engine::RectTransform* parent);
    static void SpawnAt(KTN::AutoDespawnPool* pool, glm::vec3 position);
    engine::Routine HeartFlight(KTN::GameEvent<float>* reached, float multiplier);
};
