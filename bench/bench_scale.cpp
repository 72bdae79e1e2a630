// The engine at scale, each figure beside its reference in the same run (the counters `reference_ns`
// and `ratio`): a frame of N components against a plain loop of virtual calls over the same components,
// and against the same loop over objects laid out side by side;
// instantiating a template against building the same objects in code. And a frame with many routines
// waiting on timers not yet due beside an empty frame.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <new>
#include <string>
#include <type_traits>
#include <vector>

#include "bench/Timing.h"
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

using benchtiming::Timed;

// Each iteration times a batch of `batch` items; the counters give the time of one item measured
// (`item_ns`), of its reference (`reference_ns`), and the one over the other.
void Report(benchmark::State& state, double measured, double reference, int batch) {
    double items = static_cast<double>(state.iterations()) * batch;
    state.counters["item_ns"] = measured / items * 1e9;
    state.counters["reference_ns"] = reference / items * 1e9;
    state.counters["ratio"] = reference > 0 ? measured / reference : 0.0;
}

// A frame of N components that override OnFrame beside a plain loop of OnFrame calls over the same
// components, alternating in small batches.
void BM_FrameBesideVirtualLoop(benchmark::State& state) {
    Runtime runtime;
    std::vector<Component*> tickers;
    AddTickers(static_cast<int>(state.range(0)), tickers);
    runtime.Step(kFrame);  // first frames done
    const int batch = std::max(1, 20000 / static_cast<int>(state.range(0)));
    double frames = 0, loops = 0;
    for (auto _ : state) {
        double frame = Timed(batch, [&] { runtime.Step(kFrame); });
        loops += Timed(batch, [&] {
            for (Component* c : tickers) c->OnFrame();
            benchmark::ClobberMemory();
        });
        frames += frame;
        state.SetIterationTime(frame);
    }
    Report(state, frames, loops, batch);
}

BENCHMARK(BM_FrameBesideVirtualLoop)
    ->RangeMultiplier(10)
    ->Range(100, 100000)
    ->UseManualTime()
    ->Unit(benchmark::kMicrosecond);

// The same work laid out contiguously: objects of the same size as a component, side by side in one
// array, each called through its virtual hook from an array of pointers in order. A second kind exists
// (one object of it ends the array), so that the compiler cannot guess the one override and inline it.
class Counted {
public:
    virtual ~Counted() = default;
    virtual void Tick() = 0;
};
template <int Kind>
class CountedTicker final : public Counted {
public:
    void Tick() override { ticks += Kind; }
    int ticks = 0;
    char rest[sizeof(Ticker) - sizeof(void*) - sizeof(int)] = {};
};
using TickerA = CountedTicker<1>;
using TickerB = CountedTicker<2>;
static_assert(sizeof(TickerA) == sizeof(TickerB));

// The contiguous loop, each call a real indirect call: otherwise GCC guesses the common override and calls
// it directly behind a test of the type record, which makes the reference faster than any indirect call.
[[gnu::noinline, gnu::optimize("no-devirtualize-speculatively")]] void TickAll(
    const std::vector<Counted*>& all) {
    for (Counted* c : all) c->Tick();
}

// A frame of N components beside the contiguous loop over N such objects, alternating in small batches.
void BM_FrameBesideContiguousLoop(benchmark::State& state) {
    const auto n = static_cast<size_t>(state.range(0));
    Runtime runtime;
    std::vector<Component*> tickers;
    AddTickers(static_cast<int>(n), tickers);
    runtime.Step(kFrame);
    std::vector<std::aligned_storage_t<sizeof(TickerA), alignof(TickerA)>> storage(n);
    std::vector<Counted*> contiguous;
    for (size_t i = 0; i < n; ++i)
        contiguous.push_back(i + 1 < n ? static_cast<Counted*>(new (&storage[i]) TickerA)
                                       : static_cast<Counted*>(new (&storage[i]) TickerB));
    const int batch = std::max(1, 20000 / static_cast<int>(n));
    double frames = 0, loops = 0;
    for (auto _ : state) {
        double frame = Timed(batch, [&] { runtime.Step(kFrame); });
        loops += Timed(batch, [&] {
            TickAll(contiguous);
            benchmark::ClobberMemory();
        });
        frames += frame;
        state.SetIterationTime(frame);
    }
    for (Counted* c : contiguous) c->~Counted();
    Report(state, frames, loops, batch);
}

BENCHMARK(BM_FrameBesideContiguousLoop)
    ->RangeMultiplier(10)
    ->Range(100, 100000)
    ->UseManualTime()
    ->Unit(benchmark::kMicrosecond);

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

// Instantiating the template beside building the same objects in code, alternating in batches; the
// objects made are destroyed outside the timing.
void BM_InstantiateBesideCode(benchmark::State& state) {
    RegisterScaleTypes();
    Runtime runtime;
    SceneObject* original = SceneObject::Create("Walker");
    original->SetScene(runtime.Scenes().TemplateScene());
    Fill(original);
    constexpr int kBatch = 256;
    std::vector<SceneObject*> made;
    made.reserve(kBatch);
    auto discard = [&made] {
        for (SceneObject* o : made) DestroyImmediate(o);
        made.clear();
    };
    double copies = 0, built = 0;
    for (auto _ : state) {
        double copy = Timed(kBatch, [&] { made.push_back(Instantiate(original)); });
        discard();
        built += Timed(kBatch, [&] {
            SceneObject* object = SceneObject::Create("Walker(Clone)");
            Fill(object);
            made.push_back(object);
        });
        discard();
        copies += copy;
        state.SetIterationTime(copy);
    }
    Report(state, copies, built, kBatch);
}

BENCHMARK(BM_InstantiateBesideCode)->UseManualTime();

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

// A search by type for the 10 instances of a kind among 10,000 objects of another, beside a loop that
// gathers the same 10 from a list of them, alternating in small batches.
class Needle : public Component {
public:
    ENGINE_TYPE(Needle, Component)
    int value = 1;
};
class Hay : public Component {
public:
    ENGINE_TYPE(Hay, Component)
};

void BM_SearchBesideLoop(benchmark::State& state) {
    Runtime runtime;
    std::vector<Needle*> needles;
    for (int i = 0; i < 10000; ++i) {
        SceneObject* object = SceneObject::Create("O");
        if (i % 1000 == 500)
            needles.push_back(object->AddComponent<Needle>());
        else
            object->AddComponent<Hay>();
    }
    runtime.Step(kFrame);
    constexpr int kBatch = 1000;
    double searches = 0, loops = 0;
    size_t found = 0;
    for (auto _ : state) {
        const double search = Timed(kBatch, [&] {
            std::vector<Needle*> out = runtime.FindObjectsOfType<Needle>();
            found = out.size();
            benchmark::DoNotOptimize(out.data());
        });
        loops += Timed(kBatch, [&] {
            std::vector<Needle*> out;
            for (Needle* needle : needles)
                if (needle->GetSceneObject()->ActiveInHierarchy()) out.push_back(needle);
            benchmark::DoNotOptimize(out.data());
        });
        searches += search;
        state.SetIterationTime(search);
    }
    if (found != needles.size()) state.SkipWithError("the search missed some");
    Report(state, searches, loops, kBatch);
}

BENCHMARK(BM_SearchBesideLoop)->UseManualTime()->Unit(benchmark::kMicrosecond);

}  // namespace
