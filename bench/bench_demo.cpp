// The demo as the executable plays it: one frame of the lobby level with 30 customers and 10 stations,
// and the whole demo shift played headless from the first scene to the result.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "DemoStore.h"
#include "HeadlessRun.h"
#include "app/shell/GameTypes.h"
#include "bench/Timing.h"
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

// The demo level once its shift runs, with at least 10 stations (work stations, queue places, the entrance
// and the checkout) and `tourists` customers standing in it.
struct DemoLevel {
    explicit DemoLevel(int tourists) {
        runtime.Scenes().SetBuildList({"Scenes/Start", "Scenes/WorldMap", "Scenes/Lobby", "Scenes/Lobby_1"});
        runtime.Scenes().LoadScene(0);
        runtime.StepFrames(10, kFrame);
        LevelsManifest::StartLevel(LevelsManifest::GetLevelByName("Lobby_1"), false);
        for (int i = 0; i < 600 && !Started(); ++i) runtime.Step(kFrame);
        if (!Started()) return;
        std::vector<Station*> stations = runtime.FindObjectsOfType<Station>();
        while (!stations.empty() && stations.size() < 10) {
            engine::Instantiate(stations.front()->GetSceneObject());
            stations = runtime.FindObjectsOfType<Station>();
        }
        auto* kind = runtime.GetResources().Load<engine::SceneObject>("Characters/Tourist");
        for (int i = 0; kind && i < tourists; ++i) {
            engine::SceneObject* customer = engine::Instantiate(kind);
            // Rows of six, 1.5 apart; past 60, the rows start again a little aside.
            const int at = i % 60;
            const float aside = static_cast<float>(i / 60) * 0.09f;
            customer->GetTransform()->SetPosition(
                glm::vec3(1.0f + (at % 6) * 1.5f + aside, 1.0f + (at / 6) * 1.5f + aside, 0.0f));
            customer->AddComponent<Customer>()
                ->LinkParameters();  // as the spawner gives a kind its behaviour
        }
        runtime.Step(kFrame);
        started = true;
    }
    static bool Started() { return LevelScheduler::Instance() && LevelScheduler::Instance()->gameStarted; }
    // Seconds of one frame, as the median of `frames` frames.
    double MedianFrame(int frames) {
        return benchtiming::MedianSeconds(
            frames, [&] { runtime.Step(kFrame); }, [] {});
    }

    Store store;
    engine::Runtime runtime{GAME_CONTENT_DIR};
    bool started = false;
};

// One frame of the demo level with 30 customers standing in it.
void BM_DemoLevelFrame(benchmark::State& state) {
    DemoLevel level(30);
    if (!level.started) {
        state.SkipWithError("the demo level did not start");
        return;
    }
    state.counters["customers"] = static_cast<double>(level.runtime.FindObjectsOfType<Customer>().size());
    state.counters["stations"] = static_cast<double>(level.runtime.FindObjectsOfType<Station>().size());
    for (auto _ : state) level.runtime.Step(kFrame);
}
BENCHMARK(BM_DemoLevelFrame)->Unit(benchmark::kMicrosecond);

// The demo level's cost per tourist per frame: (frame with N - frame with none) / N, medians of frames;
// the level without tourists is measured first, one runtime at a time.
void BM_DemoLevelPerTourist(benchmark::State& state) {
    const int n = static_cast<int>(state.range(0));
    double none = 0;
    {
        DemoLevel empty(0);
        if (!empty.started) {
            state.SkipWithError("the demo level did not start");
            return;
        }
        none = empty.MedianFrame(61);
    }
    DemoLevel level(n);
    double perTourist = 0;
    for (auto _ : state) {
        const double at = level.MedianFrame(21);
        perTourist += (at - none) / n;
        state.SetIterationTime(at);
    }
    state.counters["tourist_us"] = perTourist / static_cast<double>(state.iterations()) * 1e6;
    state.counters["customers"] = static_cast<double>(level.runtime.FindObjectsOfType<Customer>().size());
}
BENCHMARK(BM_DemoLevelPerTourist)
    ->Arg(10)
    ->Arg(100)
    ->Arg(1000)
    ->Iterations(5)
    ->UseManualTime()
    ->Unit(benchmark::kMicrosecond);

}  // namespace
