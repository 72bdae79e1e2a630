/*
 * Starts the game for the level tests and supplies what they build shifts from. A test can hook
 * events into the shared log, build customer entries, then have the level events raised on a new
 * scheduler. A listener logs only the raises that come after it is added, so recording goes before
 * the shift starts.
 */
#include "LevelTestFixture.h"

#include "app/shell/GameStart.h"
#include "app/shell/LoadingScreenManager.h"
#include "level/LevelCustomerList.h"
#include "stations/StationParameters.h"

void LevelFixture::StartGame() {
    // The interface the popups go under, kept across the level loads as the game's main canvas is.
    MainCanvas("MainCanvas")->GetSceneObject()->KeepAcrossLoads();
    engine::SceneObject* start = engine::SceneObject::Create("GameStart");
    start->AddComponent<LoadingScreenManager>();
    start->AddComponent<GameStart>();
    // A failed wait returns from this function only, skipping the extra frame below.
    ASSERT_TRUE(StepUntil([this] {
        const engine::Scene* map = runtime->Scenes().GetSceneByPath("Scenes/Map");
        return map && map->isLoaded;
    }));
    runtime->Step(0.1f);
}

void LevelFixture::Record(std::initializer_list<std::pair<const char*, KTN::GameEvent<>*>> events) {
    for (auto [name, event] : events) {
        std::string label = name;
        // The address of the log is the owner key by which TearDown unregisters these listeners.
        event->AddListener(KTN::Listener::Of([this, label] {
                               log.push_back({label, LevelScheduler::levelTime()});
                           }),
                           &log);
    }
}

LevelScheduler* LevelFixture::StartShift(const std::vector<CustomerParameters>* customers, int level) {
    engine::SceneObject* object = engine::SceneObject::Create("Level");
    // A null pointer leaves the component out, while an empty vector still adds a list with no
    // entries.
    if (customers) object->AddComponent<LevelCustomerList>()->customerList = *customers;
    auto* scheduler = object->AddComponent<LevelScheduler>();
    LevelComposition* composition = &Lobby()->levels.at(level);
    Events().levelLoaded.Invoke(composition);
    Events().levelReady.Invoke(composition);
    return scheduler;
}

CustomerParameters LevelFixture::Entry(int time, bool persistent) {
    CustomerParameters entry;
    entry.time = time;
    if (persistent) {
        CustomerParameters::Order order;
        order.station =
            engine::Runtime::Current().GetResources().Load<StationParameters>("Stations/Persistent");
        entry.orderList.push_back(order);
    }
    return entry;
}
