#pragma once
#include <vector>

#include "engine/Object.h"
#include "engine/TypeInfo.h"
#include "framework/Singleton.h"

class CustomerParameters;
class PersistentCustomer;
class PersistentCustomerSpawnStation;

// Hands scheduled visits for persistent stations to an available persistent customer of that kind.
class PersistentCustomerManager : public KTN::Singleton<PersistentCustomerManager> {
public:
    ENGINE_TYPE(PersistentCustomerManager, KTN::Singleton<PersistentCustomerManager>)

    struct StationCustomer {
        engine::Ref<PersistentCustomerSpawnStation> SpawnStation;
        engine::Ref<PersistentCustomer> customer;
    };

    void OnCreated() override;
    void OnDisabled() override;
    void RegisterCustomer(PersistentCustomerSpawnStation* spawnStation, PersistentCustomer* customer);
    void OnLevelFinished();
    // Gives the visit to a random available customer of its station kind; with none, the visit is
    // dropped with customerExit and no customer.
    void OnPersistentCustomerRequest(CustomerParameters* customerParameters);

    // In registration order.
    std::vector<StationCustomer> customers;
};
