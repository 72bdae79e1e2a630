// The visual feedback's cost, side by side in one run: the curve mover's frame step with 100 interface
// flights against a hand-written loop writing the same anchored positions, with the step's allocations.
#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "app/shell/GameTypes.h"
#include "bench/AllocationCount.h"
#include "bench/Timing.h"
#include "engine/RectTransform.h"
#include "engine/Runtime.h"
#include "engine/SceneObject.h"
#include "engine/TypeRegistry.h"
#include "framework/CatmullRom.h"
#include "hud/MoveTransformWithCMR.h"

namespace {

constexpr int kFlights = 100;
constexpr int kSteps = 1000;

template <class Step>
double MicrosecondsPerStep(Step&& step) {
    return benchtiming::Timed(kSteps, step) * 1e6 / kSteps;
}

void BM_CurveMoverStepWith100RectFlights(benchmark::State& state) {
    RegisterGameTypes(engine::TypeRegistry::Global());
    auto runtime = std::make_unique<engine::Runtime>();
    std::vector<engine::RectTransform*> rects;
    for (int i = 0; i < kFlights; ++i)
        rects.push_back(engine::SceneObject::Create("Heart")->AddComponent<engine::RectTransform>());
    // Long flights, so none arrives while measured.
    for (int i = 0; i < kFlights; ++i)
        MoveTransformWithCMR::MoveRectTransform(rects[i], glm::vec2(i, 0), glm::vec2(500, 900), 1000000000,
                                                1.0f, nullptr);
    runtime->Step(0.5f);
    MoveTransformWithCMR* mover = MoveTransformWithCMR::Instance();
    const glm::vec3 end(500, 900, 0);
    double moverUs = 0.0, handUs = 0.0, allocations = 0.0;
    for (auto _ : state) {
        const long long before = benchalloc::allocations.load();
        moverUs = MicrosecondsPerStep([mover] { mover->OnFrame(); });
        allocations = static_cast<double>(benchalloc::allocations.load() - before) / kSteps;
        handUs = MicrosecondsPerStep([&] {
            const float t = 0.5f / 1000000.0f;
            for (int i = kFlights; i-- > 0;) {
                const glm::vec3 start(static_cast<float>(i), 0.0f, 0.0f);
                glm::vec3 p0, p3;
                MoveTransformWithCMR::CalculateControlPoints(start, end, 1.0f, p0, p3);
                const glm::vec3 p = KTN::CatmullRom::Get(p0, start, end, p3, t);
                rects[i]->SetAnchoredPosition({p.x, p.y});
            }
        });
    }
    state.counters["mover_us_per_step"] = moverUs;
    state.counters["hand_loop_us_per_step"] = handUs;
    state.counters["ratio"] = handUs > 0.0 ? moverUs / handUs : 0.0;
    state.counters["mover_allocs_per_step"] = allocations;
}
BENCHMARK(BM_CurveMoverStepWith100RectFlights)->Iterations(3)->Unit(benchmark::kMillisecond);

}  // namespace
