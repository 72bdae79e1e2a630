#pragma once
#include <functional>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/Object.h"
#include "engine/PersistentCalls.h"

namespace engine {

// Listeners of an interface control's notification. A listener is (target, method identity, callable):
// two listeners are equal when target and method are; a closure is its own target and is removed by the
// id AddListener gave it. Listeners of a destroyed target are skipped; a listener added or removed while
// the notification runs takes effect from the next one. The calls that scene data sets on the field
// (`persistent`, see PersistentCalls) run first, then the listeners added at run time; removing listeners
// leaves the scene's calls in place.
template <class... Args>
class Listeners {
public:
    using Callable = std::function<void(Args...)>;

    // A member function `Method` of `target`.
    template <auto Method, class T>
    void AddListener(T* target) {
        Add(target, &MethodId<Method>::id, [target](Args... args) { (target->*Method)(args...); });
    }
    template <auto Method, class T>
    void RemoveListener(T* target) {
        Remove(target, &MethodId<Method>::id);
    }
    // A closure; answers the id that removes it.
    size_t AddListener(Callable callable) {
        entries.push_back({Ref<Object>(), nullptr, ++lastId, std::move(callable)});
        return lastId;
    }
    void RemoveListener(size_t id) {
        std::erase_if(entries, [id](const Entry& e) { return e.id == id; });
    }
    void RemoveAllListeners() { entries.clear(); }
    size_t Count() const { return entries.size(); }

    void Invoke(Args... args) const {
        if (!persistent.Empty()) persistent.Invoke({std::any(std::decay_t<Args>(args))...});
        const std::vector<Entry> present = entries;
        for (const Entry& e : present)
            if (!e.method || e.target) e.callable(args...);
    }

    // The scene's calls, as {"calls": [...]}.
    void Describe(FieldVisitor& visitor) { persistent.Describe(visitor, {&typeid(std::decay_t<Args>)...}); }
    const PersistentCalls& Persistent() const { return persistent; }

private:
    template <auto Method>
    struct MethodId {
        static constexpr char id = 0;
    };
    struct Entry {
        Ref<Object> target;
        const void* method;
        size_t id;
        Callable callable;
    };
    void Add(Object* target, const void* method, Callable callable) {
        for (const Entry& e : entries)
            if (e.method == method && e.target == target) return;
        entries.push_back({Ref<Object>(target), method, 0, std::move(callable)});
    }
    void Remove(Object* target, const void* method) {
        std::erase_if(entries, [&](const Entry& e) { return e.method == method && e.target == target; });
    }
    std::vector<Entry> entries;
    size_t lastId = 0;
    PersistentCalls persistent;
};

}  // namespace engine
