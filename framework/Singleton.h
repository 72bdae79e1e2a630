#pragma once
#include <atomic>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Log.h"
#include "engine/Object.h"
#include "engine/Runtime.h"
#include "engine/RuntimeLocal.h"
#include "framework/Exceptions.h"
#include "framework/KTNComponent.h"
#include "framework/TypeName.h"

namespace KTN {

namespace detail {
// A development-only log line (the game's debug logger), kept out of this header.
void DebugLine(std::string_view message);
}  // namespace detail

// A scene manager reached through `T::Instance()`: recorded when created (the last one created wins),
// else found by a scene search. Never created on demand.
template <class T>
class Singleton : public KTNComponent {
public:
    // The recorded instance when alive; else the search's result, recorded whatever it is. A search that
    // found no T is not run again until the scenes change: managers are asked many times a frame.
    static T* Instance() {
        if (T* recorded = instance.Get()) return recorded;
        // Without a T in existence no search can find one (a new one records itself as it is created):
        // asking for a manager a game does not have costs no scene search.
        if (live.load(std::memory_order_relaxed) == 0) return nullptr;
        engine::Runtime& runtime = engine::Runtime::Current();
        Missed& missed = engine::RuntimeLocal<Missed>::Get();
        const uint64_t stamp = runtime.SearchStamp();
        if (missed.at == stamp) return nullptr;
        const std::vector<T*> found = runtime.FindObjectsOfType<T>();
        missed.at = found.empty() ? stamp : 0;
        instance = Pick(found);
        return instance.Get();
    }
    // The one active T of the loaded scenes; none when there are none or several (with an error line).
    static T* Search() { return Pick(engine::Runtime::Current().FindObjectsOfType<T>()); }
    // Records the T of this scene object; an earlier instance is replaced without being told.
    void OnCreated() override { instance = GetComponent<T>(); }

protected:
    Singleton() { live.fetch_add(1, std::memory_order_relaxed); }
    ~Singleton() { live.fetch_sub(1, std::memory_order_relaxed); }

    static inline engine::Ref<T> instance;

private:
    // How many Ts exist, in any runtime, active or not.
    static inline std::atomic<int> live{0};
    // The search stamp at which a search last found no T (0: none since).
    struct Missed {
        uint64_t at = 0;
    };
    static T* Pick(const std::vector<T*>& found) {
        if (found.size() > 1) {
            engine::Debug::LogError(
                "[Singleton] Something went really wrong  - there should never be more than 1 singleton! "
                "Reopening "
                "the scene might fix it.");
            return nullptr;
        }
        return found.empty() ? nullptr : found.front();
    }
};

// A scene singleton created on first access when the scenes have none, on a new object named after T and
// kept across scene loads. Nothing is created once the application quits.
template <class T>
class AutoSingleton : public Singleton<T> {
public:
    // Set once the application quits; held by the runtime, so a new run starts without it.
    static bool& preventAutoCreationOnQuit() { return engine::RuntimeLocal<QuitFlag>::Get().value; }

    static T* Instance() {
        if (T* recorded = Singleton<T>::instance.Get()) return recorded;
        return Create();
    }
    static T* Create() {
        auto& instance = Singleton<T>::instance;
        instance = Singleton<T>::Search();
        if (instance || preventAutoCreationOnQuit()) return instance.Get();
        engine::SceneObject* object = engine::Runtime::Current().CreateObject(engine::DeclaredTypeName<T>());
        instance = object->AddComponent<T>();
        object->KeepAcrossLoads();
        detail::DebugLine("[Singleton] An instance of " + FullTypeName<T>() +
                          " is needed in the scene, so '" + object->GetName() +
                          "' was created and kept across scene loads.");
        return instance.Get();
    }
    // True when an instance is recorded and alive; never creates one.
    static bool HasBeenInstantiated() { return Singleton<T>::instance.IsAlive(); }
    static void CheckInstanceAccessConditions() {
        if (preventAutoCreationOnQuit()) {
            throw InvalidOperationException("Accessing instance of " +
                                            std::string(engine::DeclaredTypeName<T>()) +
                                            " while application is quiting is forbidden");
        }
    }
    void OnQuitting() override {
        preventAutoCreationOnQuit() = true;
        Singleton<T>::instance.Reset();
    }

private:
    struct QuitFlag {
        bool value = false;
    };
};

// A manager found or created on first access; the first one lives across scene loads and later copies
// destroy their own scene object as they are created.
template <class T>
class PersistentSingleton : public KTNComponent {
public:
    static T* Instance() {
        if (T* recorded = instance.Get()) return recorded;
        instance = engine::Runtime::Current().FindObjectOfType<T>();
        if (!instance) {
            engine::SceneObject* object = engine::Runtime::Current().CreateObject("");
            instance = object->AddComponent<T>();
            object->SetName(FullTypeName<T>());
        }
        return instance.Get();
    }
    void OnCreated() override {
        if (!instance) {
            instance = static_cast<T*>(this);
            GetSceneObject()->KeepAcrossLoads();
        } else if (instance.Get() != this) {
            engine::Destroy(GetSceneObject());
        }
    }

protected:
    static inline engine::Ref<T> instance;
};

}  // namespace KTN
