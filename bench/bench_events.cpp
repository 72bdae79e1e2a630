/*
 * Times one raise of an int event to 1 or 10 listeners in three ways: a GameEvent holding lambdas,
 * a GameEvent holding object-and-method listeners, and a plain loop over std::function as the
 * baseline. Listeners are registered before the timed loop, so an iteration covers little more
 * than the calls themselves. The payload grows by one each time and its running sum is kept
 * observable, so the calls cannot be optimised away.
 */
#include <benchmark/benchmark.h>

#include <functional>
#include <vector>

#include "framework/GameEvent.h"

namespace {

struct Counter {
    long long total = 0;
    void Add(int v) { total += v; }
};

void RaiseGameEventClosures(benchmark::State& state) {
    const int listeners = static_cast<int>(state.range(0));
    long long total = 0;
    KTN::GameEvent<int> event;
    for (int i = 0; i < listeners; ++i)
        event.DirectAddListener(KTN::Listener::Of([&total](int v) { total += v; }));
    int payload = 0;
    for (auto _ : state) {
        event.Invoke(++payload);
        benchmark::DoNotOptimize(total);
    }
}

void RaiseGameEventMethods(benchmark::State& state) {
    const int listeners = static_cast<int>(state.range(0));
    // Sized once up front: each listener is given the address of its element, which a later
    // reallocation would leave dangling.
    std::vector<Counter> counters(static_cast<size_t>(listeners));
    KTN::GameEvent<int> event;
    for (Counter& c : counters) event.DirectAddListener(KTN::Listener::Of(&c, &Counter::Add));
    int payload = 0;
    for (auto _ : state) {
        event.Invoke(++payload);
        benchmark::DoNotOptimize(counters.data());
    }
}

void CallStdFunctions(benchmark::State& state) {
    const int listeners = static_cast<int>(state.range(0));
    long long total = 0;
    std::vector<std::function<void(int)>> functions;
    for (int i = 0; i < listeners; ++i) functions.emplace_back([&total](int v) { total += v; });
    int payload = 0;
    for (auto _ : state) {
        ++payload;
        for (auto& f : functions) f(payload);
        benchmark::DoNotOptimize(total);
    }
}

}  // namespace

BENCHMARK(RaiseGameEventClosures)->Arg(1)->Arg(10);
BENCHMARK(RaiseGameEventMethods)->Arg(1)->Arg(10);
BENCHMARK(CallStdFunctions)->Arg(1)->Arg(10);
