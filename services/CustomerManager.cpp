#include "services/CustomerManager.h"

#include "engine/Random.h"
#include "engine/RuntimeLocal.h"
#include "engine/SettingsStore.h"

CustomerManager& CustomerManager::Instance() {
    return engine::RuntimeLocal<CustomerManager>::Get();
}

std::string CustomerManager::CustomerID() const {
    engine::SettingsStore& store = engine::SettingsStore::Current();
    if (!store.HasKey(customerIdKey)) {
        // A source of its own, seeded like the runtime's: the draw replays with the run and takes nothing
        // from the gameplay draws.
        engine::Random source;
        store.SetString(customerIdKey, std::to_string(source.Int(0, 2147483646)));
    }
    return store.GetString(customerIdKey);
}
