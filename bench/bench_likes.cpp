// Likes in flight in the demo level: one frame of the level with its 30 customers and 30 likes particles
// flying to the meter, beside the same level without them, in one run; reports the median of the rounds'
// ratios of the two.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <memory>
#include <vector>

#include "DemoBench.h"
#include "app/data/GameParameters.h"
#include "bench/Timing.h"
#include "engine/Runtime.h"
#include "engine/SceneObject.h"
#include "hud/SMCMeter.h"
#include "meta/likes/SmcManager.h"
#include "meta/likes/SmcSettings.h"

namespace {

using benchdemo::kFrame;
using benchdemo::Store;

constexpr int kParticles = 30;

double MedianFrame(engine::Runtime& runtime, int frames) {
    return benchtiming::MedianSeconds(
        frames, [&] { runtime.Step(kFrame); }, [] {});
}

void BM_DemoFrameWithLikesInFlight(benchmark::State& state) {
    Store store;
    engine::Runtime runtime(GAME_CONTENT_DIR);
    if (!benchdemo::StartDemoLobby(runtime)) {
        state.SkipWithError("the demo level did not start");
        return;
    }
    SmcSettings settings;
    for (int max : {100000, 200000}) settings.SmcTiers.emplace_back().MaxScore = max;
    SmcManager* manager = SmcManager::Instance();
    if (manager == nullptr) {
        engine::SceneObject* object = engine::SceneObject::Create("Likes");
        object->SetActive(false);
        manager = object->AddComponent<SmcManager>();
        manager->smcSettings = &settings;
        object->SetActive(true);
    }
    if (manager->Meter() == nullptr)
        manager->InitSmcMeter(engine::SceneObject::Create("Meter")->AddComponent<SMCMeter>());
    // The particles stay in flight through a measurement: their second of travel outlasts its 22 frames.
    GameParameters* parameters = GameParameters::Instance();
    if (parameters) parameters->heartFXTravelDuration = 1000;
    for (int i = 0; i < 10; ++i) runtime.Step(kFrame);
    // One ratio per round; their median is reported, so a round disturbed by the shared machine weighs
    // no more than any other.
    std::vector<double> ratios;
    for (auto _ : state) {
        const double without = MedianFrame(runtime, 21);
        for (int i = 0; i < kParticles; ++i)
            manager->AnySMCScore(glm::vec3(static_cast<float>(i % 6), static_cast<float>(i / 6), 0.0f), 1);
        runtime.Step(kFrame);
        const double with = MedianFrame(runtime, 21);
        ratios.push_back(with / without);
        state.SetIterationTime(with);
        // The flights land before the next measurement.
        runtime.StepFrames(15, kFrame);
    }
    std::nth_element(ratios.begin(), ratios.begin() + ratios.size() / 2, ratios.end());
    state.counters["with_over_without"] = ratios.empty() ? 0.0 : ratios[ratios.size() / 2];
    state.counters["particles"] = static_cast<double>(kParticles);
}
BENCHMARK(BM_DemoFrameWithLikesInFlight)->Iterations(31)->UseManualTime()->Unit(benchmark::kMicrosecond);

}  // namespace
