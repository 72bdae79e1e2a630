#pragma once
#include <string>
#include <vector>

#include "characters/AnchorReference.h"
#include "engine/Asset.h"
#include "engine/Object.h"
#include "engine/Routine.h"
#include "engine/TypeInfo.h"
#include "framework/KTNComponent.h"

namespace engine {
class AnimationCurve;
class Animator;
class Transform;
}  // namespace engine
class Customer;
class Service;
class Station;
class StationParameters;
struct CustomerAndAnimation;

// A basket holding a customer's luggage while the customer is served.
class Deposit : public KTN::KTNComponent {
public:
    ENGINE_TYPE(Deposit, KTN::KTNComponent)
    void Describe(engine::FieldVisitor& visitor) override;

    // Takes the luggage the customer carries, under luggagePosition.
    void FromCustomer(Customer* customer);
    // The customer picks its luggage up again, when the basket holds it.
    void ToCustomer(Customer* customer);
    void Show(bool show);
    void Destroy();

    engine::Ref<engine::Transform> luggagePosition;
    engine::Ref<engine::Transform> luggage;
    // The drop entry that made the basket.
    int index = 0;
};

// Per service, the basket that takes the luggage.
class ServiceDepositList : public engine::Asset {
public:
    ENGINE_TYPE(ServiceDepositList, engine::Asset)
    struct ServiceAndDespositTemplate {
        void Describe(engine::FieldVisitor& visitor);
        Service* service = nullptr;
        Deposit* template_ = nullptr;
    };
    void Describe(engine::FieldVisitor& visitor) override;

    // From the last entry to the first, the index of the first entry of that service; -1 when none.
    int GetServiceIndex(const Service* service) const;
    // A clone of the entry's template at the position, holding the customer's luggage; none for a bad index.
    Deposit* SpawnContainer(Customer* customer, glm::vec3 position, int index) const;

    std::vector<ServiceAndDespositTemplate> serviceAndTemplates;
};

// Which services leave their luggage.
class DespositSettings : public engine::Asset {
public:
    ENGINE_TYPE(DespositSettings, engine::Asset)
    void Describe(engine::FieldVisitor& visitor) override;

    int GetServiceIndex(const Service* service) const;
    // The service of the customer's current order leaves its luggage.
    bool IsAffected(const Customer* customer) const;
    // None for an unaffected service.
    Deposit* SpawnContainer(Customer* customer, glm::vec3 position) const;

    ServiceDepositList* deposits = nullptr;
};

// Where luggage is collected again, and how fast the basket comes back.
class PickupSettings : public engine::Asset {
public:
    ENGINE_TYPE(PickupSettings, engine::Asset)
    void Describe(engine::FieldVisitor& visitor) override;

    StationParameters* station = nullptr;
    // Game milliseconds.
    int moveDuration = 1000;
    engine::AnimationCurve* curve = nullptr;
};

// Takes customers' luggage into baskets while they are served at some stations, parks the baskets and
// brings them back where the customers collect their luggage.
class DepositStation : public KTN::KTNComponent {
public:
    ENGINE_TYPE(DepositStation, KTN::KTNComponent)
    struct StationSettings {
        void Describe(engine::FieldVisitor& visitor);
        Station* station = nullptr;
        DespositSettings* depositSettings = nullptr;
    };
    struct DroppedObject {
        engine::Ref<Customer> customer;
        engine::Ref<Deposit> deposit;
    };
    void Describe(engine::FieldVisitor& visitor) override;
    void OnCreated() override;
    void OnDestroyed() override;

    // A drop entry for the customer's station and service starts a drop (unless it has a basket); false
    // when no entry matches.
    bool CheckDrop(Customer* customer, int delay);
    engine::Routine Drop(engine::Ref<Customer> customer, int entry, int delay);
    bool CheckPickup(Customer* customer);
    bool RemoveBasket(Customer* customer);
    Deposit* BasketOf(const Customer* customer) const;

    void OnCustomerStartedWork(CustomerAndAnimation work);
    void OnHeroStartedCustomerInteraction(Customer* customer);
    void OnCustomerFinishedWork(Customer* customer);
    void OnCustomerStartedMoving(Customer* customer);
    void OnCustomerExit(Customer* customer);

    AnchorReference depositPosition;
    AnchorReference unspawnPosition;
    int gotoUnspawnTime = 500;
    bool hideAfterWork = true;
    std::vector<StationSettings> dropSettings;
    AnchorReference respawnPosition;
    engine::Ref<engine::Animator> moveDespositAnimator;
    std::string startMovingTrigger = "start";
    std::string stopMovingTrigger = "stop";
    AnchorReference pickupPosition;
    bool pickupAtStartOfWork = false;
    std::vector<PickupSettings*> pickupSettings;
    std::vector<DroppedObject> droppedObjects;
    int heroDropBasketDelay = 1000;

private:
    engine::Routine MoveBack(engine::Ref<Deposit> basket, glm::vec3 from, glm::vec3 to,
                             const PickupSettings* entry);
    // The point of the reference at index modulo its count; an error line naming the field without points.
    bool PointAt(const AnchorReference& points, const char* field, int index, glm::vec3& position) const;
    bool IsPickupKind(const PickupSettings* entry, const Customer* customer) const;
};
