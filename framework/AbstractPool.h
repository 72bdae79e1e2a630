#pragma once
#include <algorithm>
#include <deque>
#include <memory>
#include <stdexcept>
#include <string>
#include <type_traits>
#include <vector>

#include "engine/Log.h"
#include "engine/Object.h"
#include "engine/Resources.h"
#include "engine/SceneObject.h"
#include "engine/Transform.h"

namespace KTN {

// A pool of reusable objects: a free stack and the list of objects handed out, in spawn order. When no
// object is free the pool grows by half its size (rounded up) and warns. Engine objects are held weakly,
// so one destroyed behind the pool's back is dropped instead of being handed out again.
template <class T>
class AbstractPool {
public:
    virtual ~AbstractPool() = default;

    // Largest initial size: sizes come from content, and each object is made before the first frame.
    static constexpr int kMaxInitialSize = 1024;

    // Records the parent, starts with no object handed out and creates `size` free objects (at most
    // kMaxInitialSize: past it, an error line and the limit; the pool still grows when it runs out).
    virtual void InitWithSize(int size, engine::Transform* theParentTransform) {
        if (size > kMaxInitialSize) {
            engine::Debug::LogError("Pool size " + std::to_string(size) + " is more than the " +
                                    std::to_string(kMaxInitialSize) + " allowed; " +
                                    std::to_string(kMaxInitialSize) + " is used");
            size = kMaxInitialSize;
        }
        parentTransform = theParentTransform;
        activeObjects.clear();
        stack.clear();
        stack.reserve(static_cast<size_t>(std::max(size, 0)));
        currentStackSize = 0;
        Refill(size);
    }
    // Creates `extraSize` objects and puts them on the free stack.
    virtual void Refill(int extraSize) {
        for (int i = 0; i < extraSize; ++i) {
            T* created = CreateObject();
            if (!created) continue;
            stack.push_back(Slot(created));
            ++currentStackSize;
        }
    }
    virtual T* CreateObject() = 0;
    // The most recently freed object, after growing the pool when none is free; none only when the pool
    // could not create any.
    virtual T* Spawn() {
        for (;;) {
            if (stack.empty()) {
                // A pool of size 0 grows by one: half of nothing would never give an object.
                Refill(std::max(1, (static_cast<int>(activeObjects.size()) + 1) / 2));
                engine::Debug::LogWarning("Refilled stack. New size = " + std::to_string(currentStackSize));
                if (stack.empty()) return nullptr;
            }
            Slot slot = std::move(stack.back());
            stack.pop_back();
            T* object = Get(slot);
            if (!object) {  // destroyed while free: forget it
                --currentStackSize;
                continue;
            }
            activeObjects.push_back(std::move(slot));
            OnObjectSpawned(object);
            return object;
        }
    }
    virtual void OnObjectSpawned(T* /*theObject*/) {}
    // Gives an object back. One that is not handed out (already given back) is left alone, so that it can
    // never sit twice on the free stack and be handed out to two users.
    virtual void Despawn(T* thePoolable) {
        // Short uses return the newest, time-to-live returns the oldest: both ends are cheap.
        auto it = !activeObjects.empty() && Raw(activeObjects.back()) == thePoolable
                      ? std::prev(activeObjects.end())
                      : std::find_if(activeObjects.begin(), activeObjects.end(),
                                     [thePoolable](const Slot& slot) { return Raw(slot) == thePoolable; });
        if (it == activeObjects.end()) return;
        Slot slot = std::move(*it);
        activeObjects.erase(it);
        T* object = Get(slot);
        stack.push_back(std::move(slot));
        if (object) OnObjectDespawned(object);
    }
    virtual void OnObjectDespawned(T* /*theObject*/) {}
    virtual void OnObjectDeactivated(T* /*theObject*/) {}
    // Gives back every object handed out, in spawn order.
    virtual void DespawnAll() { ReturnAll(false); }
    // The same, through the deactivation hook.
    virtual void DeactivateAll() { ReturnAll(true); }

    int CurrentPoolSize() const { return currentStackSize; }
    int AvailablesObjectsInPool() const { return static_cast<int>(stack.size()); }
    int ActiveObjects() const { return static_cast<int>(activeObjects.size()); }

protected:
    using Slot = std::conditional_t<std::is_base_of_v<engine::Object, T>, engine::Ref<T>, T*>;
    static T* Get(const Slot& slot) {
        if constexpr (std::is_base_of_v<engine::Object, T>)
            return slot.Get();
        else
            return slot;
    }
    static T* Raw(const Slot& slot) {
        if constexpr (std::is_base_of_v<engine::Object, T>)
            return slot.Raw();
        else
            return slot;
    }
    engine::Transform* ParentTransform() const { return parentTransform.Get(); }

    std::vector<Slot> stack;
    std::deque<Slot> activeObjects;  // in spawn order
    engine::Ref<engine::Transform> parentTransform;
    int currentStackSize = 0;

private:
    void ReturnAll(bool deactivate) {
        std::deque<Slot> returned = std::move(activeObjects);
        activeObjects.clear();
        for (Slot& slot : returned) {
            if (T* object = Get(slot)) deactivate ? OnObjectDeactivated(object) : OnObjectDespawned(object);
            stack.push_back(std::move(slot));
        }
    }
};

// A pool of plain objects; subclasses make them in `CreateObject` and hand them to `Keep`, which owns them.
template <class T>
class AbstractObjectPool : public AbstractPool<T> {
protected:
    T* Keep(std::unique_ptr<T> object) {
        owned.push_back(std::move(object));
        return owned.back().get();
    }

private:
    std::vector<std::unique_ptr<T>> owned;
};

// A pool of components of type T, all added to the parent's scene object.
template <class T>
class AbstractBehaviourPool : public AbstractPool<T> {
public:
    void InitWithSize(int size, engine::Transform* theParentTransform) override {
        if (!engine::IsAlive(theParentTransform)) {
            throw std::invalid_argument(
                "This type of AbstractPool requires a Transform 'theParentTransform' to be initialized.");
        }
        AbstractPool<T>::InitWithSize(size, theParentTransform);
    }
    T* CreateObject() override {
        engine::Transform* parent = this->ParentTransform();
        if (!parent) {
            engine::Debug::LogError("The pool's parent object is gone: no object created");
            return nullptr;
        }
        return parent->GetSceneObject()->template AddComponent<T>();
    }
};

// A pool of clones of a template component; clones go under the parent when one is given, keeping their
// local placement. Spawning and despawning call the object's own `OnSpawn` and `OnDespawn`.
template <class T>
class AbstractPoolableComponentPool : public AbstractPool<T> {
public:
    // Refused: this kind of pool needs its template.
    void InitWithSize(int /*size*/, engine::Transform* /*theParentTransform*/) override { ThrowNoTemplate(); }
    virtual void InitWithSize(int size, T* thePoolable, engine::Transform* theParentTransform) {
        if (!engine::IsAlive(thePoolable)) ThrowNoTemplate();
        poolable = thePoolable;
        AbstractPool<T>::InitWithSize(size, theParentTransform);
    }
    T* CreateObject() override {
        if (!poolable) {
            engine::Debug::LogError("The pool's template is gone: no object created");
            return nullptr;
        }
        return engine::Instantiate(poolable.Get(), this->ParentTransform());
    }
    void OnObjectSpawned(T* theObject) override { theObject->OnSpawn(); }
    void OnObjectDespawned(T* theObject) override { theObject->OnDespawn(); }
    void OnObjectDeactivated(T* theObject) override {
        theObject->GetSceneObject()->SetActive(false);
        OnObjectDespawned(theObject);
    }

protected:
    engine::Ref<T> poolable;

private:
    [[noreturn]] static void ThrowNoTemplate() {
        throw std::invalid_argument(
            "This type of AbstractPool requires a PoolableComponent 'thePoolable' to be initialized.");
    }
};

}  // namespace KTN
