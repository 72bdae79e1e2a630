#pragma once
// Type identity written once: ENGINE_TYPE(Class, Base) in the class body gives the type's registered
// name (the class name, stringized), its base as a type and the TypeName() override. Put it first in the
// body; it leaves the access public. TypeRegistry::Register<Class>() reads all three, so neither the
// name nor the base is written anywhere else.

#define ENGINE_TYPE(Class, BaseClass)               \
public:                                             \
    using Base = BaseClass;                         \
    using DeclaredType = Class;                     \
    static constexpr const char* StaticTypeName() { \
        return #Class;                              \
    }                                               \
    const char* TypeName() const override {         \
        return #Class;                              \
    }

// The same for a class whose registered name differs from its C++ name (a template instance, or a
// name the game's data uses with its namespace).
#define ENGINE_TYPE_NAMED(Class, BaseClass, Name)   \
public:                                             \
    using Base = BaseClass;                         \
    using DeclaredType = Class;                     \
    static constexpr const char* StaticTypeName() { \
        return Name;                                \
    }                                               \
    const char* TypeName() const override {         \
        return Name;                                \
    }

#include <type_traits>

namespace engine {
// The declared name of T, refusing at compile time a T that would only inherit its base's declaration.
template <class T>
constexpr const char* DeclaredTypeName() {
    static_assert(std::is_same_v<typename T::DeclaredType, T>,
                  "the type has no ENGINE_TYPE declaration of its own");
    return T::StaticTypeName();
}
}  // namespace engine
