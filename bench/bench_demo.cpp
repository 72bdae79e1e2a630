// The demo as the executable plays it: one frame of the lobby level with 30 customers, 10 stations, the tray
// holding a product and the coffee pot cooking, and the whole demo shift played headless from the first
// scene to the result.
#include <benchmark/benchmark.h>

#include <memory>
#include <sstream>

#include "DemoBench.h"
#include "HeadlessRun.h"
#include "characters/Customer.h"
#include "engine/Resources.h"
#include "engine/Runtime.h"
#include "stations/CookerButton.h"
#include "stations/LootObject.h"
#include "stations/Product.h"
#include "stations/SelfCookingItemButton.h"
#include "stations/Station.h"
#include "stations/Tray.h"

namespace {

using benchdemo::kFrame;
using benchdemo::Store;

// The whole demo shift, from the first scene to the result popup; reports the frames played, frames per
// wall-clock second and how many times faster than real time it plays.
void BM_DemoShiftHeadless(benchmark::State& state) {
    long long frames = 0;
    for (auto _ : state) {
        state.PauseTiming();
        auto store = std::make_unique<Store>();
        std::ostringstream out;
        HeadlessRun run{GAME_CONTENT_DIR, "", 0, kFrame};
        state.ResumeTiming();
        run.Play(out);
        frames = run.played;
        state.PauseTiming();
        if (!run.shiftEnded) state.SkipWithError("the demo shift did not end");
        store.reset();
        state.ResumeTiming();
    }
    state.counters["frames"] = static_cast<double>(frames);
    state.counters["fps"] =
        benchmark::Counter(static_cast<double>(frames) * state.iterations(), benchmark::Counter::kIsRate);
    state.counters["xRealTime"] = benchmark::Counter(
        static_cast<double>(frames) * kFrame * state.iterations(), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_DemoShiftHeadless)->Unit(benchmark::kMillisecond);

// One frame of the demo level once its shift runs, with 30 customers standing in it and at least 10
// stations (work stations, queue places, the entrance and the checkout).
void BM_DemoLevelFrame(benchmark::State& state) {
    Store store;
    engine::Runtime runtime(GAME_CONTENT_DIR);
    if (!benchdemo::StartDemoLobby(runtime)) {
        state.SkipWithError("the demo level did not start");
        return;
    }
    // The pot cooks for the whole benchmark; the tray shows a key beside it.
    auto* pot = runtime.FindObjectOfType<SelfCookingItemButton>();
    auto* cooker = runtime.FindObjectOfType<CookerButton>();
    if (pot && cooker) {
        pot->selfCookingDuration = 1 << 30;
        cooker->cookingItem.Execute();
    }
    if (auto* key = runtime.GetResources().Load<Product>("Products/Key")) LootObject(key).Execute();
    for (int i = 0; i < 10; ++i) runtime.Step(kFrame);
    if (!pot || !pot->isCooking || !Tray::Instance() || Tray::Instance()->TrayItems.empty()) {
        state.SkipWithError("the demo level has no cooking pot or tray");
        return;
    }
    runtime.Step(kFrame);
    state.counters["customers"] = static_cast<double>(runtime.FindObjectsOfType<Customer>().size());
    state.counters["stations"] = static_cast<double>(runtime.FindObjectsOfType<Station>().size());
    for (auto _ : state) runtime.Step(kFrame);
}
BENCHMARK(BM_DemoLevelFrame)->Unit(benchmark::kMicrosecond);

}  // namespace
