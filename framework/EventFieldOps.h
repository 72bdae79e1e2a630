#pragma once
// The typed operations of one catalogue field, for the table of fields. Include it only where that table is
// made: every payload the catalogue carries by value must be complete there.
#include <any>
#include <stdexcept>
#include <type_traits>
#include <vector>

#include "engine/MethodBinding.h"
#include "framework/EventHolderHelper.h"
#include "framework/GameEvent.h"
#include "framework/Listener.h"

namespace KTN::EventFieldOps {

// The payload of an event type: the T of the GameEvent<T> it derives from (Void for GameEvent<>).
template <class T>
T PayloadOf(const GameEvent<T>*);

// The payload from a raise's argument: exactly of the type, converted through the type registry (an engine
// object pointer), or the type's default when no value is given.
template <class P>
P PayloadFrom(const std::any& value) {
    if (const P* exact = std::any_cast<P>(&value)) return *exact;
    if (!value.has_value()) {
        if constexpr (std::is_default_constructible_v<P>) return P{};
    }
    return engine::ArgumentAs<P>(value);
}

// Throws std::invalid_argument unless the method fits the payload and the target is of the method's type.
void CheckBindable(engine::Object* target, const engine::MethodInfo& method,
                   const std::vector<engine::ParameterInfo>& parameters);

template <class E>
struct FieldOps {
    static_assert(std::is_base_of_v<IEmitable, E>, "every catalogue field is an event that can emit");
    using P = decltype(PayloadOf(static_cast<E*>(nullptr)));
    static constexpr bool kVoid = std::is_same_v<P, Void>;

    static void Emit(GameEventBase& event, const engine::Arguments& args) {
        if (args.size() != (kVoid ? 0u : 1u)) throw std::invalid_argument("Parameter count mismatch.");
        if constexpr (kVoid)
            static_cast<E&>(event).Emit();
        else
            static_cast<E&>(event).Emit(PayloadFrom<P>(args[0]));
    }

    static void AddCall(GameEventBase& event, engine::Object* target, const engine::MethodInfo& method) {
        CheckBindable(target, method, Parameters());
        const engine::MethodInfo* m = &method;
        if constexpr (kVoid) {
            static_cast<E&>(event).DirectAddListener(Listener::Bound<>(target, m, [target, m] {
                engine::Arguments none;
                m->call(target, none);
            }));
        } else {
            static_cast<E&>(event).DirectAddListener(
                Listener::Bound<P>(target, m, [target, m](const P& payload) {
                    engine::Arguments one{std::any(payload)};
                    m->call(target, one);
                }));
        }
    }

    static void RemoveListener(GameEventBase& event, const engine::Object* target,
                               const engine::MethodInfo& method) {
        static_cast<E&>(event).DirectRemoveListener(Listener::BoundKey(target, &method));
    }

    static std::vector<engine::ParameterInfo> Parameters() {
        if constexpr (kVoid)
            return {};
        else
            return {engine::ParameterInfo{&typeid(P), "param"}};
    }
};

// The table entry of the field `name` of event type E, read from a holder by `get`.
template <class E>
EventFieldInfo InfoOf(const char* name, GameEventBase& (*get)(EventHolder& holder)) {
    using P = typename FieldOps<E>::P;
    return EventFieldInfo{name,
                          &typeid(E),
                          &typeid(P),
                          &typeid(GameEvent<P>),
                          get,
                          &FieldOps<E>::Emit,
                          &FieldOps<E>::AddCall,
                          &FieldOps<E>::RemoveListener};
}

}  // namespace KTN::EventFieldOps
