/*
 * Owns the list of scenes, knows which is active, and carries out loads and unloads. Every load
 * ends in DoLoad and every scene unload in DoUnload, whether asked for directly or deferred. A
 * plain load requested during a frame waits in `queued` until ProcessQueued; asynchronous requests
 * wait in `operations`, where ProcessOperations counts down their frames and finishes them in
 * order. The kept scene and the template scene are held apart from the list.
 */
#include "engine/SceneManager.h"

#include <algorithm>

#include "engine/FileRead.h"
#include "engine/LogCheck.h"
#include "engine/Resources.h"
#include "engine/Runtime.h"
#include "engine/SceneFile.h"
#include "engine/SceneObject.h"
#include "engine/Transform.h"

namespace engine {

// Goes through all the runtime's objects on each call, so its cost grows with the whole runtime
// and not with this scene. The answer is a list of its own, which the caller may walk while
// destroying objects.
std::vector<SceneObject*> Scene::RootObjects() const {
    std::vector<SceneObject*> out;
    Runtime* runtime = Runtime::TryCurrent();
    if (!runtime) return out;
    for (SceneObject* o : runtime->AllObjects())
        if (!o->GetTransform()->GetParent() && o->GetScene() == this) out.push_back(o);
    return out;
}

// These two scenes never enter `scenes`, so the lookups, SceneCount and a Single load pass them
// by.
SceneManager::SceneManager(Runtime& rt) : runtime(rt) {
    keptScene = std::make_unique<Scene>();
    keptScene->name = "KeptAcrossLoads";
    keptScene->handle = 1;
    keptScene->isLoaded = true;
    templateScene = std::make_unique<Scene>();
    templateScene->name = "Templates";
    templateScene->handle = 0;
    templateScene->hidden = true;
    templateScene->isLoaded = true;
}

SceneManager::~SceneManager() = default;

void SceneManager::SetBuildList(std::vector<std::string> paths) {
    buildList = std::move(paths);
}

// Matches a whole path or its last part: "Levels/Cave" is found by that path and by "Cave". If two
// entries share a last part, the earlier one answers to it; -1 means no match.
int SceneManager::BuildIndexOf(std::string_view pathOrName) const {
    for (size_t i = 0; i < buildList.size(); ++i) {
        const std::string& p = buildList[i];
        std::string_view name = p;
        if (auto slash = name.rfind('/'); slash != std::string_view::npos) name = name.substr(slash + 1);
        if (p == pathOrName || name == pathOrName) return static_cast<int>(i);
    }
    return -1;
}

// The path must match the requested one exactly. Registering it again replaces the former builder.
void SceneManager::RegisterBuilder(std::string path, std::function<void(Scene&)> builder) {
    builders[std::move(path)] = std::move(builder);
}

// An index outside the list gives an empty path, which the callers report as an error.
std::string SceneManager::ResolvePath(int buildIndex) const {
    if (buildIndex < 0 || buildIndex >= static_cast<int>(buildList.size())) return {};
    return buildList[buildIndex];
}

void SceneManager::LoadScene(int buildIndex, LoadSceneMode mode) {
    std::string path = ResolvePath(buildIndex);
    ENGINE_FAIL_IF(path.empty(), "Scene with build index " + std::to_string(buildIndex) +
                                     " couldn't be loaded because it is not in the build list");
    LoadScene(path, mode);
}

void SceneManager::LoadScene(std::string_view path, LoadSceneMode mode) {
    // A Single load destroys the objects of the old scenes at once, possibly including the one
    // whose hook is asking, so within a frame the request is put off.
    if (runtime.InFrame()) {
        queued.push_back({std::string(path), -1, mode, false, 0, nullptr, false});
    } else {
        DoLoad(std::string(path), mode);
    }
}

std::shared_ptr<AsyncOperation> SceneManager::LoadSceneAsync(int buildIndex, LoadSceneMode mode) {
    std::string path = ResolvePath(buildIndex);
    ENGINE_FAIL_IF_V(path.empty(), nullptr,
                     "Scene with build index " + std::to_string(buildIndex) +
                         " couldn't be loaded because it is not in the build list");
    return LoadSceneAsync(path, mode);
}

std::shared_ptr<AsyncOperation> SceneManager::LoadSceneAsync(std::string_view path, LoadSceneMode mode) {
    auto op = std::make_shared<AsyncOperation>();
    Pending pending{std::string(path), -1, mode, false, 0, op, false};
    // Without a set number framesLeft stays 0 and the load is ready at the next ProcessOperations.
    // With 3 it counts 2, 1, 0 and is ready at the third.
    if (auto it = loadFrames.find(path); it != loadFrames.end()) pending.framesLeft = it->second;
    operations.push_back(std::move(pending));
    return op;
}

std::shared_ptr<AsyncOperation> SceneManager::UnloadUnusedAssets() {
    auto op = std::make_shared<AsyncOperation>();
    Pending pending{std::string(), -1, LoadSceneMode::Additive, true, 0, op, false};
    // ProcessOperations tests this flag before `unload`, so no scene is looked up. `unload` is set
    // as well so that the operation does not wait for scene activation.
    pending.releaseAssets = true;
    operations.push_back(std::move(pending));
    return op;
}

void SceneManager::SetLoadFrames(std::string path, int frames) {
    // At least one frame. The number is copied when a load is requested, so a change does not
    // affect loads already waiting.
    loadFrames[std::move(path)] = std::max(1, frames);
}

std::shared_ptr<AsyncOperation> SceneManager::UnloadSceneAsync(Scene* scene) {
    auto op = std::make_shared<AsyncOperation>();
    // Keeps the handle and not the pointer, because the scene may be gone before the operation's
    // turn comes.
    operations.push_back({scene ? scene->path : std::string(), -1, LoadSceneMode::Additive, true,
                          scene ? scene->handle : 0, op, false});
    return op;
}

void SceneManager::UnloadScene(Scene* scene) {
    DoUnload(scene);
}

// The scene counts as loaded from the start, and becomes active only when no other is.
Scene* SceneManager::CreateScene(const std::string& name) {
    auto scene = std::make_unique<Scene>();
    scene->name = name;
    scene->path = name;
    scene->buildIndex = BuildIndexOf(name);
    scene->isLoaded = true;
    scene->handle = nextHandle++;
    Scene* raw = scene.get();
    scenes.push_back(std::move(scene));
    if (!activeScene) activeScene = raw;
    return raw;
}

Scene* SceneManager::ActiveOrDefault() {
    if (!activeScene) CreateScene("Untitled");
    return activeScene;
}

// A null, unloaded, hidden or kept scene is ignored silently and the active scene stays as it was.
void SceneManager::SetActiveScene(Scene* scene) {
    if (scene && scene->isLoaded && !scene->hidden && !scene->IsKeptScene()) activeScene = scene;
}

// The same path can be loaded more than once additively; the scene that was added first is then
// the answer.
Scene* SceneManager::GetSceneByPath(std::string_view path) const {
    for (auto& s : scenes)
        if (s->path == path) return s.get();
    return nullptr;
}

Scene* SceneManager::GetSceneByName(std::string_view name) const {
    for (auto& s : scenes)
        if (s->name == name) return s.get();
    return nullptr;
}

Scene* SceneManager::GetSceneByHandle(uint64_t handle) const {
    for (auto& s : scenes)
        if (s->handle == handle) return s.get();
    return nullptr;
}

// Positions move down when an earlier scene is unloaded, so an index is good only until then; a
// handle stays with its scene.
Scene* SceneManager::GetSceneAt(int index) const {
    if (index < 0 || index >= static_cast<int>(scenes.size())) return nullptr;
    return scenes[index].get();
}

int SceneManager::SceneCount() const {
    return static_cast<int>(scenes.size());
}

void SceneManager::DestroySceneObjects(Scene* scene) {
    for (SceneObject* root : scene->RootObjects()) runtime.DestroyNow(root);
}

Scene* SceneManager::DoLoad(const std::string& path, LoadSceneMode mode) {
    if (mode == LoadSceneMode::Single) {
        std::vector<Scene*> old;
        // The pointers are copied first because each DoUnload erases from `scenes`.
        for (auto& s : scenes) old.push_back(s.get());
        for (Scene* s : old) DoUnload(s);
    }
    auto scene = std::make_unique<Scene>();
    scene->path = path;
    scene->name = path.substr(path.rfind('/') == std::string::npos ? 0 : path.rfind('/') + 1);
    scene->buildIndex = BuildIndexOf(path);
    scene->handle = nextHandle++;
    Scene* raw = scene.get();
    scenes.push_back(std::move(scene));

    // Objects made while the scene builds go into it.
    Scene* formerActive = activeScene;
    activeScene = raw;
    bool ok = false;
    // A registered builder takes precedence over a file of the same path, and its load counts as
    // successful whatever it does.
    if (auto it = builders.find(path); it != builders.end()) {
        it->second(*raw);
        ok = true;
    } else {
        // Build-list entries and requested paths are content: they stay inside the content folder.
        if (auto file = ContentFile(runtime.GetResources().ContentDir(), path, ".scene.json", "Scene path"))
            ok = SceneFile::Populate(*raw, *file);
    }
    if (!ok) Debug::LogError("Scene '" + path + "' couldn't be loaded");
    // A scene that failed stays in the list, marked as both loaded and failed. In Single mode the
    // old scenes are already gone by now.
    raw->loadFailed = !ok;
    raw->isLoaded = true;
    // An additive load gives the active place back to the scene that had it; if there was none,
    // the new scene keeps it.
    if (mode == LoadSceneMode::Additive && formerActive && formerActive->isLoaded) activeScene = formerActive;
    return raw;
}

void SceneManager::DoUnload(Scene* scene) {
    if (!scene) return;
    // The pointer is only compared until it is found in the list, so one that is not listed does
    // nothing.
    auto it = std::find_if(scenes.begin(), scenes.end(), [scene](auto& s) { return s.get() == scene; });
    if (it == scenes.end()) return;
    DestroySceneObjects(scene);
    scene->isLoaded = false;
    // Holds the scene until the function returns, after its slot in the list is gone.
    std::unique_ptr<Scene> owned = std::move(*it);
    scenes.erase(it);
    if (activeScene == scene) activeScene = scenes.empty() ? nullptr : scenes.front().get();
}

void SceneManager::ProcessQueued() {
    while (!queued.empty()) {
        // Taken off the queue before loading, as the load may queue another. The loop runs until
        // the queue is empty, so that one is loaded in this same call.
        Pending p = std::move(queued.front());
        queued.erase(queued.begin());
        DoLoad(p.path, p.mode);
    }
}

void SceneManager::ProcessOperations() {
    // Operations complete in request order: one held back holds the later ones too.
    bool blocked = false;
    for (size_t i = 0; i < operations.size();) {
        Pending& p = operations[i];
        // The countdown goes on even for an operation held back by an earlier one; only completion
        // keeps to the order. At 0.9 a load has served its frames and waits for its turn and for
        // allowSceneActivation.
        if (!p.loadedFrame && --p.framesLeft <= 0) {
            p.loadedFrame = true;
            p.op->progress = 0.9f;
        }
        if (blocked || !p.loadedFrame || !(p.unload || p.op->allowSceneActivation)) {
            blocked = true;
            ++i;
            continue;
        }
        // Moved out and erased before it runs, because hooks may add operations and leave `p`
        // dangling. `i` stays put, since the next operation has slid into its place.
        Pending done = std::move(p);
        operations.erase(operations.begin() + static_cast<long>(i));
        if (done.releaseAssets) {
            runtime.GetResources().ReleaseUnused();
        } else if (done.unload) {
            // If the scene has been unloaded meanwhile, the lookup gives null and DoUnload returns
            // at once, yet the operation still completes.
            DoUnload(GetSceneByHandle(done.target));
        } else {
            DoLoad(done.path, done.mode);
        }
        // Set before the callback, so that it sees a finished operation. A failed load ends here
        // too; its scene's loadFailed tells the difference.
        done.op->progress = 1.0f;
        done.op->isDone = true;
        if (done.op->completed) done.op->completed(*done.op);
    }
}

}  // namespace engine
