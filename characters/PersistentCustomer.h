#pragma once
#include <memory>
#include <vector>

#include "characters/Customer.h"
#include "engine/Object.h"
#include "engine/TypeInfo.h"

class CustomerParameters;
class PersistentCustomerSpawnStation;
class SimpleInstancedMaterialControl;

// A customer who never leaves the scene: it sits at its spawn station, waits there as available and takes
// on scheduled visits one after another, paying each at its own station.
class PersistentCustomer : public Customer {
public:
    ENGINE_TYPE(PersistentCustomer, Customer)
    void Describe(engine::FieldVisitor& visitor) override;

    // Replaces the customer's enable: its own states, an empty queue, the animator feed and the mood
    // listeners; it joins no list and keeps its order index and station.
    void OnEnabled() override;
    void OnDisabled() override;
    // Nothing to fulfil: no luggage or other constraint.
    void FulfillRequirement() override {}
    // The next order, a walk back to the spawn station first when served elsewhere, else the checkout.
    void ValidateCurrentOrder() override;
    void OnEmptyQueueAfterActionFinished() override;
    // Closes the balloon and becomes available again at once; it never walks out.
    void OnMoodDeadWhileAsking(bool nearestExitPoint, bool ignoreLanguage) override;

    // Becomes available and registers with the manager.
    void OnSpawn();
    void MakeAvailable();
    bool IsAvailable() const;
    // Asking for its service, available or paying: the states it spends at its station.
    bool IsOnStation() const;
    // Takes on the visit: its record and hearts, then the state of its first order.
    void SetOrderList(CustomerParameters* p_parameters);
    // The end of a visit: hearts reset, customerExit, available again.
    void ResetHeartsAndMakeAvailable();
    void OnAllHeartsCheckedOut();
    // Highlights the customer while it sits at its station.
    void OnPointerEnter() override;
    void OnPointerExit() override;

    engine::Ref<PersistentCustomerSpawnStation> SpawnStation;
    // The highlight controls of the object and its active children, found when enabled.
    std::vector<engine::Ref<SimpleInstancedMaterialControl>> materialControlers;
};
