// Hot paths of the engine core: one frame of many components, and many routines resumed in one frame.
#include <benchmark/benchmark.h>

#include "engine/Log.h"
#include "engine/Runtime.h"

using namespace engine;

namespace {

// Does next to nothing per frame, so the measured time is mostly the engine's cost of reaching
// each component.
class Ticker : public Component {
public:
    int ticks = 0;
    void OnFrame() override { ++ticks; }
};

// Empty on purpose: it only gives the routines a component to run on.
class Host : public Component {};

// Never finishes, so the number of waiting routines stays constant. The counter is held by pointer
// and must outlive the last step.
Routine EveryFrame(int* counter) {
    for (;;) {
        ++*counter;
        co_await WaitForNextFrame{};
    }
}

void BM_FrameWithComponents(benchmark::State& state) {
    Runtime runtime;
    const int count = static_cast<int>(state.range(0));
    for (int i = 0; i < count; ++i) SceneObject::Create("T")->AddComponent<Ticker>();
    // The components' first frame is left untimed.
    runtime.Step(0.02f);
    for (auto _ : state) runtime.Step(0.02f);
    state.SetItemsProcessed(state.iterations() * count);
}
BENCHMARK(BM_FrameWithComponents)->Arg(10000)->Unit(benchmark::kMicrosecond);

void BM_ResumeWaitingRoutines(benchmark::State& state) {
    Runtime runtime;
    const int count = static_cast<int>(state.range(0));
    auto* host = SceneObject::Create("Host")->AddComponent<Host>();
    int counter = 0;
    for (int i = 0; i < count; ++i) host->StartRoutine(EveryFrame(&counter));
    // Gets the routines past their start, so the loop times resumptions only.
    runtime.Step(0.02f);
    for (auto _ : state) runtime.Step(0.02f);
    benchmark::DoNotOptimize(counter);
    state.SetItemsProcessed(state.iterations() * count);
}
BENCHMARK(BM_ResumeWaitingRoutines)->Arg(1000)->Unit(benchmark::kMicrosecond);

// The floor for the two benchmarks above: a step with no objects created.
void BM_EmptyFrame(benchmark::State& state) {
    Runtime runtime;
    for (auto _ : state) runtime.Step(0.02f);
}
BENCHMARK(BM_EmptyFrame);

}  // namespace
