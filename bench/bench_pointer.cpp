// The pointer manager's pick, once a frame: the pointer against 1,000 registered pointables.
#include <benchmark/benchmark.h>

#include <string>

#include "app/shell/GameTypes.h"
#include "app/ui/Pointable.h"
#include "app/ui/PointerManager.h"
#include "engine/Camera.h"
#include "engine/Input.h"
#include "engine/Runtime.h"
#include "engine/SceneObject.h"
#include "engine/Transform.h"
#include "engine/TypeRegistry.h"

namespace {

// 1,000 pointables in a 25 x 40 grid over the camera's view, every fifth with a priority, and hitboxes
// twice the spacing so that the pointer meets several of them. `moving` sends the pointer between two
// points each frame, so that every pick also raises an exit and an enter.
void PickWith1000(benchmark::State& state, bool moving) {
    RegisterGameTypes(engine::TypeRegistry::Global());
    engine::Runtime runtime;
    auto* camera = engine::SceneObject::Create("Camera")->AddComponent<engine::Camera>();
    auto* manager = engine::SceneObject::Create("Pointer")->AddComponent<KTN::PointerManager>();
    manager->myCamera = camera;
    for (int i = 0; i < 1000; ++i) {
        engine::SceneObject* object = engine::SceneObject::Create("P" + std::to_string(i));
        object->GetTransform()->SetPosition({-2.5f + 0.2f * static_cast<float>(i % 25),
                                             -4.5f + 0.225f * static_cast<float>(i / 25),
                                             static_cast<float>(i % 7)});
        object->SetActive(false);
        auto* pointable = object->AddComponent<KTN::Pointable>();
        pointable->hitboxes = {engine::Rect{-0.2f, -0.2f, 0.4f, 0.4f}};
        pointable->overridePriority = i % 5 == 0;
        pointable->priority = i % 11;
        object->SetActive(true);
    }
    engine::Input& input = runtime.GetInput();
    const glm::vec2 points[2] = {{540.0f, 960.0f}, {300.0f, 500.0f}};
    input.InjectPointerMove(points[0]);
    runtime.Step(0.016f);
    size_t frame = 0;
    for (auto _ : state) {
        if (moving) {
            state.PauseTiming();
            input.InjectPointerMove(points[++frame % 2]);
            input.BeginFrame();
            state.ResumeTiming();
        }
        manager->OnFrame();
        benchmark::DoNotOptimize(manager->pointedObjects.data());
    }
    state.counters["registered"] = static_cast<double>(KTN::PointerManager::pointableObjects().size());
}

void BM_PointerPick1000(benchmark::State& state) {
    PickWith1000(state, false);
}
void BM_PointerPick1000Moving(benchmark::State& state) {
    PickWith1000(state, true);
}
BENCHMARK(BM_PointerPick1000)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_PointerPick1000Moving)->Unit(benchmark::kMicrosecond);

}  // namespace
