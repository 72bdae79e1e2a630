// The data layer's hot paths: building a scene from its document, writing it, copying an object
// hierarchy, and the stored Base64 form of a record.
#include <benchmark/benchmark.h>

#include <nlohmann/json.hpp>

#include "engine/BinaryFields.h"
#include "engine/Resources.h"
#include "engine/Runtime.h"
#include "engine/SceneFile.h"
#include "engine/SceneManager.h"
#include "engine/Transform.h"
#include "engine/TypeInfo.h"
#include "engine/TypeRegistry.h"

using namespace engine;

namespace {

// Carries one field of each of several kinds (whole number, float, string, object reference,
// vector of points), so that the scene benchmarks exercise more than plain numbers.
class Linked : public Component {
public:
    ENGINE_TYPE_NAMED(Linked, Component, "BenchLinked")
    void Describe(FieldVisitor& v) override {
        // The base class describes its own fields first; leaving this out would drop them from
        // what the visitor sees.
        Component::Describe(v);
        v.Field("count", count);
        v.Field("speed", speed);
        v.Field("label", label);
        v.Field("target", target);
        v.Field("points", points);
    }
    int count = 3;
    float speed = 1.5f;
    std::string label = "linked";
    Ref<SceneObject> target;
    std::vector<glm::vec3> points{glm::vec3(1), glm::vec3(2)};
};

// Not a component: a plain struct whose non-virtual Describe is enough for the Base64 functions.
// The two vectors of 100 elements make up the bulk of the record.
struct Progress {
    int level = 12;
    std::string name = "player";
    std::vector<int> scores = std::vector<int>(100, 7);
    std::vector<float> times = std::vector<float>(100, 0.25f);
    void Describe(FieldVisitor& v) {
        v.Field("level", level);
        v.Field("name", name);
        v.Field("scores", scores);
        v.Field("times", times);
    }
};

// A root with `count` children, each with a component pointing at its neighbour.
SceneObject* MakeHierarchy(int count) {
    // The tree is flat, since every child hangs directly under the root, while the references form
    // a chain: the first child points at the root, the second at the first child, and so on.
    SceneObject* root = SceneObject::Create("Root");
    SceneObject* previous = root;
    for (int i = 0; i < count; ++i) {
        SceneObject* child = SceneObject::Create("Child", root->GetTransform());
        child->AddComponent<Linked>()->target = previous;
        previous = child;
    }
    return root;
}

// Called by each scene benchmark, because a filter may run any one of them alone.
void Register() {
    RegisterEngineTypes(TypeRegistry::Global());
    TypeRegistry::Global().Register<Linked>();
}

void BM_WriteScene(benchmark::State& state) {
    Register();
    Runtime runtime;
    SceneObject* root = MakeHierarchy(static_cast<int>(state.range(0)));
    for (auto _ : state) benchmark::DoNotOptimize(SceneFile::Write({root}));
    // Counts the children only; the root is not included in the items.
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_WriteScene)->Arg(1000)->Unit(benchmark::kMillisecond);

void BM_BuildScene(benchmark::State& state) {
    Register();
    Runtime runtime;
    SceneObject* root = MakeHierarchy(static_cast<int>(state.range(0)));
    nlohmann::json document = SceneFile::Write({root});
    // The document now holds all that is needed, so the original is removed and does not sit
    // beside the scenes being built.
    DestroyImmediate(root);
    for (auto _ : state) {
        // Creating the scene is timed along with the build. Unloading it is not, but has to happen
        // in each iteration or the built hierarchies would pile up.
        Scene* scene = runtime.Scenes().CreateScene("Bench");
        SceneFile::BuildOptions options;
        options.scene = scene;
        benchmark::DoNotOptimize(SceneFile::Build(document, options));
        state.PauseTiming();
        runtime.Scenes().UnloadScene(scene);
        state.ResumeTiming();
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_BuildScene)->Arg(1000)->Unit(benchmark::kMillisecond);

void BM_InstantiateHierarchy(benchmark::State& state) {
    Register();
    Runtime runtime;
    SceneObject* original = MakeHierarchy(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        SceneObject* copy = Instantiate(original);
        state.PauseTiming();
        // Destroyed at once and off the clock, so every iteration copies the original with no
        // earlier copies around.
        DestroyImmediate(copy);
        state.ResumeTiming();
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_InstantiateHierarchy)->Arg(20)->Unit(benchmark::kMicrosecond);

void BM_StoredRecordRoundTrip(benchmark::State& state) {
    Progress record;
    for (auto _ : state) {
        std::string text = ToBase64(record, "Progress");
        // Reads back into the same record under the same name, so the next pass writes what this
        // one read.
        benchmark::DoNotOptimize(FromBase64(text, record, "Progress"));
    }
}
BENCHMARK(BM_StoredRecordRoundTrip)->Unit(benchmark::kMicrosecond);

}  // namespace
