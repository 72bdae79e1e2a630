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
