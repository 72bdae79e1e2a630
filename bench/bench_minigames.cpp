// One frame of the demo lobby (30 customers, at least 10 stations) with the find-item minigame's window open
// and counting down, against the same frame without it, in one run: the time of a frame with the window over
// the time of one without ("vsWithout"), and the allocations of a frame.
#include <benchmark/benchmark.h>

#include <chrono>

#include "AllocationCount.h"
#include "DemoBench.h"
#include "engine/Resources.h"
#include "engine/Runtime.h"
#include "minigames/core/MiniGame.h"
#include "minigames/core/MiniGameWindow.h"

namespace {

using benchdemo::kFrame;

// Nanoseconds of a frame without the window, measured by the first benchmark of the run.
double framesWithoutWindow = 0.0;

// Steps frames for the benchmark's iterations; `beforeFrame` runs untimed-in-spirit bookkeeping inside.
template <class F>
double PlayFrames(benchmark::State& state, engine::Runtime& runtime, F beforeFrame) {
    const long long before = benchalloc::allocations.load();
    const auto start = std::chrono::steady_clock::now();
    for (auto _ : state) {
        beforeFrame();
        runtime.Step(kFrame);
    }
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    const double frames = static_cast<double>(state.iterations());
    state.counters["allocsPerFrame"] = static_cast<double>(benchalloc::allocations.load() - before) / frames;
    return seconds * 1e9 / frames;
}

void BM_LobbyFrame(benchmark::State& state) {
    benchdemo::Store store;
    engine::Runtime runtime(GAME_CONTENT_DIR);
    if (!benchdemo::StartDemoLobby(runtime)) return state.SkipWithError("the demo level did not start");
    framesWithoutWindow = PlayFrames(state, runtime, [] {});
}
BENCHMARK(BM_LobbyFrame)->Unit(benchmark::kMicrosecond);

void BM_LobbyFrameWithFindItemWindow(benchmark::State& state) {
    benchdemo::Store store;
    engine::Runtime runtime(GAME_CONTENT_DIR);
    if (!benchdemo::StartDemoLobby(runtime)) return state.SkipWithError("the demo level did not start");
    auto* game = runtime.GetResources().Load<MiniGame>("MiniGames/FindKey");
    if (game == nullptr) return state.SkipWithError("no find-item minigame in the demo");
    game->Run(nullptr, false, false);
    runtime.StepFrames(15, kFrame);  // its opening
    MiniGameWindow* window = runtime.FindObjectOfType<MiniGameWindow>();
    if (window == nullptr || window->stopUpdate)
        return state.SkipWithError("the window is not counting down");
    // The countdown runs every frame; it starts again before it would time out.
    const double withWindow = PlayFrames(state, runtime, [window] {
        if (window->timeLeft < 1000) window->ResetTimeLeftToGameDuration();
    });
    if (framesWithoutWindow > 0.0) state.counters["vsWithout"] = withWindow / framesWithoutWindow;
    if (window->IsFinished()) state.SkipWithError("the window finished while measured");
}
BENCHMARK(BM_LobbyFrameWithFindItemWindow)->Unit(benchmark::kMicrosecond);

}  // namespace
