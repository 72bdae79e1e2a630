#pragma once
// What the runtime knows of a component's type from the moment it is added or made by the registry:
// which per-frame hooks the type overrides (the frame lists hold a component only for those) and how
// to make another of it (copies of objects).
#include <cstdint>
#include <type_traits>

namespace engine {

class Component;
class Routine;

using HookSet = uint8_t;
// Per-frame hooks, by their frame list.
enum class FrameHook : uint8_t { FixedStep, Frame, LateFrame };
inline constexpr int kFrameHookCount = 3;
inline constexpr HookSet HookBit(FrameHook hook) {
    return static_cast<HookSet>(1u << static_cast<unsigned>(hook));
}
inline constexpr HookSet kFirstFrameHook = 1u << kFrameHookCount;
// What a component of unknown type is taken to override.
inline constexpr HookSet kAllHooks = (1u << (kFrameHookCount + 1)) - 1;

// `&T::Hook` has Component's own member type unless T or a base between overrides the hook. A hook that
// cannot be named so (redeclared non-public, or overloaded) counts as overridden.
#define ENGINE_HOOK_BIT(T, Hook, Signature, Bit)                                              \
    ([] {                                                                                     \
        if constexpr (requires { &T::Hook; })                                                 \
            return std::is_same_v<decltype(&T::Hook), Signature> ? HookSet{0} : HookSet{Bit}; \
        else                                                                                  \
            return HookSet{Bit};                                                              \
    }())

template <class T>
constexpr HookSet OverriddenHooks() {
    return ENGINE_HOOK_BIT(T, OnFixedStep, void(Component::*)(), HookBit(FrameHook::FixedStep)) |
           ENGINE_HOOK_BIT(T, OnFrame, void(Component::*)(), HookBit(FrameHook::Frame)) |
           ENGINE_HOOK_BIT(T, OnLateFrame, void(Component::*)(), HookBit(FrameHook::LateFrame)) |
           ENGINE_HOOK_BIT(T, OnFirstFrame, Routine(Component::*)(), kFirstFrameHook);
}
#undef ENGINE_HOOK_BIT

struct HookEntry;
// A per-frame hook of one type, called on a component of exactly that type. `ahead` is the entry a few places
// further on in the same pass, or none: a type that declares `void PrefetchFrame() const` asks a component
// there of its own type to fetch what its hook will read outside itself (its references' targets), so that
// the hook finds it arrived.
using HookCall = void (*)(Component* component, const HookEntry* ahead);
// One component in a frame list, beside its type's hook (so that a pass reads only the list and what the
// hook itself uses); an empty slot has no component.
struct HookEntry {
    Component* component;
    HookCall call;
};

// Component, named through T so that a call through it is checked once T is known.
template <class T>
using Virtual = typename std::conditional<std::is_same_v<T, T>, Component, void>::type;

// The hook of T, called without a virtual dispatch: the frame lists hold it beside the component, so a
// pass reaches the hook's code without reading the component's type record (and GCC adds no guess of
// which override it is). A hook that cannot be named from here is called virtually.
#define ENGINE_HOOK_CALLER(Hook)                                                            \
    template <class T>                                                                      \
    void Call##Hook(Component* c, [[maybe_unused]] const HookEntry* ahead) {                \
        if constexpr (requires(T * t) { t->T::Hook(); }) {                                  \
            /* The same hook call in the entry ahead means a component of the same type. */ \
            if constexpr (requires(const T* t) { t->PrefetchFrame(); })                     \
                if (ahead && ahead->call == &Call##Hook<T> && ahead->component)             \
                    static_cast<const T*>(ahead->component)->PrefetchFrame();               \
            static_cast<T*>(c)->T::Hook();                                                  \
        } else {                                                                            \
            static_cast<Virtual<T>*>(c)->Hook();                                            \
        }                                                                                   \
    }
namespace detail {
ENGINE_HOOK_CALLER(OnFixedStep)
ENGINE_HOOK_CALLER(OnFrame)
ENGINE_HOOK_CALLER(OnLateFrame)
}  // namespace detail
#undef ENGINE_HOOK_CALLER

// Where a component type stands among the component types: the type it derives from, up to Component,
// which has none. A search by type asks the runtime for the components of the kinds under it.
struct KindFamily {
    const KindFamily* parent;
};

// T's family record (defined below, once the way to its parent is).
template <class T>
struct KindFamilyOf {
    static const KindFamily value;
};

namespace detail {
// The component type T derives from: its declared base when it declares its own type, otherwise the nearest
// type above that declares one (T is then a type between, such as a template, that declares nothing).
template <class T>
constexpr const KindFamily* ParentFamily() {
    if constexpr (std::is_same_v<T, Component>) {
        return nullptr;
    } else {
        using Parent = std::conditional_t<std::is_same_v<typename T::DeclaredType, T>, typename T::Base,
                                          typename T::DeclaredType>;
        if constexpr (std::is_base_of_v<Component, Parent>)
            return &KindFamilyOf<Parent>::value;
        else
            return &KindFamilyOf<Component>::value;
    }
}
}  // namespace detail

template <class T>
const KindFamily KindFamilyOf<T>::value{detail::ParentFamily<T>()};

// One record per component type.
struct ComponentKind {
    HookSet hooks;
    Component* (*make)();             // a new component of the type; none when it has no default constructor
    HookCall calls[kFrameHookCount];  // by FrameHook; for the hooks it overrides
    const KindFamily* family;         // the type's place among the types, for searches by type
};

template <class T>
const ComponentKind& KindOf() {
    static constexpr ComponentKind kind{
        OverriddenHooks<T>(),
        [] {
            if constexpr (std::is_default_constructible_v<T>)
                return +[]() -> Component* { return new T(); };
            else
                return static_cast<Component* (*)()>(nullptr);
        }(),
        {&detail::CallOnFixedStep<T>, &detail::CallOnFrame<T>, &detail::CallOnLateFrame<T>},
        &KindFamilyOf<T>::value};
    return kind;
}

namespace detail {
// Records a component's type (AddComponent<T> and the registry's factories call it).
void SetKind(Component& component, const ComponentKind& kind);
// The record of a component's type; none when it was added with its type unknown.
const ComponentKind* KindOf(const Component& component);

// Whether a component of `kind` is a T: T's family is on the kind's way up to Component.
inline bool FamilyIsA(const KindFamily* family, const KindFamily* of) {
    for (; family; family = family->parent)
        if (family == of) return true;
    return false;
}

// The component as a T, for lookups by type. A component whose kind record is known is told by its
// family's way up alone; only one added with its type unknown is cast. T need not be a component type
// (an interface a component implements): such a T is always cast.
template <class T>
T* CastComponent(Component* component) {
    if constexpr (std::is_base_of_v<Component, T> && !std::is_same_v<T, Component>) {
        if (const ComponentKind* kind = KindOf(*component)) {
            if constexpr (std::is_final_v<T>)
                return kind == &engine::KindOf<T>() ? static_cast<T*>(component) : nullptr;
            else
                return FamilyIsA(kind->family, &KindFamilyOf<T>::value) ? static_cast<T*>(component)
                                                                        : nullptr;
        }
    } else if constexpr (std::is_same_v<T, Component>) {
        return component;
    }
    return dynamic_cast<T*>(component);
}
}  // namespace detail

}  // namespace engine
