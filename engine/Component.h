#pragma once
#include <functional>
#include <memory>
#include <vector>

#include "engine/ComponentHooks.h"
#include "engine/Object.h"
#include "engine/Routine.h"
#include "engine/TypeInfo.h"

namespace engine {

class SceneObject;
class Transform;
class Collider;

// Base of every component. The runtime calls the hooks in the frame order of the engine.
class Component : public Object {
public:
    ~Component() override;

    ENGINE_TYPE(Component, Object)

    SceneObject* GetSceneObject() const { return sceneObject; }
    Transform* GetTransform() const;

    // Enabled flag of the component itself (transforms are always enabled).
    bool IsEnabled() const { return enabled; }
    void SetEnabled(bool value);
    // Enabled and on an object active in the hierarchy.
    bool IsActiveAndEnabled() const;

    template <class T>
    T* GetComponent() const;

    // Starts a routine on this component: it runs at once up to its first wait.
    RoutineHandle StartRoutine(Routine routine);
    void StopRoutine(RoutineHandle& handle);
    void StopAllRoutines();
    // Calls `action` after `seconds` of scaled time, as a routine of this component.
    RoutineHandle InvokeAfter(std::function<void()> action, float seconds);

    // Hooks.
    virtual void OnCreated() {}
    virtual void OnEnabled() {}
    virtual void OnDisabled() {}
    // Runs once, before the first OnFrame; a returned routine runs like any other.
    virtual Routine OnFirstFrame() { return {}; }
    virtual void OnFrame() {}
    virtual void OnLateFrame() {}
    virtual void OnFixedStep() {}
    virtual void OnDestroyed() {}
    virtual void OnFocusChanged(bool /*focused*/) {}
    virtual void OnPauseChanged(bool /*paused*/) {}
    virtual void OnQuitting() {}
    virtual void OnGuiPass() {}
    virtual void OnContactBegan(Collider* /*other*/) {}
    virtual void OnContactEnded(Collider* /*other*/) {}

    // True once destruction has been requested or carried out (searches skip it).
    bool GetLifecycleDestroyRequested() const { return lifecycle.destroyRequested; }

protected:
    Component();  // a base only: every component is of a derived type

private:
    friend class SceneObject;
    friend class Runtime;
    friend void detail::SetKind(Component& component, const ComponentKind& kind);
    friend const ComponentKind* detail::KindOf(const Component& component);

    // Runtime bookkeeping.
    struct Lifecycle {
        bool created = false;        // OnCreated has run
        bool enabledHooked = false;  // OnEnabled ran last (not OnDisabled)
        bool firstFrameDone = false;
        bool firstFramePending = false;
        bool destroyRequested = false;
        bool noFrameHooks = false;                  // transforms: never in a frame list
        const ComponentKind* kind = nullptr;        // its type's record; none when added as a plain Component
        int slots[kFrameHookCount] = {-1, -1, -1};  // index in each of the runtime's frame lists
        int kindSlot = -1;                          // index in the runtime's list of its kind
        uint64_t attachOrder = 0;                   // when the runtime took it: orders it on its object
    };
    SceneObject* sceneObject = nullptr;
    bool enabled = true;
    Lifecycle lifecycle;
    HookSet Hooks() const { return lifecycle.kind ? lifecycle.kind->hooks : kAllHooks; }
    std::vector<std::shared_ptr<RoutineState>> routines;
};

}  // namespace engine

#include "engine/SceneObject.h"
