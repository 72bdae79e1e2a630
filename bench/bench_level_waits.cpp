// Level-time waits in a shift: many routines pending on the level clock at once, resumed as it passes them.
#include <benchmark/benchmark.h>

#include <memory>

#include "engine/Runtime.h"
#include "level/LevelScheduler.h"
#include "level/clock/CustomInvoke.h"
#include "level/clock/WaitForLevelTime.h"

namespace {

class Host : public engine::Component {};

constexpr float kFrame = 1.0f / 30.0f;
constexpr int kShiftFrames = 3 * 60 * 30;  // a 3-minute shift at 30 frames per second
constexpr int kShiftMilliseconds = kShiftFrames * 33;

engine::Routine WaitAndCount(int time, int* resumed) {
    co_await KTN::WaitForLevelTime(time);
    ++*resumed;
}

// Every pending wait ends at a different level time spread over the shift.
int Time(int i, int count) {
    return static_cast<int>(static_cast<long long>(kShiftMilliseconds) * (i + 1) / count);
}

void RunShift(benchmark::State& state, bool delayedCalls) {
    const int count = static_cast<int>(state.range(0));
    for (auto _ : state) {
        state.PauseTiming();
        auto runtime = std::make_unique<engine::Runtime>();
        LevelScheduler::levelTime(0);
        auto* scheduler = engine::SceneObject::Create("Scheduler")->AddComponent<LevelScheduler>();
        scheduler->gameStarted = true;
        auto* host = engine::SceneObject::Create("Host")->AddComponent<Host>();
        int resumed = 0;
        for (int i = 0; i < count; ++i) {
            if (delayedCalls)
                KTN::CustomInvoke::Invoke(
                    host, [&resumed] { ++resumed; }, Time(i, count));
            else
                host->StartRoutine(WaitAndCount(Time(i, count), &resumed));
        }
        state.ResumeTiming();
        runtime->StepFrames(kShiftFrames, kFrame);
        state.PauseTiming();
        if (resumed != count) state.SkipWithError("not every wait was resumed during the shift");
        runtime.reset();
        state.ResumeTiming();
    }
    // Seconds per simulated frame.
    state.counters["per_frame"] = benchmark::Counter(
        kShiftFrames, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}

void BM_LevelTimeWaitsOverShift(benchmark::State& state) {
    RunShift(state, false);
}
BENCHMARK(BM_LevelTimeWaitsOverShift)->Arg(0)->Arg(1000)->Unit(benchmark::kMillisecond);

void BM_LevelTimeDelayedCallsOverShift(benchmark::State& state) {
    RunShift(state, true);
}
BENCHMARK(BM_LevelTimeDelayedCallsOverShift)->Arg(1000)->Unit(benchmark::kMillisecond);

}  // namespace
