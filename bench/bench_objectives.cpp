// Objectives on the hot path, each beside the raise of the same event heard by one empty listener: a
// product handed over and counted by the lobby's serve objective with its gauge; a product entering the
// inventory and counted by a tracker (a full progress each); the frame of a service window with 100
// counted services. Allocations per iteration are counted (the goal for the window is none).
#include <benchmark/benchmark.h>

#include <atomic>
#include <climits>
#include <cstdlib>
#include <new>

#include "app/data/LevelBalancing.h"
#include "app/shell/GameTypes.h"
#include "engine/Canvas.h"
#include "engine/Resources.h"
#include "engine/Runtime.h"
#include "engine/SceneObject.h"
#include "engine/TypeRegistry.h"
#include "framework/EventHolder.h"
#include "framework/GameEventSystem.h"
#include "level/ChallengeWhackAMole.h"
#include "level/LevelComposition.h"
#include "level/LevelScheduler.h"
#include "level/clock/LevelClock.h"
#include "level/objectives/CountingObjectives.h"
#include "level/objectives/CountingTrackers.h"
#include "level/objectives/DataObjective.h"
#include "level/objectives/HeroMovingObjective.h"
#include "level/objectives/ObjectiveGauge.h"
#include "level/objectives/ZozuzerObjectives.h"
#include "minigames/WhackAMole/Mole.h"
#include "stations/Inventory.h"
#include "stations/Product.h"

namespace {
std::atomic<long long> allocations{0};
}  // namespace

// Not inlined, so that the compiler does not pair the malloc inside with the standard delete.
[[gnu::noinline]] void* operator new(std::size_t size) {
    allocations.fetch_add(1, std::memory_order_relaxed);
    if (void* p = std::malloc(size ? size : 1)) return p;
    throw std::bad_alloc();
}
// The standard operator delete frees with std::free, which matches.

namespace {

void CountAllocations(benchmark::State& state, long long before) {
    state.counters["allocs_per_iteration"] = benchmark::Counter(
        static_cast<double>(allocations.load() - before), benchmark::Counter::kAvgIterations);
}

// The demo's content with its game parameters, a main canvas and a running level of the lobby.
struct Level {
    Level() : runtime(GAME_CONTENT_DIR) {
        RegisterGameTypes(engine::TypeRegistry::Global());
        engine::SceneObject::Create("MainCanvas")->AddComponent<engine::Canvas>();
        scheduler = engine::SceneObject::Create("Level")->AddComponent<LevelScheduler>();
        scheduler->CurrentLevel = runtime.GetResources().Load<LevelBalancing>("Levels/Lobby_1");
        scheduler->gameStarted = true;
        composition.balancing = scheduler->CurrentLevel;
        key = runtime.GetResources().Load<Product>("Products/Key");
        KTN::GameEventSystem::Events();
    }
    ObjectiveGauge* Gauge() {
        return runtime.GetResources()
            .Load<engine::SceneObject>("Popups/ObjectiveGauge")
            ->GetComponent<ObjectiveGauge>();
    }

    engine::Runtime runtime;
    LevelScheduler* scheduler = nullptr;
    LevelComposition composition;
    Product* key = nullptr;
};

void BM_ConsumedProductOneEmptyListener(benchmark::State& state) {
    Level level;
    KTN::EventHolder& events = KTN::GameEventSystem::Events();
    int owner = 0;
    events.inventoryProductConsumed.AddListener(KTN::Listener::Of([](Product* const&) {}), &owner);
    for (auto _ : state) events.inventoryProductConsumed.Invoke(level.key);
    KTN::GameEventSystem::UnregisterFromAllEvents(&owner);
}

void BM_ConsumedProductCountedByTheServeObjective(benchmark::State& state) {
    Level level;
    auto* objective = engine::SceneObject::Create("ServeKeys")->AddComponent<ServeProductsObjective>();
    objective->gauge = level.Gauge();
    KTN::GameEventSystem::Events().startOfShift.Invoke(&level.composition);
    // Never reached: every raise counts a step and updates the gauge.
    objective->servesMaxCount = INT_MAX;
    KTN::EventHolder& events = KTN::GameEventSystem::Events();
    const long long before = allocations.load();
    for (auto _ : state) events.inventoryProductConsumed.Invoke(level.key);
    CountAllocations(state, before);
    benchmark::DoNotOptimize(objective->servesCount);
}

void BM_ProductAddedOneEmptyListener(benchmark::State& state) {
    Level level;
    KTN::EventHolder& events = KTN::GameEventSystem::Events();
    int owner = 0;
    events.productAddedToInventory.AddListener(KTN::Listener::Of([](InventorySlot* const&) {}), &owner);
    InventorySlot slot;
    for (auto _ : state) events.productAddedToInventory.Invoke(&slot);
    KTN::GameEventSystem::UnregisterFromAllEvents(&owner);
}

void BM_ProductAddedCountedByATracker(benchmark::State& state) {
    Level level;
    PrepareAProductTracker tracker;
    tracker.maxCount = 4;
    auto* objective = engine::SceneObject::Create("Prepare")->AddComponent<DataObjective>();
    objective->tracker = &tracker;
    objective->gauge = level.Gauge();
    KTN::GameEventSystem::Events().startOfShift.Invoke(&level.composition);
    // Never reached: every raise counts a step and reports it in full.
    tracker.maxCount = INT_MAX;
    KTN::EventHolder& events = KTN::GameEventSystem::Events();
    InventorySlot slot;
    const long long before = allocations.load();
    for (auto _ : state) events.productAddedToInventory.Invoke(&slot);
    CountAllocations(state, before);
    benchmark::DoNotOptimize(tracker.count);
}

void BM_ServiceWindowFrameWithHundredEntries(benchmark::State& state) {
    Level level;
    LotOfServices tracker;
    tracker.maxCount = 1000;
    auto* objective = engine::SceneObject::Create("Services")->AddComponent<DataObjective>();
    objective->tracker = &tracker;
    KTN::GameEventSystem::Events().startOfShift.Invoke(&level.composition);
    for (int i = 0; i < 100; ++i) tracker.deathTimes.push_back(INT_MAX - i);
    const long long before = allocations.load();
    for (auto _ : state) tracker.Expire();
    CountAllocations(state, before);
    benchmark::DoNotOptimize(tracker.deathTimes.data());
}

// The per-frame steps of the challenges and meters, each beside a component's empty frame.
class EmptyFrame : public engine::Component {
public:
    void OnFrame() override {}
};

void BM_EmptyFrameStep(benchmark::State& state) {
    Level level;
    engine::Component* component = engine::SceneObject::Create("Empty")->AddComponent<EmptyFrame>();
    for (auto _ : state) {
        component->OnFrame();
        benchmark::ClobberMemory();
    }
}

// Twenty moles, two out: each frame lists the hidden ones and finds enough out.
void BM_WhackAMoleChallengeFrameWithTwentyMoles(benchmark::State& state) {
    Level level;
    engine::SceneObject* holder = engine::SceneObject::Create("Challenge");
    holder->SetActive(false);
    auto* challenge = holder->AddComponent<ChallengeWhackAMole>();
    for (int i = 0; i < 20; ++i)
        engine::SceneObject::Create("Mole", holder->GetTransform())->AddComponent<Mole>();
    holder->SetActive(true);
    challenge->isRunning = true;
    challenge->KeepMolesOut();
    challenge->KeepMolesOut();
    const long long before = allocations.load();
    for (auto _ : state) challenge->KeepMolesOut();
    CountAllocations(state, before);
    benchmark::DoNotOptimize(challenge->hiddenMoles.data());
}

void BM_HeroMovingMeterFrame(benchmark::State& state) {
    Level level;
    auto* objective = engine::SceneObject::Create("Moving")->AddComponent<HeroMovingObjective>();
    objective->gauge = level.Gauge();
    KTN::GameEventSystem::Events().startOfShift.Invoke(&level.composition);
    // Never empty: every frame drains the meter and shows it.
    objective->fillAmount = 1e30f;
    const long long before = allocations.load();
    for (auto _ : state) objective->OnFrame();
    CountAllocations(state, before);
    benchmark::DoNotOptimize(objective->fillAmount);
}

void BM_ZozuzerCountdownFrame(benchmark::State& state) {
    Level level;
    auto* objective = engine::SceneObject::Create("Zozuzer")->AddComponent<ZozuzerObjective>();
    objective->objectiveCountdownDuration = 20000;
    objective->gauge = level.Gauge();
    KTN::GameEventSystem::Events().startOfShift.Invoke(&level.composition);
    // Never over: every frame places the clock in the countdown and shows it.
    objective->endTime = INT_MAX;
    const long long before = allocations.load();
    for (auto _ : state) objective->OnFrame();
    CountAllocations(state, before);
    benchmark::DoNotOptimize(objective->endTime);
}

}  // namespace

BENCHMARK(BM_EmptyFrameStep);
BENCHMARK(BM_WhackAMoleChallengeFrameWithTwentyMoles);
BENCHMARK(BM_HeroMovingMeterFrame);
BENCHMARK(BM_ZozuzerCountdownFrame);
BENCHMARK(BM_ConsumedProductOneEmptyListener);
BENCHMARK(BM_ConsumedProductCountedByTheServeObjective);
BENCHMARK(BM_ProductAddedOneEmptyListener);
BENCHMARK(BM_ProductAddedCountedByATracker);
BENCHMARK(BM_ServiceWindowFrameWithHundredEntries);
