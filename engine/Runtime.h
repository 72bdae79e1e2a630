#pragma once
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/Component.h"
#include "engine/Kind.h"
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
    // Routines waiting on one clock, as a heap by due time and then by the order they were filed.
    struct Timer {
        double due;
        uint64_t order;
        std::shared_ptr<RoutineState> state;
    };
    struct TimerQueue {
        std::vector<Timer> heap;
        std::vector<Timer> due;  // taken from the heap for this frame
        size_t stopped = 0;      // entries of routines stopped while filed here
    };
    // The components called by one per-frame hook, in the order they joined. One that leaves leaves an
    // empty slot, closed up before the next pass.
    struct HookList {
        std::vector<HookEntry> items;
        bool gaps = false;
    };
    // The components of one exact type that the runtime owns, in the order it took them. One that leaves
    // leaves an empty slot; the slots are closed up once they are half the list.
    struct KindList {
        std::vector<Component*> items;
        size_t gaps = 0;
        // Whether the items are in search order (by object, then by their order on it), as they are while
        // components join only the newest objects.
        bool ordered = true;
    };

public:
    // `contentDir` holds the scenes, templates and settings assets. `randomSeed` seeds the runtime's
    // `Random`, the source of every gameplay draw (engine/Random.h; its default seed when not given).
    explicit Runtime(const std::string& contentDir = {});
    Runtime(const std::string& contentDir, uint32_t randomSeed);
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
    uint32_t RandomSeed() const { return randomSeed; }
    SceneManager& Scenes() { return *scenes; }
    Resources& GetResources() { return *resources; }
    Input& GetInput() { return *input; }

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
    // An object made as CreateObject makes it, with its own active flag as given and room for
    // `componentCount` components (its transform included) and `childCount` children, as a template's copy
    // knows them.
    SceneObject* CreateCopyObject(std::string name, Transform* parent, bool activeSelf, size_t componentCount,
                                  size_t childCount);
    void RequestDestroy(Object* object, float delay);
    void DestroyNow(Object* object);
    void KeepAcrossLoads(SceneObject* object);
    // Every scene object, in creation order.
    std::vector<SceneObject*> AllObjects() const;
    template <class T>
    std::vector<T*> FindObjectsOfType(bool includeInactive = false) const;
    template <class T>
    T* FindObjectOfType(bool includeInactive = false) const;
    // What searches by type have cost since the runtime started: the components they looked at and those
    // they answered (a search that answers one counts one, however many it could have).
    struct SearchCounts {
        uint64_t visited = 0;
        uint64_t found = 0;
    };
    SearchCounts SearchCost() const { return searchCost; }
    // FindObjectOfType for a type this unit sees only declared (engine/Kind.h).
    template <DeclaredKind T>
    T* FindObjectOfKind(bool includeInactive = false) const {
        const KindCasts* casts = CastsOf<T>("a search");
        return casts ? static_cast<T*>(casts->cast(FindComponentWhere(casts->isA, includeInactive)))
                     : nullptr;
    }
    // The search of FindObjectOfType with the type's test given: the first component that passes it.
    Component* FindComponentWhere(bool (*isA)(const Object*), bool includeInactive = false) const;
    SceneObject* FindObject(std::string_view name) const;  // active objects only
    // The first active object with that tag, in creation order; none when no object has it.
    SceneObject* FindObjectWithTag(std::string_view tag) const;
    std::vector<SceneObject*> FindObjectsWithTag(std::string_view tag) const;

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
    // Created/enabled as the object's state asks. `hierarchyKnown`: the caller knows the object is active in
    // its hierarchy and no template, which spares the walk up a deep hierarchy for every component.
    void ActivateComponent(Component* component, bool hierarchyKnown = false);
    void DeactivateComponent(Component* component);  // OnDisabled when it had been enabled
    void OnHierarchyActivationChanged(SceneObject* object, bool active);
    // Counts changes of active flags and parents, so a pass can tell whether a hook changed the hierarchy.
    void NoteHierarchyChange() { ++hierarchyChanges; }
    // Grows with every change that a search of objects by type could see (objects and components made or
    // destroyed, active flags, parents), so a search that found nothing need not run again until it does.
    uint64_t SearchStamp() const { return searchEdits + SceneObject::HierarchyEdits(); }

private:
    friend class SceneManager;
    void RunFixedSteps();
    void RunFirstFrames();
    void RunFrameWaits();
    void RunWaiters(WaitList& list);
    void RunTimers(TimerQueue& queue, double now);
    void FileTimer(TimerQueue& queue, std::shared_ptr<RoutineState> state);
    void DropStoppedTimers(TimerQueue& queue);
    bool Ready(RoutineState& state) const;
    void Finish(const std::shared_ptr<RoutineState>& state);
    void RunPass(FrameHook list);
    void Enlist(Component* component);
    void Delist(Component* component);
    void CarryOutDestruction();
    void DestroyObjectNow(SceneObject* object);
    void DestroyComponentNow(Component* component);
    void Resume(std::shared_ptr<RoutineState> state);
    template <class F>
    void CallHook(Component* c, F&& f);
    template <class F>
    void Broadcast(bool onlyEnabled, F&& hook);

    // Searches by type: the components of `family`'s kinds (and those whose type is unknown, when `isA`
    // says so) that the search counts, in search order; FirstOfKind answers the first of them.
    void CollectOfKind(const KindFamily& family, bool (*isA)(Component*), bool includeInactive,
                       std::vector<Component*>& out) const;
    Component* FirstOfKind(const KindFamily& family, bool (*isA)(Component*), bool includeInactive) const;
    template <class T>
    static bool CastsTo(Component* c) {
        return dynamic_cast<T*>(c) != nullptr;
    }
    // The kind lists of the kinds of `family`, gathered when first asked for and kept up as kinds join.
    const std::vector<KindList*>& ListsOf(const KindFamily& family) const;
    void Enrol(Component* component);
    // Search order: by object (their ids grow with creation), then by the order the components joined it.
    static bool SearchesBefore(const Component* a, const Component* b);
    void Withdraw(Component* component);
    // Whole-scene walk for a type that is no component type (an interface components implement).
    template <class T>
    std::vector<T*> FindAllWalking(bool includeInactive) const;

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

    TimeState time;
    uint32_t randomSeed;
    std::unique_ptr<SceneManager> scenes;
    std::unique_ptr<Resources> resources;
    std::unique_ptr<Input> input;

    // By instance id: creation order.
    std::map<uint64_t, std::unique_ptr<SceneObject>, std::less<uint64_t>,
             BlockAllocator<std::pair<const uint64_t, std::unique_ptr<SceneObject>>>>
        objects;
    HookList hookLists[kFrameHookCount];  // by FrameHook
    // Components by exact kind, and the lists of each family's kinds (node maps: the lists stay put).
    std::unordered_map<const ComponentKind*, KindList> kindLists;
    mutable std::unordered_map<const KindFamily*, std::vector<KindList*>> familyLists;
    KindList untyped;  // components added with their type unknown: a search casts them
    uint64_t attachCount = 0;
    mutable SearchCounts searchCost;
    std::vector<Ref<Component>> firstFrameList;  // waiting for their first frame
    uint64_t hierarchyChanges = 0;
    uint64_t searchEdits = 0;  // objects made, components attached, objects and components destroyed
    struct PendingDestroy {
        Object* object;
        std::shared_ptr<Lifetime> life;
        double at;
    };
    std::vector<PendingDestroy> pendingDestroy;

    WaitList nextFrameWaiters;
    TimerQueue scaledTimers;
    TimerQueue realTimers;
    uint64_t timersFiled = 0;
    WaitList conditionWaiters;  // until, while and custom waits: asked every frame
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

// Which objects a search over every object counts: not part of a template and, unless inactive ones are
// asked for, active in the hierarchy. An object a few levels deep is answered by climbing to its root; a
// deeper one by climbing only to the first ancestor already answered, so that a search over a hierarchy
// 100,000 deep stays linear in its objects.
class SearchedObjects {
public:
    explicit SearchedObjects(bool includeInactive) : includeInactive(includeInactive) {}
    bool Counts(const SceneObject* object);

private:
    bool includeInactive;
    std::unordered_map<const SceneObject*, bool> deep;  // answers for objects past the climbing depth
    std::vector<const SceneObject*> path;
};

template <class T>
std::vector<T*> Runtime::FindAllWalking(bool includeInactive) const {
    std::vector<T*> out;
    SearchedObjects searched(includeInactive);
    // The object's components first: only objects that hold a T pay for the hierarchy's checks.
    for (auto& [id, object] : objects) {
        searchCost.visited += object->Components().size();
        if (!object->template GetComponent<T>() || !searched.Counts(object.get())) continue;
        for (T* t : object->template GetComponents<T>()) out.push_back(t);
    }
    searchCost.found += out.size();
    return out;
}

template <class T>
std::vector<T*> Runtime::FindObjectsOfType(bool includeInactive) const {
    if constexpr (!std::is_base_of_v<Component, T>) {
        return FindAllWalking<T>(includeInactive);
    } else {
        std::vector<Component*> found;
        CollectOfKind(KindFamilyOf<T>::value, &CastsTo<T>, includeInactive, found);
        std::vector<T*> out;
        out.reserve(found.size());
        for (Component* c : found) out.push_back(static_cast<T*>(c));
        return out;
    }
}

template <class T>
T* Runtime::FindObjectOfType(bool includeInactive) const {
    if constexpr (!std::is_base_of_v<Component, T>) {
        SearchedObjects searched(includeInactive);
        for (auto& [id, object] : objects) {
            searchCost.visited += object->Components().size();
            if (T* t = object->template GetComponent<T>(); t && searched.Counts(object.get())) {
                ++searchCost.found;
                return t;
            }
        }
        return nullptr;
    } else {
        return static_cast<T*>(FirstOfKind(KindFamilyOf<T>::value, &CastsTo<T>, includeInactive));
    }
}

}  // namespace engine
