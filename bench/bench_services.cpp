// The outward services' hot paths, each beside its yardstick in the same run: a raise that twenty
// achievement definitions hear without counting it, against twenty plain listeners; a counted event with
// five definitions reporting to both platforms; and a frame that drains a thousand publisher callbacks
// queued from four threads.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "DemoStore.h"
#include "Timing.h"
#include "engine/Resources.h"
#include "engine/Runtime.h"
#include "engine/SettingsStore.h"
#include "engine/Sprite.h"
#include "framework/EventHolder.h"
#include "framework/GameEventSystem.h"
#include "framework/debug/CheatMessages.h"
#include "meta/achievements/AchievementDefinition.h"
#include "meta/achievements/AchievementsDirectory.h"
#include "meta/achievements/AchievementsTracker.h"
#include "services/publisher/Config.h"
#include "services/publisher/QuillbySDK.h"

namespace {

struct Achievements {
    explicit Achievements(int count, const std::string& eventName, std::vector<int> ints = {}) {
        runtime = std::make_unique<engine::Runtime>("");
        auto made = std::make_unique<::Achievements::AchievementsDirectory>();
        auto* directory = made.get();
        runtime->GetResources().Add("Parameters/AchievementsDirectory", std::move(made));
        for (int i = 0; i < count; ++i) {
            auto definition = std::make_unique<::Achievements::AchievementDefinition>();
            definition->SetName("Definition" + std::to_string(i));
            definition->eventName = eventName;
            definition->occurenceCount = 1000000000;
            definition->ints = ints;
            definition->image = &sprite;
            directory->achievementsDefinitions.push_back(definition.get());
            definitions.push_back(std::move(definition));
        }
        ::Achievements::AchievementsTracker::GetInstance();
    }
    ~Achievements() { runtime.reset(); }
    benchdemo::Store store;
    engine::Sprite sprite;
    std::vector<std::unique_ptr<::Achievements::AchievementDefinition>> definitions;
    std::unique_ptr<engine::Runtime> runtime;
};

struct Counter {
    long long total = 0;
    void Add(int v) { total += v; }
};

// 20 definitions filtered on payload 7 hear page changes 0..5; 20 plain listeners hear another event.
void BM_UncountedRaise(benchmark::State& state) {
    Achievements data(20, "achievementBookPageChange", {7});
    KTN::EventHolder& events = KTN::GameEventSystem::Events();
    std::vector<Counter> counters(20);
    for (Counter& c : counters)
        events.achievementDescriptionOpened.DirectAddListener(KTN::Listener::Of(&c, &Counter::Add));
    double definitionSeconds = 0, plainSeconds = 0;
    for (auto _ : state) {
        definitionSeconds += benchtiming::MedianSeconds(
            9, [&] { benchtiming::Timed(1000, [&] { events.achievementBookPageChange.Invoke(3); }); }, [] {});
        plainSeconds += benchtiming::MedianSeconds(
            9, [&] { benchtiming::Timed(1000, [&] { events.achievementDescriptionOpened.Invoke(3); }); },
            [] {});
        benchmark::DoNotOptimize(counters.data());
    }
    const double raises = static_cast<double>(state.iterations()) * 1000;
    state.counters["definitions_ns"] = definitionSeconds / raises * 1e9;
    state.counters["plain_ns"] = plainSeconds / raises * 1e9;
    state.counters["ratio"] = plainSeconds > 0 ? definitionSeconds / plainSeconds : 0.0;
}
BENCHMARK(BM_UncountedRaise)->Iterations(20);

// One raise that five definitions count: their progress, reports to both platforms and log lines.
void BM_CountedEvent(benchmark::State& state) {
    Achievements data(5, "levelFinished");
    KTN::EventHolder& events = KTN::GameEventSystem::Events();
    double seconds = 0;
    for (auto _ : state)
        // The on-screen messages of a raise expire after seconds of real time, which the runtime does not
        // step here: they are cleared between raises, so each raise meets the few a shift would show.
        // Raised inside a frame, as the game raises it: the saves it makes are committed together when the
        // frame ends, and that commit is timed with the raise.
        seconds += benchtiming::MedianSeconds(
            9,
            [&] {
                engine::SettingsStore::FrameFlushes frame;
                events.levelFinished.Invoke();
            },
            [] { CheatMessages::Clear(); });
    state.counters["counted_us"] = seconds / static_cast<double>(state.iterations()) * 1e6;
}
BENCHMARK(BM_CountedEvent)->Iterations(50);

// 1,000 callbacks queued by 4 threads between two frames, then the frame that runs them.
void BM_DispatcherDrain(benchmark::State& state) {
    benchdemo::Store store;
    engine::Runtime runtime("");
    qbsdk::QuillbySDK::initialize(qbsdk::Config{});
    long long ran = 0;
    double seconds = 0;
    for (auto _ : state) {
        std::vector<std::thread> threads;
        for (int t = 0; t < 4; ++t)
            threads.emplace_back([&ran] {
                for (int i = 0; i < 250; ++i) qbsdk::QuillbySDK::dispatch([&ran] { ++ran; });
            });
        for (std::thread& thread : threads) thread.join();
        seconds += benchtiming::Seconds([&] { runtime.Step(1.0f / 60.0f); });
        runtime.Step(1.0f / 60.0f);  // the routines' second steps end them
    }
    benchmark::DoNotOptimize(ran);
    state.counters["drain_us"] = seconds / static_cast<double>(state.iterations()) * 1e6;
}
BENCHMARK(BM_DispatcherDrain)->Iterations(30);

}  // namespace
