#pragma once
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeindex>
#include <typeinfo>
#include <unordered_map>

#include "engine/Object.h"

namespace engine {

// Maps type names to factories and base type names, and C++ types back to their names.
// Registration is explicit: each subsystem has a RegisterXxxTypes(TypeRegistry&) function that the
// executable and the tests call (static initialisers would not survive the linker).
class TypeRegistry {
public:
    using Factory = std::unique_ptr<Object> (*)();

    // The process-wide registry.
    static TypeRegistry& Global();

    // Registers T under `name` with base `baseName` ("" for a root). Abstract types get no factory.
    // Registering the same type again is harmless.
    template <class T>
    void Register(std::string name, std::string baseName) {
        static_assert(std::is_base_of_v<Object, T>);
        Factory factory = nullptr;
        if constexpr (!std::is_abstract_v<T> && std::is_default_constructible_v<T>)
            factory = []() -> std::unique_ptr<Object> { return std::make_unique<T>(); };
        Add(std::move(name), std::move(baseName), factory, typeid(T));
    }
    void Add(std::string name, std::string baseName, Factory factory, const std::type_info& type);

    bool Has(std::string_view name) const;
    // A new object of the named type; none when the name is unknown or the type cannot be made.
    std::unique_ptr<Object> Create(std::string_view name) const;
    // True when `name` is `base` or derives from it through the registered bases.
    bool IsA(std::string_view name, std::string_view base) const;
    // The registered base of a type; empty for roots and unknown names.
    std::string BaseOf(std::string_view name) const;
    // Registered name of a C++ type; empty when unregistered.
    std::string_view NameOf(const std::type_info& type) const;
    // Registered name of an object's own type; its TypeName() when unregistered.
    std::string_view NameOf(const Object& object) const;

private:
    struct Entry {
        std::string base;
        Factory factory;
        const std::type_info* type;
    };
    std::map<std::string, Entry, std::less<>> byName;
    std::unordered_map<std::type_index, std::string> byType;
};

// Registers the engine's own types (Object, SceneObject, Component, Transform, Asset ...).
void RegisterEngineTypes(TypeRegistry& registry);

}  // namespace engine
