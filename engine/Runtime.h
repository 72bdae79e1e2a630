#pragma once
#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/Routine.h"
#include "engine/SceneObject.h"

namespace engine {

class SceneManager;
class Resources;
class Input;

struct TimeState {
    float deltaTime = 0.0f;
    float unscaledDeltaTime = 0.0f;
    double time = 0.0;
    double realTime = 0.0;
    double fixedTime = 0.0;
    float timeScale = 1.0f;
    float fixedStep = 0.02f;
    float maximumDeltaTime = 1.0f / 3.0f;
    long long frameCount = 0;
    long long fixedStepCount = 0;
    bool inFixedStep = false;
};

// The engine runtime: owns every scene object, steps frames in the engine's order and runs routines.
// One runtime is current at a time (the last one constructed); tests make a fresh one each.
class Runtime {
    struct WaitList {
        std::vector<std::shared_ptr<RoutineState>> waiting;
        std::vector<std::shared_ptr<RoutineState>> batch;
    };

public:
    explicit Runtime(std::filesystem::path contentDir = {});
    ~Runtime();
    Runtime(const Runtime&) = delete;
    Runtime& operator=(const Runtime&) = delete;

    static Runtime& Current() {
        if (!current) ThrowNoRuntime();
        return *current;
    }
    static Runtime* TryCurrent() { return current; }

    // One frame of `frameTime` unscaled seconds.
    void Step(float frameTime);
    void StepFrames(int count, float frameTime);
    bool InFrame() const { return inFrame; }

    TimeState& Time() { return time; }
    SceneManager& Scenes() { return *scenes; }
    Resources& GetResources() { return *resources; }
    Input& GetInput() { return *input; }
    const std::filesystem::path& ContentDir() const { return contentDir; }

    // Application state.
    void Quit();
    bool QuitRequested() const { return quitRequested; }
    void SetFocus(bool focused);
    void SetPaused(bool paused);
    bool HasFocus() const { return focused; }
    // When set, every enabled component gets OnGuiPass once per frame, after presentation.
    bool debugGuiEnabled = false;

    // Objects.
    SceneObject* CreateObject(std::string name, Transform* parent = nullptr);
    void RequestDestroy(Object* object, float delay);
    void DestroyNow(Object* object);
    void KeepAcrossLoads(SceneObject* object);
    // Every scene object, in creation order.
    std::vector<SceneObject*> AllObjects() const;
    template <class T>
    std::vector<T*> FindObjectsOfType(bool includeInactive = false) const;
    template <class T>
    T* FindObjectOfType(bool includeInactive = false) const;
    SceneObject* FindObject(std::string_view name) const;  // active objects only

    // Engine systems stepped each frame (animation, tweens, video, audio, presentation, contacts).
    enum class Phase { Input, FixedStep, Animation, Presentation };
    using SystemId = size_t;
    SystemId AddSystem(Phase phase, std::function<void()> step);
    void RemoveSystem(SystemId id);

    // Values of RuntimeLocal<T>, by slot; destroyed after the objects, newest first.
    void* SetLocal(size_t slot, std::shared_ptr<void> value);

    // Routines.
    RoutineHandle StartRoutine(Component* owner, Routine routine);
    void StopRoutine(const std::shared_ptr<RoutineState>& state);
    void StopRoutinesOf(Component* component);
    void Schedule(RoutineState* state);  // files a routine under its current wait
    size_t PendingRoutineCount() const;

    // Lifecycle plumbing used by scene objects and components.
    void ActivateComponent(Component* component);    // created/enabled as the object's state asks
    void DeactivateComponent(Component* component);  // OnDisabled when it had been enabled
    void OnHierarchyActivationChanged(SceneObject* object, bool active);

private:
    friend class SceneManager;
    void RunFixedSteps();
    void RunFirstFrames();
    void RunFrameHooks();
    void RunWaiters(WaitList& list);
    bool Ready(RoutineState& state) const;
    void Finish(const std::shared_ptr<RoutineState>& state);
    void RunLateFrameHooks();
    template <class Hook>
    void RunPass(Hook hook);
    void RunEndOfFrameWaits();
    void CarryOutDestruction();
    void DestroyObjectNow(SceneObject* object);
    void DestroyComponentNow(Component* component);
    void Resume(std::shared_ptr<RoutineState> state);
    void CompactFrameList();
    template <class F>
    void CallHook(Component* c, F&& f);
    template <class F>
    void Broadcast(bool onlyEnabled, F&& hook);

    void RunSystems(Phase phase);
    struct System {
        SystemId id;
        Phase phase;
        std::function<void()> step;
    };
    std::vector<System> systems;
    SystemId nextSystemId = 1;

    std::vector<std::shared_ptr<void>> locals;
    std::vector<void*> localValues;  // the same, raw, published for reads while this runtime is current
    std::vector<size_t> localOrder;  // slots in the order they were made
    void PublishLocals();

    std::filesystem::path contentDir;
    TimeState time;
    std::unique_ptr<SceneManager> scenes;
    std::unique_ptr<Resources> resources;
    std::unique_ptr<Input> input;

    std::map<uint64_t, std::unique_ptr<SceneObject>> objects;  // by instance id: creation order
    std::vector<Component*> frameList;                         // enabled components on active objects
    bool frameListDirty = false;
    std::vector<Ref<Component>> firstFrameList;  // waiting for OnFirstFrame
    struct PendingDestroy {
        Object* object;
        std::shared_ptr<Lifetime> life;
        double at;
    };
    std::vector<PendingDestroy> pendingDestroy;

    WaitList frameWaiters;
    WaitList endOfFrameWaiters;
    WaitList fixedWaiters;
    RoutineState* resuming = nullptr;  // the routine being resumed now

    bool inFrame = false;
    bool quitRequested = false;
    bool focused = true;
    bool paused = false;
    Runtime* previous = nullptr;
    static inline Runtime* current = nullptr;
    [[noreturn]] static void ThrowNoRuntime();
};

template <class T>
std::vector<T*> Runtime::FindObjectsOfType(bool includeInactive) const {
    std::vector<T*> out;
    for (auto& [id, object] : objects) {
        if (object->IsTemplate()) continue;
        if (!includeInactive && !object->ActiveInHierarchy()) continue;
        for (T* t : object->template GetComponents<T>()) out.push_back(t);
    }
    return out;
}

template <class T>
T* Runtime::FindObjectOfType(bool includeInactive) const {
    for (auto& [id, object] : objects) {
        if (object->IsTemplate()) continue;
        if (!includeInactive && !object->ActiveInHierarchy()) continue;
        if (T* t = object->template GetComponent<T>()) return t;
    }
    return nullptr;
}

}  // namespace engine
