/*
 * Treats a list of scene paths as one unit that can be joined, subtracted, loaded and unloaded.
 * Load replaces the scenes that are open, while LoadAdditional and LoadScenesAsynch add to them.
 * The routines work on copies of the list, because they wait across frames. The load counter is
 * runtime-local and shared by all compositions.
 */
#include "app/data/Composition.h"

#include <algorithm>
#include <memory>

#include "engine/FieldVisitor.h"
#include "engine/Runtime.h"
#include "engine/RuntimeLocal.h"

namespace {
struct CompositionState {
    int loadCount = 0;
};
}  // namespace

void Composition::Describe(engine::FieldVisitor& visitor) {
    visitor.Field("scenePaths", scenePaths);
}

// Returned by reference so that Load can raise the shared counter in place.
int& Composition::loadCount() {
    return engine::RuntimeLocal<CompositionState>::Get().loadCount;
}

std::string Composition::ToString() const {
    std::string text = "Composition " + std::to_string(Count()) + " scenes = {";
    for (size_t i = 0; i < scenePaths.size(); ++i) text += (i ? ", " : "") + scenePaths[i].path;
    return text + "}";
}

Composition operator+(const Composition& a, const Composition& b) {
    // Duplicates are kept: {A, B} + {B} gives {A, B, B}.
    Composition sum(a.scenePaths);
    sum.scenePaths.insert(sum.scenePaths.end(), b.scenePaths.begin(), b.scenePaths.end());
    return sum;
}

// Removes every occurrence and keeps the order of the rest: {A, B, A} - {A} gives {B}.
Composition operator-(const Composition& a, const Composition& b) {
    Composition rest;
    for (const ScenePath& scene : a.scenePaths)
        if (std::find(b.scenePaths.begin(), b.scenePaths.end(), scene) == b.scenePaths.end())
            rest.scenePaths.push_back(scene);
    return rest;
}

engine::Routine Composition::Load(std::string levelName) const {
    // Copied: the routine may outlive the asset holding this composition.
    const std::vector<ScenePath> scenes = scenePaths;
    engine::SceneManager& manager = engine::Runtime::Current().Scenes();
    const int count = ++loadCount();
    // An empty scene that stays while the others are unloaded. The counter sets its name apart
    // from earlier loads: "Level" on the third load gives "Level3".
    engine::Scene* holder = manager.CreateScene(levelName + std::to_string(count));
    // By handle: while this routine waits, another load may unload one of them, and a scene unloaded is
    // gone (its pointer with it).
    std::vector<uint64_t> others;
    for (int i = manager.SceneCount() - 1; i >= 0; --i)
        if (engine::Scene* scene = manager.GetSceneAt(i); scene != holder) others.push_back(scene->handle);
    manager.SetActiveScene(holder);
    for (uint64_t handle : others)
        if (engine::Scene* scene = manager.GetSceneByHandle(handle)) co_await manager.UnloadSceneAsync(scene);
    co_await manager.UnloadUnusedAssets();

    std::vector<std::shared_ptr<engine::AsyncOperation>> operations;
    for (const ScenePath& scene : scenes) {
        auto operation = scene.Load(engine::LoadSceneMode::Additive);
        // Holds the scene back once loaded, so that none is activated before all are ready.
        operation->allowSceneActivation = false;
        operations.push_back(std::move(operation));
    }
    // With activation held back, 0.9 counts as ready here. An empty list passes at once and leaves
    // just the holder scene.
    while (std::any_of(operations.begin(), operations.end(), [](auto& op) { return op->progress < 0.9f; }))
        co_await engine::WaitForNextFrame{};
    // Activates in list order, each scene finishing before the next begins.
    for (auto& operation : operations) {
        operation->allowSceneActivation = true;
        while (!operation->isDone) co_await engine::WaitForNextFrame{};
    }
}

engine::Routine Composition::LoadAdditional() const {
    const std::vector<ScenePath> scenes = scenePaths;
    for (const ScenePath& scene : scenes) {
        // Checked right before each load, since a scene may have been loaded during the earlier
        // waits.
        if (ScenePath::IsSceneLoaded(&scene)) continue;
        co_await scene.Load(engine::LoadSceneMode::Additive);
    }
}

// Starts all loads in one go and does not wait for them, unlike LoadAdditional.
void Composition::LoadScenesAsynch() const {
    for (const ScenePath& scene : scenePaths) scene.Load(engine::LoadSceneMode::Additive);
}

void Composition::UnloadScenesAsynch() const {
    engine::SceneManager& manager = engine::Runtime::Current().Scenes();
    for (const ScenePath& scene : scenePaths)
        if (engine::Scene* loaded = manager.GetSceneByPath(scene.path); loaded && loaded->isLoaded)
            manager.UnloadSceneAsync(loaded);
}

void Composition::AddSceneAtIndex(int index, const engine::Scene* scene) {
    if (!scene) return;
    // Out-of-range indexes go to the nearest end: with two scenes, 5 appends and -1 inserts at the
    // front.
    const auto at = static_cast<size_t>(std::clamp(index, 0, Count()));
    scenePaths.insert(scenePaths.begin() + static_cast<long>(at), ScenePath{scene->path});
}
