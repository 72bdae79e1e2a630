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

// A type known by its registered name where only its forward declaration is seen, written once beside that
// declaration (in the folder's Fwd.h): `class Location; ENGINE_DECLARE_KIND(Location);`. The name is the
// class name stringized, as ENGINE_TYPE gives it, so the two agree; TypeRegistry::Register<Location>()
// refuses at compile time a declaration that names the type otherwise. Reference fields, casts and searches
// of such a type then work without its header, through what the registry stores for it (engine/Kind.h). Use
// it at namespace scope, in the type's own namespace.
#define ENGINE_DECLARE_KIND(Class)                                   \
    constexpr const char* EngineKindName(::engine::KindTag<Class>) { \
        return #Class;                                               \
    }                                                                \
    static_assert(true)

#include <type_traits>

namespace engine {
// The argument that finds a type's ENGINE_DECLARE_KIND by argument-dependent lookup (in the type's own
// namespace), and only the type's: a derived type's tag does not convert to its base's.
template <class T>
struct KindTag {};

// The declared name of T, refusing at compile time a T that would only inherit its base's declaration.
template <class T>
constexpr const char* DeclaredTypeName() {
    static_assert(std::is_same_v<typename T::DeclaredType, T>,
                  "the type has no ENGINE_TYPE declaration of its own");
    return T::StaticTypeName();
}
}  // namespace engine
