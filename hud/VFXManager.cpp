#include "hud/VFXManager.h"

#include "app/data/GameParameters.h"
#include "app/localization/Localization.h"
#include "characters/Customer.h"
#include "framework/CatalogueEvents.h"
#include "framework/EventHolder.h"
#include "framework/GameEventSystem.h"
#include "framework/WaitForMilliseconds.h"
#include "hud/FeedbackSimpleText.h"

void VFXManager::OnEnabled() {
    KTN::EventHolder& events = KTN::GameEventSystem::Events();
    auto context = KTN::GameEventSystem::Context(this);
    events.quickAssign.AddListener(KTN::Listener::Of(this, &VFXManager::OnQuickAssign));
    events.customerHeartCheckedout.AddListener(KTN::Listener::Of(this, &VFXManager::PopCheckoutHeartToScore));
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
