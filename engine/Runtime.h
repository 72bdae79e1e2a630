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
// Its jobs are parts it owns, each in files of its own: the frame loop's lists (engine/RuntimeFrames.h), the
// routines and their waits (engine/RuntimeRoutines.h), the object table and activation
// (engine/RuntimeObjects.h), the searches (engine/RuntimeSearches.h), destruction
// (engine/RuntimeDestruction.h) and the runtime's locals (engine/RuntimeLocals.h). This class holds the
// clock, the shared counters and the entry points, which hand each call to its part.
class Runtime {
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
    class Frames;
    class Routines;
    class Objects;
    class Searches;
    class Destruction;
    class Locals;

    using ObjectMap = std::map<uint64_t, std::unique_ptr<SceneObject>, std::less<uint64_t>,
                               BlockAllocator<std::pair<const uint64_t, std::unique_ptr<SceneObject>>>>;
    // Every scene object by instance id: creation order.
    const ObjectMap& ObjectsById() const;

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
    // Whole-scene walk for a type that is no component type (an interface components implement).
    template <class T>
    std::vector<T*> FindAllWalking(bool includeInactive) const;

    TimeState time;
    uint32_t randomSeed;
    std::unique_ptr<SceneManager> scenes;
    std::unique_ptr<Resources> resources;
    std::unique_ptr<Input> input;

    std::unique_ptr<Locals> locals;
    std::unique_ptr<Searches> searches;
    std::unique_ptr<Objects> objects;
    std::unique_ptr<Frames> frames;
    std::unique_ptr<Routines> routines;
    std::unique_ptr<Destruction> destruction;

    mutable SearchCounts searchCost;
    uint64_t hierarchyChanges = 0;
    uint64_t searchEdits = 0;  // objects made, components attached, objects and components destroyed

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
    for (auto& [id, object] : ObjectsById()) {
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
        for (auto& [id, object] : ObjectsById()) {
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
