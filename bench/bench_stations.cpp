#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

#include "AllocationCount.h"
#include "app/shell/GameTypes.h"
#include "engine/Runtime.h"
#include "engine/SceneObject.h"
#include "engine/TypeRegistry.h"
#include "framework/EventHolder.h"
#include "framework/GameEventSystem.h"
#include "stations/Inventory.h"
#include "stations/LootObject.h"
#include "stations/Product.h"
#include "stations/Station.h"
#include "stations/StationParameters.h"

namespace {

struct Game {
    Game() {
        RegisterGameTypes(engine::TypeRegistry::Global());
        runtime = std::make_unique<engine::Runtime>("");
    }
    std::unique_ptr<engine::Runtime> runtime;
};

// 100 registered stations of 10 kinds, all busy but the first of each kind; every asking customer runs
// one search per frame, so 30 searches stand for a busy frame.
void BM_StationSearch(benchmark::State& state) {
    Game game;
    std::vector<std::unique_ptr<StationParameters>> kinds;
    for (int k = 0; k < 10; ++k) {
        kinds.push_back(std::make_unique<StationParameters>());
        kinds.back()->SetName("Kind" + std::to_string(k));
    }
    for (int i = 0; i < 100; ++i) {
        auto* station = engine::SceneObject::Create("Station" + std::to_string(i))->AddComponent<Station>();
        station->parameters = kinds[i % 10].get();
        station->currentUpgradeLevel = i % 3;
        station->Blocked = i >= 10;
    }
    // Asked with the kinds' private copies, as upgraded stations' customers do.
    std::vector<std::unique_ptr<StationParameters>> asked;
    for (int k = 0; k < 10; ++k) {
        asked.push_back(std::make_unique<StationParameters>());
        asked.back()->SetName("Kind" + std::to_string(k));
    }
    Station::GetBestAvailableStationWithParameters(asked[0].get());  // the reused list reaches its size
    const long long before = benchalloc::allocations;
    for (auto _ : state) {
        for (int call = 0; call < 30; ++call)
            benchmark::DoNotOptimize(Station::GetBestAvailableStationWithParameters(asked[call % 10].get()));
    }
    state.counters["allocs/iter"] = benchmark::Counter(static_cast<double>(benchalloc::allocations - before),
                                                       benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_StationSearch);

// One product through a 6-slot inventory: reserved by a tap, looted, consumed, and emptied by the tray.
void BM_InventoryCycle(benchmark::State& state) {
    Game game;
    Product tea;
    tea.SetName("Tea");
    Inventory inventory(6);
    inventory.RegisterEvents();
    LootObject loot(&tea);
    KTN::EventHolder& events = KTN::GameEventSystem::Events();
    const long long before = benchalloc::allocations;
    for (auto _ : state) {
        inventory.ReserveSlot(std::make_shared<ProductReservation>(&tea));
        loot.Execute();
        events.inventoryProductConsumed.Invoke(&tea);
        inventory.GetSlotAt(0)->Empty();
    }
    state.counters["allocs/iter"] = benchmark::Counter(static_cast<double>(benchalloc::allocations - before),
                                                       benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_InventoryCycle);

}  // namespace
