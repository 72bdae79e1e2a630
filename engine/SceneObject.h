#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <type_traits>
#include <vector>

#include "engine/Component.h"
#include "engine/Object.h"
#include "engine/TypeInfo.h"

namespace engine {

class Transform;
class Scene;
template <class T>
struct Reflection;

// A scene object: name, active flag, layer, a transform and components.
class SceneObject : public Object {
public:
    explicit SceneObject(std::string name);
    ~SceneObject() override;

    ENGINE_TYPE(SceneObject, Object)
    void Describe(FieldVisitor& visitor) override;
    // SetActive, for scene data's listener calls.
    static void Reflect(Reflection<SceneObject>& r);

    // Creates an object in the active scene (or under `parent`). Use this, not the constructor.
    static SceneObject* Create(std::string name = "SceneObject", Transform* parent = nullptr);

    Transform* GetTransform() const { return transform; }
    Scene* GetScene() const;
    void SetScene(Scene* value) { scene = value; }

    bool ActiveSelf() const { return activeSelf; }
    // Active itself and under active parents; remembered until any active flag or parent changes.
    bool ActiveInHierarchy() const;
    // Every change of an active flag or a parent, in any runtime, tells this, so a remembered answer of
    // ActiveInHierarchy is asked again.
    static void NoteHierarchyEdit() { ++hierarchyEdits; }
    static uint64_t HierarchyEdits() { return hierarchyEdits; }
    void SetActive(bool value);
    // Called when reparenting changes whether the object is active in the hierarchy.
    void OnParentActivationChanged(bool nowActive);
    int layer = 0;
    std::string tag = "Untagged";

    // Adds a component: OnCreated runs inside this call when the object is active, OnEnabled at once after.
    template <class T, class... Args>
    T* AddComponent(Args&&... args) {
        static_assert(std::is_base_of_v<Component, T>);
        auto c = std::make_unique<T>(std::forward<Args>(args)...);
        detail::SetKind(*c, KindOf<T>());
        T* raw = c.get();
        Attach(std::move(c));
        return raw;
    }
    Component* AddComponent(std::unique_ptr<Component> component) { return Attach(std::move(component)); }
    // Adds a component by registered type name; none (with an error line) when unknown.
    Component* AddComponentByName(std::string_view typeName);

    template <class T>
    T* GetComponent() const {
        for (auto& c : components)
            if (auto* t = detail::CastComponent<T>(c.get()); t && !c->GetLifecycleDestroyRequested())
                return t;
        return nullptr;
    }
    template <class T>
    std::vector<T*> GetComponents() const {
        std::vector<T*> out;
        for (auto& c : components)
            if (auto* t = detail::CastComponent<T>(c.get()); t && !c->GetLifecycleDestroyRequested())
                out.push_back(t);
        return out;
    }
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const;
    template <class T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const;
    template <class T>
    T* GetComponentInParent() const;

    const std::vector<std::unique_ptr<Component>>& Components() const { return components; }
    std::vector<SceneObject*> ChildObjects() const;
    SceneObject* ParentObject() const;

    // Kept across scene loads (roots only; a child's root is moved).
    void KeepAcrossLoads();

    bool destroyRequested = false;
    // Part of an object template (a hidden holder scene): never found by searches, never gets hooks.
    bool IsTemplate() const;

private:
    // Pushes the child objects (the active ones unless `includeInactive`) last first, so they pop in order.
    void PushChildren(std::vector<const SceneObject*>& pending, bool includeInactive) const;

    friend class SceneFile;
    friend class Runtime;
    friend class Component;
    Component* Attach(std::unique_ptr<Component> component);

    std::vector<std::unique_ptr<Component>> components;
    Transform* transform = nullptr;
    Scene* scene = nullptr;
    bool activeSelf = true;
    bool registered = false;  // owned by the runtime (hooks run)
    // ActiveInHierarchy's last answer and the count of hierarchy edits it was given at.
    mutable bool activeInHierarchy = true;
    mutable uint64_t activeAnsweredAt = 0;
    static inline uint64_t hierarchyEdits = 1;
};

}  // namespace engine

namespace engine {

template <class T>
T* Component::GetComponent() const {
    return sceneObject ? sceneObject->template GetComponent<T>() : nullptr;
}

// The searches below walk the hierarchy depth first, parents before children and children in order, in a
// loop: a deep hierarchy cannot exhaust the stack.
template <class T>
T* SceneObject::GetComponentInChildren(bool includeInactive) const {
    if (!includeInactive && !ActiveInHierarchy()) return nullptr;
    std::vector<const SceneObject*> pending{this};
    while (!pending.empty()) {
        const SceneObject* at = pending.back();
        pending.pop_back();
        if (T* t = at->GetComponent<T>()) return t;
        at->PushChildren(pending, includeInactive);
    }
    return nullptr;
}

template <class T>
std::vector<T*> SceneObject::GetComponentsInChildren(bool includeInactive) const {
    std::vector<T*> out;
    if (!includeInactive && !ActiveInHierarchy()) return out;
    std::vector<const SceneObject*> pending{this};
    while (!pending.empty()) {
        const SceneObject* at = pending.back();
        pending.pop_back();
        for (T* t : at->GetComponents<T>()) out.push_back(t);
        at->PushChildren(pending, includeInactive);
    }
    return out;
}

template <class T>
T* SceneObject::GetComponentInParent() const {
    for (const SceneObject* o = this; o; o = o->ParentObject())
        if (T* found = o->GetComponent<T>()) return found;
    return nullptr;
}

}  // namespace engine
