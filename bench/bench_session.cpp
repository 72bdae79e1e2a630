// The whole demo session as the executable plays it with no options and a fresh store: from the first scene
// through every shift to the end of the input script. Reports how many times faster than real time the
// levels' clocks run over the wall time taken, the same for all the frames played (menus and loads
// included), and the median frame of each shift. Run it pinned to one core, with repetitions, through
// bench/session_speed.sh.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "DemoBench.h"
#include "HeadlessRun.h"
#include "app/data/LevelBalancing.h"
#include "bench/Timing.h"
#include "level/LevelScheduler.h"

namespace {

using benchdemo::kFrame;
using benchdemo::Store;

// One shift of the session: its level, its clock at the last frame it ran and the wall time of each of its
// frames.
struct Shift {
    const LevelBalancing* level = nullptr;
    double levelSeconds = 0.0;
    std::vector<double> frames;
};

double Median(std::vector<double> values) {
    if (values.empty()) return 0.0;
    std::nth_element(values.begin(), values.begin() + values.size() / 2, values.end());
    return values[values.size() / 2];
}

void BM_DemoSession(benchmark::State& state) {
    std::vector<Shift> shifts;
    long long frames = 0;
    double wall = 0.0;
    for (auto _ : state) {
        state.PauseTiming();
        shifts.clear();
        auto store = std::make_unique<Store>();
        std::ostringstream out;
        HeadlessRun run{GAME_CONTENT_DIR, "", 0, kFrame};
        state.ResumeTiming();
        bool playing = false;
        int result = 1;
        wall = benchtiming::Seconds([&] {
            playing = run.Start(out);
            while (playing) {
                const double took = benchtiming::Seconds([&] { playing = run.Frame(); });
                const LevelScheduler* scheduler = LevelScheduler::Instance();
                if (scheduler == nullptr || !scheduler->gameStarted || !scheduler->IsRunning()) continue;
                // A shift is its level's, from its clock's start: the same level played again is another.
                const double levelSeconds = LevelScheduler::levelTime() / 1000.0;
                if (shifts.empty() || shifts.back().level != scheduler->CurrentLevel ||
                    levelSeconds < shifts.back().levelSeconds)
                    shifts.push_back({scheduler->CurrentLevel, 0.0, {}});
                shifts.back().levelSeconds = levelSeconds;
                shifts.back().frames.push_back(took);
            }
            result = run.Finish();
        });
        frames = run.played;
        state.PauseTiming();
        if (result != 0 || !run.shiftEnded) state.SkipWithError("the demo session did not end");
        store.reset();
        state.ResumeTiming();
    }
    double levelSeconds = 0.0;
    for (const Shift& shift : shifts) levelSeconds += shift.levelSeconds;
    state.counters["frames"] = static_cast<double>(frames);
    state.counters["levelSeconds"] = levelSeconds;
    state.counters["xLevelClock"] = wall > 0.0 ? levelSeconds / wall : 0.0;
    state.counters["xRealTime"] = wall > 0.0 ? static_cast<double>(frames) * kFrame / wall : 0.0;
    for (size_t i = 0; i < shifts.size(); ++i)
        state.counters["shift" + std::to_string(i + 1) + "FrameUs"] = Median(shifts[i].frames) * 1e6;
}
BENCHMARK(BM_DemoSession)->Unit(benchmark::kMillisecond)->Iterations(1);

// Start-up: from a fresh store and a new run (its runtime, content and first scene) to the frame that prints
// the first screen's line.
void BM_TimeToFirstScreen(benchmark::State& state) {
    long long frames = 0;
    for (auto _ : state) {
        state.PauseTiming();
        auto store = std::make_unique<Store>();
        std::ostringstream out;
        state.ResumeTiming();
        auto run = std::make_unique<HeadlessRun>(GAME_CONTENT_DIR, "", 0, kFrame);
        bool playing = run->Start(out);
        while (playing && out.str().find("Screen: ") == std::string::npos) playing = run->Frame();
        state.PauseTiming();
        frames = run->played;
        if (!playing) state.SkipWithError("the demo ended before its first screen");
        run->Finish();
        run.reset();
        store.reset();
        state.ResumeTiming();
    }
    state.counters["frames"] = static_cast<double>(frames);
}
BENCHMARK(BM_TimeToFirstScreen)->Unit(benchmark::kMillisecond)->Iterations(20);

}  // namespace
