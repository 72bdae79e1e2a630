#pragma once
#include <cstring>
#include <memory>
#include <type_traits>
#include <utility>

#include "engine/Object.h"
#include "framework/Exceptions.h"

namespace KTN {

// What makes two listeners equal: the object they are bound to and the method they call.
// A closure is its own target, so two closures made separately never compare equal.
struct ListenerKey {
    const void* target = nullptr;
    alignas(void*) unsigned char method[2 * sizeof(void*)] = {};

    bool operator==(const ListenerKey&) const = default;
};

// A listener taking Args: a target, a method identity and the call itself.
// Copies are equal to their original; calling an empty listener is not allowed.
template <class... Args>
class Callback {
public:
    Callback() = default;
    // A closure listener; the closure is kept, shared by the copies, and is its own target.
    template <class F, class = std::enable_if_t<!std::is_same_v<std::decay_t<F>, Callback> &&
                                                std::is_invocable_v<std::decay_t<F>&, const Args&...>>>
    Callback(F&& closure);

    void operator()(const Args&... args) const { invoker(*this, args...); }
    // False once the engine object it is bound to has been destroyed; closures are always alive.
    bool IsTargetAlive() const { return alive == nullptr || *alive; }
    bool Empty() const { return invoker == nullptr; }
    const ListenerKey& Key() const { return key; }
    bool operator==(const Callback& other) const { return key == other.key; }

private:
    friend struct Listener;
    // Reads what it needs from the listener before running user code, so the listener may move meanwhile.
    using Invoker = void (*)(const Callback&, const Args&...);

    ListenerKey key;
    Invoker invoker = nullptr;
    const bool* alive = nullptr;   // liveness flag of an engine-object target
    std::shared_ptr<void> holder;  // that flag's record, or the closure itself
};

// Makes listeners: `Listener::Of(this, &MyComp::OnThing)` or `Listener::Of([](int v) { ... })`.
struct Listener {
    // A method of an object. For an engine object, the listener is skipped once the object is destroyed.
    template <class Obj, class C, class... P>
    static Callback<std::decay_t<P>...> Of(Obj* target, void (C::*method)(P...)) {
        return Bind<Obj, C, decltype(method), std::decay_t<P>...>(target, method);
    }
    template <class Obj, class C, class... P>
    static Callback<std::decay_t<P>...> Of(const Obj* target, void (C::*method)(P...) const) {
        return Bind<const Obj, const C, decltype(method), std::decay_t<P>...>(target, method);
    }
    // A closure whose parameters can be read from its call operator (not a generic lambda).
    template <class F>
    static auto Of(F&& closure) {
        using Signature = decltype(&std::decay_t<F>::operator());
        return typename ClosureCallback<Signature>::type(std::forward<F>(closure));
    }

    // A listener that calls through a method found by name: skipped once `target` is destroyed, and equal
    // to every listener made for the same target and method identity. `call` takes Args.
    template <class... Args, class F>
    static Callback<Args...> Bound(engine::Object* target, const void* methodIdentity, F call);
    // The identity of every listener Bound to this target and method.
    static ListenerKey BoundKey(const engine::Object* target, const void* methodIdentity) {
        ListenerKey key;
        key.target = target;
        std::memcpy(key.method, &methodIdentity, sizeof methodIdentity);
        return key;
    }

private:
    template <class M>
    struct ClosureCallback;
    template <class C, class R, class... P>
    struct ClosureCallback<R (C::*)(P...) const> {
        using type = Callback<std::decay_t<P>...>;
    };
    template <class C, class R, class... P>
    struct ClosureCallback<R (C::*)(P...)> {
        using type = Callback<std::decay_t<P>...>;
    };

    template <class Obj, class C, class M, class... Args>
    static Callback<Args...> Bind(Obj* target, M method) {
        static_assert(std::is_base_of_v<std::remove_cv_t<C>, std::remove_cv_t<Obj>>,
                      "the method must belong to the target's class");
        static_assert(sizeof(M) <= sizeof(ListenerKey::method));
        if (target == nullptr) throw NullReferenceException("A listener needs a target object");
        Callback<Args...> callback;
        C* self = target;
        callback.key.target = self;
        std::memcpy(callback.key.method, &method, sizeof(M));
        callback.invoker = [](const Callback<Args...>& c, const Args&... args) {
            M m;
            std::memcpy(&m, c.key.method, sizeof(M));
            C* object = static_cast<C*>(const_cast<void*>(c.key.target));
            (object->*m)(args...);
        };
        if constexpr (std::is_base_of_v<engine::Object, std::remove_cv_t<Obj>>) {
            const std::shared_ptr<engine::Lifetime>& life = target->GetLifetime();
            callback.alive = &life->alive;
            callback.holder = life;
        }
        return callback;
    }
};

template <class... Args, class F>
Callback<Args...> Listener::Bound(engine::Object* target, const void* methodIdentity, F call) {
    if (target == nullptr) throw NullReferenceException("A listener needs a target object");
    struct Held {
        std::shared_ptr<engine::Lifetime> life;
        F call;
    };
    auto held = std::make_shared<Held>(Held{target->GetLifetime(), std::move(call)});
    Callback<Args...> callback;
    callback.key = BoundKey(target, methodIdentity);
    callback.invoker = [](const Callback<Args...>& c, const Args&... args) {
        static_cast<Held*>(c.holder.get())->call(args...);
    };
    callback.alive = &held->life->alive;
    callback.holder = std::move(held);
    return callback;
}

template <class... Args>
template <class F, class>
Callback<Args...>::Callback(F&& closure) {
    using Fn = std::decay_t<F>;
    auto owned = std::make_shared<Fn>(std::forward<F>(closure));
    key.target = owned.get();
    invoker = [](const Callback& c, const Args&... args) { (*static_cast<Fn*>(c.holder.get()))(args...); };
    holder = std::move(owned);
}

}  // namespace KTN
