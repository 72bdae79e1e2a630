// The allocations of a frame: the demo shift played headless from the first scene to the result, and the
// busy lobby (bench/BusyLobby.h) at 100 and 1,000 customers. A steady frame (nobody arrives, leaves or
// changes what they do) allocates nothing; the counters give the median frame's allocations (the steady
// frames), the mean over every frame and the share of frames that allocated nothing.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <sstream>
#include <vector>

#include "DemoStore.h"
#include "HeadlessRun.h"
#include "bench/AllocationCount.h"
#include "bench/BusyLobby.h"

namespace {

// Allocations and bytes of each frame played.
struct FrameCounts {
    std::vector<long long> counts;
    std::vector<long long> bytes;
    template <class Step>
    bool Count(Step&& step) {
        const long long before = benchalloc::allocations.load(), bytesBefore = benchalloc::bytes.load();
        const bool more = step();
        counts.push_back(benchalloc::allocations.load() - before);
        bytes.push_back(benchalloc::bytes.load() - bytesBefore);
        return more;
    }
    void Report(benchmark::State& state) {
        if (counts.empty()) return;
        std::vector<long long> sorted = counts;
        std::sort(sorted.begin(), sorted.end());
        double total = 0, totalBytes = 0;
        for (size_t i = 0; i < counts.size(); ++i) {
            total += static_cast<double>(counts[i]);
            totalBytes += static_cast<double>(bytes[i]);
        }
        const auto frames = static_cast<double>(counts.size());
        state.counters["median_allocs"] = static_cast<double>(sorted[sorted.size() / 2]);
        state.counters["min_allocs"] = static_cast<double>(sorted.front());
        state.counters["allocs_per_frame"] = total / frames;
        state.counters["bytes_per_frame"] = totalBytes / frames;
        state.counters["free_frames"] =
            static_cast<double>(std::count(counts.begin(), counts.end(), 0LL)) / frames;
        state.counters["frames"] = frames;
    }
};

void BM_DemoShiftAllocations(benchmark::State& state) {
    FrameCounts frames;
    for (auto _ : state) {
        benchdemo::Store store;
        std::ostringstream out;
        HeadlessRun run{GAME_CONTENT_DIR, "", 0, 1.0f / 30.0f};
        if (!run.Start(out)) {
            state.SkipWithError("the demo did not start");
            return;
        }
        while (frames.Count([&] { return run.Frame(); })) {
        }
        frames.counts.pop_back();  // the last call played no frame
        frames.bytes.pop_back();
        run.Finish();
        if (!run.shiftEnded) state.SkipWithError("the demo shift did not end");
    }
    frames.Report(state);
}
BENCHMARK(BM_DemoShiftAllocations)->Iterations(1)->Unit(benchmark::kMillisecond);

// The busy lobby's frames; walks that end are restarted outside the count.
void BM_BusyLobbyAllocations(benchmark::State& state) {
    benchlobby::BusyLobby lobby(static_cast<int>(state.range(0)));
    lobby.runtime.StepFrames(30, 1.0f / 60.0f);
    lobby.RestartEndedWalks();
    FrameCounts frames;
    for (auto _ : state) {
        frames.Count([&] {
            lobby.runtime.Step(1.0f / 60.0f);
            return true;
        });
        state.PauseTiming();
        lobby.RestartEndedWalks();
        state.ResumeTiming();
    }
    frames.Report(state);
    if (int i = lobby.Strayed(); i >= 0)
        state.SkipWithError(("customer " + std::to_string(i) + " left its state").c_str());
}
BENCHMARK(BM_BusyLobbyAllocations)->Arg(100)->Arg(1000)->Iterations(300)->Unit(benchmark::kMicrosecond);

}  // namespace
