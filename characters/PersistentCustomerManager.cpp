/*
 * Keeps the station and customer pairs registered for the running level and uses them to place
 * incoming visits. Registration fills the list; a request event draws at random among the pairs
 * whose station kind matches and whose customer is free, and that customer receives the order. The
 * end of a level and disabling both empty the list, so customers must register again before later
 * requests can be served.
 */
#include "characters/PersistentCustomerManager.h"

#include <random>
#include <string>

#include "characters/CustomerParameters.h"
#include "characters/PersistentCustomer.h"
#include "characters/PersistentCustomerSpawnStation.h"
#include "framework/CollectionsExtensions.h"
#include "framework/EventHolder.h"
#include "framework/GameEventSystem.h"
#include "framework/Listener.h"
#include "framework/StringExtensions.h"
#include "stations/StationParameters.h"

using KTN::StringExtensions;

void PersistentCustomerManager::OnCreated() {
    Singleton::OnCreated();
    customers.clear();
    KTN::EventHolder& events = KTN::GameEventSystem::Events();
    events.findPersistentCustomer.AddListener(
        KTN::Listener::Of(this, &PersistentCustomerManager::OnPersistentCustomerRequest), this);
    events.levelFinished.AddListener(KTN::Listener::Of(this, &PersistentCustomerManager::OnLevelFinished),
                                     this);
}

void PersistentCustomerManager::OnDisabled() {
    customers.clear();
    KTN::GameEventSystem::UnregisterFromAllEvents(this);
}

void PersistentCustomerManager::RegisterCustomer(PersistentCustomerSpawnStation* spawnStation,
                                                 PersistentCustomer* customer) {
    Log(StringExtensions::InYellow("Register PersistentCustomer"));
    // There is no check for duplicates: a pair registered twice has two entries and so twice the
    // chance in the draw.
    customers.push_back({spawnStation, customer});
}

void PersistentCustomerManager::OnLevelFinished() {
    customers.clear();
}

void PersistentCustomerManager::OnPersistentCustomerRequest(CustomerParameters* customerParameters) {
    Log(StringExtensions::InYellow("OnPersistentCustomerRequest"));
    // A null request or one without station parameters leaves kind null, which matches no entry
    // and ends like a request that found nobody.
    const StationParameters* kind =
        customerParameters ? customerParameters->PersistantStationParameters() : nullptr;
    // These pointers lead into the customers vector, so nothing may add or remove entries until
    // the chosen one has been used.
    std::vector<StationCustomer*> eligible;
    for (StationCustomer& record : customers) {
        // Either object may be gone since registration; the unchecked use of chosen->customer at
        // the end relies on both being tested here.
        const PersistentCustomerSpawnStation* station = record.SpawnStation.Get();
        const PersistentCustomer* customer = record.customer.Get();
        if (kind != nullptr && station != nullptr && customer != nullptr &&
            StationParameters::Equal(station->parameters, kind) && customer->IsAvailable())
            eligible.push_back(&record);
    }
    if (eligible.empty()) {
        // Listeners of customerExit must accept null, which here stands for a visit that nobody
        // took.
        KTN::GameEventSystem::Events().customerExit.Invoke(nullptr);
        Log(StringExtensions::InYellow("No eligible customers"));
        return;
    }
    Log(StringExtensions::InYellow("Eligible customers :" + std::to_string(eligible.size())));
    StationCustomer* chosen = KTN::Core::CollectionsExtensions::GetElementAtRandomIndex(eligible);
    chosen->customer->SetOrderList(customerParameters);
}
