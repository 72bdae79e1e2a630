// One frame of a busy lobby (bench/BusyLobby.h): the hero and 30 customers; and the same lobby at N
// customers, as the cost of one customer per frame ((frame at N - frame at 0) / N) beside two references
// in the same run: a tight loop updating as much state as a customer's components hold inline, and a
// read of as many bytes as a customer holds on the heap, in blocks of its allocations' mean size.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "bench/AllocationCount.h"
#include "bench/BusyLobby.h"
#include "bench/Timing.h"

namespace {

using benchlobby::BusyLobby;
constexpr float kFrame = 1.0f / 60.0f;

void BM_FrameOf30Customers(benchmark::State& state) {
    BusyLobby lobby(30);
    for (auto _ : state) {
        lobby.runtime.Step(kFrame);
        if (!lobby.AnyWalkEnded()) continue;
        state.PauseTiming();
        lobby.RestartEndedWalks();
        state.ResumeTiming();
    }
    if (int i = lobby.Strayed(); i >= 0)
        state.SkipWithError(("customer " + std::to_string(i) + " left its state").c_str());
}
BENCHMARK(BM_FrameOf30Customers)->Unit(benchmark::kMicrosecond);

// Seconds of one frame of the lobby, as the median of `frames` frames (walks restarted between them).
double MedianFrame(BusyLobby& lobby, int frames) {
    return benchtiming::MedianSeconds(
        frames, [&] { lobby.runtime.Step(kFrame); }, [&] { lobby.RestartEndedWalks(); });
}

// As much state as one customer's components hold inline, updated as a frame updates it: timers counted
// down, a position moved toward a target, a few values eased.
struct CustomerState {
    float timers[8];
    float position[4];
    float target[4];
    float values[48];
};
static_assert(sizeof(CustomerState) == 256);

void UpdateStates(std::vector<CustomerState>& states) {
    for (CustomerState& s : states) {
        for (float& t : s.timers) t = std::max(0.0f, t - kFrame);
        for (int k = 0; k < 4; ++k) s.position[k] += (s.target[k] - s.position[k]) * 0.1f;
        for (float& v : s.values) v = v * 0.9f + 0.1f;
    }
    benchmark::ClobberMemory();
}

// The busy lobby at N customers: the frame's cost per customer beside the two references. The lobby at
// 0 customers is measured first (one runtime at a time), then each iteration measures the lobby at N
// (median frames), the state loop and the heap read.
void BM_BusyLobbyPerCustomer(benchmark::State& state) {
    const int n = static_cast<int>(state.range(0));
    constexpr int kFrames = 31;
    { BusyLobby warmUp(0); }  // what is made once per process is not counted below
    long long bytes = benchalloc::bytes.load(), count = benchalloc::allocations.load();
    long long emptyBytes = 0, emptyCount = 0;
    double none = 0;
    {
        BusyLobby empty(0);
        emptyBytes = benchalloc::bytes.load() - bytes;
        emptyCount = benchalloc::allocations.load() - count;
        none = MedianFrame(empty, 4 * kFrames);
    }
    bytes = benchalloc::bytes.load();
    count = benchalloc::allocations.load();
    BusyLobby lobby(n);
    const double heapBytes =
        std::max(0.0, static_cast<double>(benchalloc::bytes.load() - bytes - emptyBytes) / n);
    const double heapBlocks =
        std::max(1.0, static_cast<double>(benchalloc::allocations.load() - count - emptyCount) / n);
    // The heap a customer holds, as blocks of its mean allocation size, scattered among other blocks.
    const size_t blockSize = std::max<size_t>(16, static_cast<size_t>(heapBytes / std::max(1.0, heapBlocks)));
    const size_t blocks = static_cast<size_t>(heapBlocks) * static_cast<size_t>(n);
    std::vector<std::unique_ptr<char[]>> heap, spacers;
    heap.reserve(blocks);
    for (size_t b = 0; b < blocks; ++b) {
        heap.emplace_back(new char[blockSize]());
        spacers.emplace_back(new char[blockSize]);
    }
    spacers.clear();
    std::vector<CustomerState> states(static_cast<size_t>(n), CustomerState{});
    double perCustomer = 0, stateLoop = 0, heapRead = 0;
    for (auto _ : state) {
        const double at = MedianFrame(lobby, kFrames);
        perCustomer += (at - none) / n;
        stateLoop += benchtiming::Seconds([&] { UpdateStates(states); }) / n;
        heapRead += benchtiming::Seconds([&] {
                        long sum = 0;
                        for (const auto& block : heap)
                            for (size_t k = 0; k < blockSize; k += 8) sum += block[k];
                        benchmark::DoNotOptimize(sum);
                    }) /
                    n;
        state.SetIterationTime(at);
    }
    const double iterations = static_cast<double>(state.iterations());
    state.counters["customer_us"] = perCustomer / iterations * 1e6;
    state.counters["state_loop_us"] = stateLoop / iterations * 1e6;
    state.counters["heap_read_us"] = heapRead / iterations * 1e6;
    state.counters["heap_kb"] = heapBytes / 1024.0;
    state.counters["ratio_state"] = stateLoop > 0 ? perCustomer / stateLoop : 0.0;
    state.counters["ratio_heap"] = heapRead > 0 ? perCustomer / heapRead : 0.0;
    if (int i = lobby.Strayed(); i >= 0)
        state.SkipWithError(("customer " + std::to_string(i) + " left its state").c_str());
}
BENCHMARK(BM_BusyLobbyPerCustomer)
    ->Arg(10)
    ->Arg(100)
    ->Arg(1000)
    ->Iterations(5)
    ->UseManualTime()
    ->Unit(benchmark::kMicrosecond);

}  // namespace
