// The engine at scale, each figure beside its reference in the same run: a frame of N components
// against a plain loop of virtual calls over the same components; instantiating a template against
// building the same objects in code; a frame with many routines waiting on timers not yet due against
// an empty frame.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "engine/FieldVisitor.h"
#include "engine/Resources.h"
#include "engine/Runtime.h"
#include "engine/SceneManager.h"
#include "engine/Transform.h"
#include "engine/TypeRegistry.h"

using namespace engine;

namespace {

constexpr float kFrame = 0.02f;

class Ticker : public Component {
public:
    int ticks = 0;
    void OnFrame() override { ++ticks; }
};

void AddTickers(int count, std::vector<Component*>& out) {
    out.reserve(static_cast<size_t>(count));
    for (int i = 0; i < count; ++i) out.push_back(SceneObject::Create("T")->AddComponent<Ticker>());
}

void BM_FrameOfComponents(benchmark::State& state) {
    Runtime runtime;
    std::vector<Component*> tickers;
    AddTickers(static_cast<int>(state.range(0)), tickers);
    runtime.Step(kFrame);  // first frames done
    for (auto _ : state) runtime.Step(kFrame);
    state.SetItemsProcessed(state.iterations() * state.range(0));
}

void BM_VirtualCallLoop(benchmark::State& state) {
    Runtime runtime;
    std::vector<Component*> tickers;
    AddTickers(static_cast<int>(state.range(0)), tickers);
    for (auto _ : state) {
        for (Component* c : tickers) c->OnFrame();
        benchmark::ClobberMemory();
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}

BENCHMARK(BM_FrameOfComponents)->RangeMultiplier(10)->Range(100, 100000)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_VirtualCallLoop)->RangeMultiplier(10)->Range(100, 100000)->Unit(benchmark::kMicrosecond);

// A template of a transform and three components, with values and references between them.
class Mover : public Component {
public:
    ENGINE_TYPE(Mover, Component)
    void Describe(FieldVisitor& v) override {
        Component::Describe(v);
        v.Field("speed", speed);
        v.Field("direction", direction);
        v.Field("label", label);
    }
    float speed = 1.0f;
    glm::vec3 direction{0.0f};
    std::string label;
};

class Health : public Component {
public:
    ENGINE_TYPE(Health, Component)
    void Describe(FieldVisitor& v) override {
        Component::Describe(v);
        v.Field("points", points);
        v.Field("armour", armour);
        v.Field("mover", mover);
    }
    int points = 10;
    float armour = 0.0f;
    Mover* mover = nullptr;
};

class Tagger : public Component {
public:
    ENGINE_TYPE(Tagger, Component)
    void Describe(FieldVisitor& v) override {
        Component::Describe(v);
        v.Field("tags", tags);
        v.Field("health", health);
        v.Field("visible", visible);
    }
    std::vector<int> tags;
    Ref<Health> health;
    bool visible = true;
};

void RegisterScaleTypes() {
    TypeRegistry& registry = TypeRegistry::Global();
    registry.Register<Mover>();
    registry.Register<Health>();
    registry.Register<Tagger>();
}

// Fills a fresh object as the template holds it.
void Fill(SceneObject* object) {
    object->GetTransform()->localPosition = glm::vec3(1.0f, 2.0f, 3.0f);
    auto* mover = object->AddComponent<Mover>();
    mover->speed = 2.5f;
    mover->direction = glm::vec3(0.0f, 1.0f, 0.0f);
    mover->label = "walker";
    auto* health = object->AddComponent<Health>();
    health->points = 42;
    health->armour = 0.5f;
    health->mover = mover;
    auto* tagger = object->AddComponent<Tagger>();
    tagger->tags = {1, 2, 3};
    tagger->health = health;
}

// Runs `make` once per iteration; the copies are destroyed in batches, outside the timing.
template <class Make>
void MakeAndDiscard(benchmark::State& state, Make&& make) {
    std::vector<SceneObject*> made;
    made.reserve(1024);
    for (auto _ : state) {
        made.push_back(make());
        if (made.size() == 1024) {
            state.PauseTiming();
            for (SceneObject* o : made) DestroyImmediate(o);
            made.clear();
            state.ResumeTiming();
        }
    }
    for (SceneObject* o : made) DestroyImmediate(o);
}

void BM_InstantiateTemplate(benchmark::State& state) {
    RegisterScaleTypes();
    Runtime runtime;
    SceneObject* original = SceneObject::Create("Walker");
    original->SetScene(runtime.Scenes().TemplateScene());
    Fill(original);
    MakeAndDiscard(state, [original] { return Instantiate(original); });
}

void BM_BuildInCode(benchmark::State& state) {
    RegisterScaleTypes();
    Runtime runtime;
    MakeAndDiscard(state, [] {
        SceneObject* object = SceneObject::Create("Walker(Clone)");
        Fill(object);
        return object;
    });
}

BENCHMARK(BM_InstantiateTemplate);
BENCHMARK(BM_BuildInCode);

// Routines waiting on scaled and real timers far from due.
class Host : public Component {};

Routine WaitLong(bool real) {
    if (real)
        co_await WaitForSecondsRealtime{1.0e6f};
    else
        co_await WaitForSeconds{1.0e6f};
}

void BM_FrameWithTimersNotDue(benchmark::State& state) {
    Runtime runtime;
    auto* host = SceneObject::Create("Host")->AddComponent<Host>();
    for (int i = 0; i < state.range(0); ++i) host->StartRoutine(WaitLong(i % 2 == 1));
    runtime.Step(kFrame);
    for (auto _ : state) runtime.Step(kFrame);
    if (runtime.PendingRoutineCount() != static_cast<size_t>(state.range(0)))
        state.SkipWithError("a timer ended early");
}

BENCHMARK(BM_FrameWithTimersNotDue)->Arg(0)->Arg(10000);

}  // namespace
