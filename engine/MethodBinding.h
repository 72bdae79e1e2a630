/*
 * Wraps member and free functions as MethodInfo values that can be called with type-erased
 * arguments. Method and StaticMethod pass a small adapter to Make, which records the name, types
 * and flags and stores a closure around the adapter. When run, the closure checks the argument
 * count, converts each argument, calls through the adapter, which checks the target of an instance
 * method, and boxes the result. A wrong count or target throws std::invalid_argument.
 */
#pragma once
#include <any>
#include <stdexcept>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/Object.h"
#include "engine/TypeDescription.h"

// Describing methods for call by name, in a type's `static void Reflect(engine::Reflection<TipJar>& r)`:
//     r.Add(engine::Method("Tip", &TipJar::Tip, {"amount"}));  // Register<TipJar>() runs it once
// Include this only where methods are described; callers find them with engine::FindMethod (MethodLookup.h).

namespace engine {

// The argument as P: exact type, or an engine object pointer converted through the registry.
std::any ConvertArgument(const std::any& value, const std::type_info& to);

template <class P>
std::decay_t<P> ArgumentAs(const std::any& value) {
    using D = std::decay_t<P>;
    // any_cast matches the stored type exactly, so a pointer to a derived class misses here and
    // goes on to ConvertArgument.
    if (const D* exact = std::any_cast<D>(&value)) return *exact;
    if constexpr (std::is_pointer_v<D>) {
        // An empty any passes as a null pointer; for a parameter that is not a pointer it goes on
        // to the conversion.
        if (!value.has_value()) return nullptr;
    }
    std::any converted = ConvertArgument(value, typeid(D));
    if (D* made = std::any_cast<D>(&converted)) return *made;
    throw std::invalid_argument("Argument cannot be converted to the parameter's type");
}

namespace detail {

template <class R, class F>
std::any ResultOf(F&& f) {
    if constexpr (std::is_void_v<R>) {
        f();
        return {};
    } else {
        // std::any stores a decayed value, so a method returning a reference yields a copy of what
        // it refers to.
        return std::any(f());
    }
}

inline void CheckCount(const Arguments& args, size_t count) {
    if (args.size() != count) throw std::invalid_argument("Parameter count mismatch.");
}

template <class C>
C* Self(Object* self) {
    // The cast gives null for a null self as well as for an object of another class, so both
    // throw.
    C* typed = dynamic_cast<C*>(self);
    if (typed == nullptr) throw std::invalid_argument("Object does not match target type.");
    return typed;
}

template <class... P>
std::vector<ParameterInfo> Parameters(std::vector<std::string> names) {
    // The closing nullptr keeps the array from having zero length when the method takes no
    // parameters.
    const std::type_info* types[] = {&typeid(std::decay_t<P>)..., nullptr};
    std::vector<ParameterInfo> parameters;
    // Missing names are filled in by position: two parameters with the names {"amount"} become
    // "amount" and "arg1".
    for (size_t i = 0; i < sizeof...(P); ++i)
        parameters.push_back(
            {types[i], i < names.size() ? std::move(names[i]) : std::string("arg") + std::to_string(i)});
    return parameters;
}

template <class R, class... P, class Call>
MethodInfo Make(std::string name, std::vector<std::string> names, int flags, Call call) {
    MethodInfo method;
    method.name = std::move(name);
    method.returnType = &typeid(R);
    method.parameters = Parameters<P...>(std::move(names));
    method.flags = flags;
    method.call = [call](Object* self, Arguments& args) -> std::any {
        // Must come before the arguments are indexed below, one for each parameter type.
        CheckCount(args, sizeof...(P));
        // The index sequence pairs each parameter type with its argument: for (int, float) it
        // calls ArgumentAs<int>(args[0]) and ArgumentAs<float>(args[1]).
        return [&]<size_t... I>(std::index_sequence<I...>) {
            return ResultOf<R>([&] { return call(self, ArgumentAs<P>(args[I])...); });
        }
        (std::index_sequence_for<P...>{});
    };
    return method;
}

}  // namespace detail

// An instance method; `visibility` is Public or NonPublic.
template <class C, class R, class... P>
MethodInfo Method(std::string name, R (C::*m)(P...), std::vector<std::string> parameterNames = {},
                  int visibility = Public) {
    // The converted arguments are temporaries that live until the call returns and are passed on
    // as lvalues. A method taking a non-const reference therefore changes the temporary, not the
    // caller's Arguments.
    return detail::Make<R, P...>(
        std::move(name), std::move(parameterNames), Instance | visibility,
        [m](Object* self, auto&&... a) -> R { return (detail::Self<C>(self)->*m)(a...); });
}
template <class C, class R, class... P>
MethodInfo Method(std::string name, R (C::*m)(P...) const, std::vector<std::string> parameterNames = {},
                  int visibility = Public) {
    return detail::Make<R, P...>(
        std::move(name), std::move(parameterNames), Instance | visibility,
        [m](Object* self, auto&&... a) -> R { return (detail::Self<C>(self)->*m)(a...); });
}
// A class-wide method.
template <class R, class... P>
MethodInfo StaticMethod(std::string name, R (*f)(P...), std::vector<std::string> parameterNames = {},
                        int visibility = Public) {
    // The target is ignored, so null will do for a static method.
    return detail::Make<R, P...>(std::move(name), std::move(parameterNames), Static | visibility,
                                 [f](Object*, auto&&... a) -> R { return f(a...); });
}

}  // namespace engine
