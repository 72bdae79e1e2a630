#pragma once
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Routine.h"

namespace engine {

class SceneObject;
class Runtime;

// One loaded scene. Its path is relative to the content folder, without extension ("Scenes/Splash").
class Scene {
public:
    std::string name;
    std::string path;
    int buildIndex = -1;
    bool isLoaded = false;
    uint64_t handle = 0;
    // Root objects in creation order (active and inactive).
    std::vector<SceneObject*> RootObjects() const;
    bool IsKeptScene() const { return handle == 1; }
    bool hidden = false;      // the holder of object templates
    bool loadFailed = false;  // its file was refused, missing or unreadable (error lines say why)
};

enum class LoadSceneMode { Single, Additive };

// A scene load or unload in progress. With allowSceneActivation false a load stops at 0.9 until set.
class AsyncOperation : public CustomWait {
public:
    float progress = 0.0f;
    bool isDone = false;
    bool allowSceneActivation = true;
    std::function<void(AsyncOperation&)> completed;
    bool KeepWaiting() override { return !isDone; }
};

class SceneManager {
public:
    explicit SceneManager(Runtime& runtime);
    ~SceneManager();

    void SetBuildList(std::vector<std::string> paths);
    const std::vector<std::string>& BuildList() const { return buildList; }
    int BuildIndexOf(std::string_view pathOrName) const;
    // Content made in code for a scene path (tests); otherwise the scene file under the content folder.
    void RegisterBuilder(std::string path, std::function<void(Scene&)> builder);

    // Synchronous loads; requested during a frame they are carried out at the end of that frame.
    void LoadScene(int buildIndex, LoadSceneMode mode = LoadSceneMode::Single);
    void LoadScene(std::string_view path, LoadSceneMode mode = LoadSceneMode::Single);
    std::shared_ptr<AsyncOperation> LoadSceneAsync(int buildIndex,
                                                   LoadSceneMode mode = LoadSceneMode::Single);
    std::shared_ptr<AsyncOperation> LoadSceneAsync(std::string_view path,
                                                   LoadSceneMode mode = LoadSceneMode::Single);
    std::shared_ptr<AsyncOperation> UnloadSceneAsync(Scene* scene);
    void UnloadScene(Scene* scene);
    // Releases every asset no loaded scene still references, as an operation that ends with the next
    // frame's operations (after the operations requested before it).
    std::shared_ptr<AsyncOperation> UnloadUnusedAssets();
    // How many frames the background part of an asynchronous load of `path` takes before it reaches 0.9
    // (1 by default). Loads still end in request order; a later scene may reach 0.9 first.
    void SetLoadFrames(std::string path, int frames);

    Scene* CreateScene(const std::string& name);
    Scene* GetActiveScene() const { return activeScene; }
    // The active scene, or a new empty one when none is loaded.
    Scene* ActiveOrDefault();
    void SetActiveScene(Scene* scene);
    Scene* GetSceneByPath(std::string_view path) const;
    Scene* GetSceneByName(std::string_view name) const;
    // The loaded scene of that handle; none once it is unloaded (handles are never reused).
    Scene* GetSceneByHandle(uint64_t handle) const;
    Scene* GetSceneAt(int index) const;  // loaded scenes in load order, kept scene excluded
    int SceneCount() const;
    Scene* KeptScene() const { return keptScene.get(); }
    // Holder of object templates: its objects are inactive, hidden from searches and never get hooks.
    Scene* TemplateScene() const { return templateScene.get(); }

    // Called by the runtime: carries out queued loads and advances operations.
    void ProcessQueued();
    void ProcessOperations();

private:
    struct Pending {
        std::string path;
        int buildIndex;
        LoadSceneMode mode;
        bool unload;
        uint64_t target;  // the handle of the scene to unload: it may be gone by the time this runs
        std::shared_ptr<AsyncOperation> op;
        bool loadedFrame;
        int framesLeft = 1;
        bool releaseAssets = false;
    };
    std::string ResolvePath(int buildIndex) const;
    Scene* DoLoad(const std::string& path, LoadSceneMode mode);
    void DoUnload(Scene* scene);
    void DestroySceneObjects(Scene* scene);

    Runtime& runtime;
    std::vector<std::string> buildList;
    std::map<std::string, std::function<void(Scene&)>, std::less<>> builders;
    std::vector<std::unique_ptr<Scene>> scenes;
    std::unique_ptr<Scene> keptScene;
    std::unique_ptr<Scene> templateScene;
    Scene* activeScene = nullptr;
    std::vector<Pending> queued;      // synchronous loads waiting for the frame end
    std::vector<Pending> operations;  // asynchronous, in request order
    std::map<std::string, int, std::less<>> loadFrames;
    uint64_t nextHandle = 2;
};

}  // namespace engine
