#pragma once
// Which per-frame hooks a component type overrides, known from the type when it is added or made by
// the registry: the runtime's frame lists hold a component only for the hooks its type overrides.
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

namespace detail {
// Records the hooks of a component's type (the registry's factories and AddComponent<T> call it).
void SetOverriddenHooks(Component& component, HookSet hooks);
}  // namespace detail

}  // namespace engine
