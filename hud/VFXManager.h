#pragma once
#include <glm/vec3.hpp>

#include "engine/Routine.h"
#include "engine/TypeInfo.h"
#include "framework/GameEvent.h"
#include "framework/Singleton.h"

class Customer;

// The shift's visual feedback. For now only the hearts' way to the score: a checkout or quick-assign
// heart "flies" for GameParameters.heartFXTravelDuration ms of game time, then its arrival event carries
// the customer's heart point multiplier to the score.
class VFXManager : public KTN::Singleton<VFXManager> {
public:
    ENGINE_TYPE(VFXManager, KTN::Singleton<VFXManager>)

    void OnEnabled() override;
    void OnDisabled() override;

    // One checkout heart, upside down, arriving as `checkoutHeartReachedScore`.
    void PopCheckoutHeartToScore(Customer* customer);
    // The quick-assign heart, arriving as `quickAssignHeartReachedScore`.
    void OnQuickAssign(Customer* customer);
    // A heart from the customer to the score bar; nothing for a missing customer.
    void PopHeartFromCustomerToScore(Customer* customer, bool upsideDown, KTN::GameEvent<float>* reached);
    // The burst that marks a just-upgraded object; counted, drawn by the particle layer when it has one.
    void PopUpgradedParticles(glm::vec3 position, glm::vec3 scale);

    int upgradedParticlesPopped = 0;
    glm::vec3 lastUpgradedParticlesPosition{0.0f};
    // The localized start-of-service message for 1000 ms, as a feedback message.
    static void ShowStartOfService();

private:
    engine::Routine HeartFlight(KTN::GameEvent<float>* reached, float multiplier);
};
