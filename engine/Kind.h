#pragma once
// Types of a wing above, seen where only their declaration is: a reference field to one, a cast, a search.
// Beside the forward declaration, ENGINE_DECLARE_KIND(Type) (engine/TypeInfo.h) gives the type its registered
// name; TypeRegistry::Register<Type>(), where the type is complete, stores the casts below under that name;
// the code here finds them by it, once, and keeps them.
#include <atomic>
#include <concepts>
#include <string_view>
#include <type_traits>
#include <typeinfo>

#include "engine/Object.h"
#include "engine/TypeInfo.h"

namespace engine {

class Component;

// What a reference field accepts: `accept` answers the target as the field's type, or none. The kind of a
// type that was never registered has no `type` and accepts nothing.
struct RefKind {
    const std::type_info* type;
    Object* (*accept)(Object* target);
};

// What the registry holds of a registered type T for code that sees T only declared. A T* travels as the
// void* it converts to, and comes back with a static_cast.
struct KindCasts {
    // A reference field's test: the target as a T, or the T component of a target scene object.
    const RefKind* ref;
    // "Is a T".
    bool (*isA)(const Object* object);
    // The object as a T, or none.
    void* (*cast)(Object* object);
    // A T as the object it is.
    Object* (*toObject)(void* typed);
};

// A type declared with ENGINE_DECLARE_KIND, in this unit.
template <class T>
concept DeclaredKind = requires {
    { EngineKindName(KindTag<T>{}) } -> std::same_as<const char*>;
};

// The registered name of a declared type.
template <DeclaredKind T>
constexpr const char* KindName() {
    return EngineKindName(KindTag<T>{});
}

namespace detail {

// The component of type `match` on a scene object (for component fields that name a template or object).
Object* ComponentOn(Object* sceneObject, bool (*match)(Object*));

template <class T>
Object* AcceptAs(Object* target) {
    if (!target) return nullptr;
    if (T* typed = dynamic_cast<T*>(target)) return typed;
    if constexpr (std::is_base_of_v<Component, T>)
        return ComponentOn(target, [](Object* o) { return dynamic_cast<T*>(o) != nullptr; });
    return nullptr;
}

template <class T>
const RefKind& RefKindOf() {
    static const RefKind kind{&typeid(T), &AcceptAs<T>};
    return kind;
}

// Where a declared type's casts are kept once the global registry has them.
struct KindSlot {
    const char* name;
    std::atomic<const KindCasts*> casts{nullptr};
};
// The slot's casts from the global registry, kept in the slot; none while the type is not registered.
const KindCasts* FindKind(KindSlot& slot);
// The error line of a declared type that is not registered.
void KindNotRegistered(std::string_view name, std::string_view use);

template <DeclaredKind T>
KindSlot& SlotOf() {
    static KindSlot slot{KindName<T>()};
    return slot;
}

}  // namespace detail

// T's casts; none, with an error line naming T and `use`, when T was never registered.
template <DeclaredKind T>
const KindCasts* CastsOf(std::string_view use) {
    detail::KindSlot& slot = detail::SlotOf<T>();
    if (const KindCasts* casts = slot.casts.load(std::memory_order_acquire)) return casts;
    if (const KindCasts* casts = detail::FindKind(slot)) return casts;
    detail::KindNotRegistered(slot.name, use);
    return nullptr;
}

// The object as a T; none when it is none or not a T.
template <DeclaredKind T>
T* KindCast(Object* object) {
    if (!object) return nullptr;
    const KindCasts* casts = CastsOf<T>("a cast");
    return casts ? static_cast<T*>(casts->cast(object)) : nullptr;
}

// A T as the object it is; none for none.
template <DeclaredKind T>
Object* AsObject(T* typed) {
    if (!typed) return nullptr;
    const KindCasts* casts = CastsOf<T>("a cast");
    return casts ? casts->toObject(typed) : nullptr;
}

// A weak reference to a T, which needs the object's liveness record.
template <DeclaredKind T>
Ref<T> KindRef(T* typed) {
    Object* object = AsObject(typed);
    return object ? Ref<T>(typed, *object) : Ref<T>();
}

}  // namespace engine
