// The demo as the executable plays it: one frame of the lobby level with 30 customers and 10 stations,
// and the whole demo shift played headless from the first scene to the result.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>
#include <sstream>
#include <string>

#include "DemoStore.h"
#include "HeadlessRun.h"
#include "app/shell/GameTypes.h"
#include "characters/Customer.h"
#include "engine/Log.h"
#include "engine/Resources.h"
#include "engine/Runtime.h"
#include "engine/SceneManager.h"
#include "engine/SceneObject.h"
#include "engine/SettingsStore.h"
#include "engine/Transform.h"
#include "engine/TypeRegistry.h"
#include "level/LevelScheduler.h"
#include "level/LevelsManifest.h"
#include "stations/Station.h"

namespace {

constexpr float kFrame = 1.0f / 30.0f;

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
    runtime.Scenes().SetBuildList({"Scenes/Start", "Scenes/WorldMap", "Scenes/Lobby", "Scenes/Lobby_1"});
    runtime.Scenes().LoadScene(0);
    runtime.StepFrames(10, kFrame);
    LevelsManifest::StartLevel(LevelsManifest::GetLevelByName("Lobby_1"), false);
    for (int i = 0; i < 600 && !(LevelScheduler::Instance() && LevelScheduler::Instance()->gameStarted); ++i)
        runtime.Step(kFrame);
    if (!LevelScheduler::Instance() || !LevelScheduler::Instance()->gameStarted) {
        state.SkipWithError("the demo level did not start");
        return;
    }
    std::vector<Station*> stations = runtime.FindObjectsOfType<Station>();
    while (!stations.empty() && stations.size() < 10) {
        engine::Instantiate(stations.front()->GetSceneObject());
        stations = runtime.FindObjectsOfType<Station>();
    }
    auto* kind = runtime.GetResources().Load<engine::SceneObject>("Characters/Tourist");
    for (int i = 0; kind && i < 30; ++i) {
        engine::SceneObject* customer = engine::Instantiate(kind);
        customer->GetTransform()->SetPosition(glm::vec3(1.0f + (i % 6) * 1.5f, 1.0f + (i / 6) * 1.5f, 0.0f));
        customer->AddComponent<Customer>()->LinkParameters();  // as the spawner gives a kind its behaviour
    }
    runtime.Step(kFrame);
    state.counters["customers"] = static_cast<double>(runtime.FindObjectsOfType<Customer>().size());
    state.counters["stations"] = static_cast<double>(runtime.FindObjectsOfType<Station>().size());
    for (auto _ : state) runtime.Step(kFrame);
}
BENCHMARK(BM_DemoLevelFrame)->Unit(benchmark::kMicrosecond);

}  // namespace
