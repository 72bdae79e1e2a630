#pragma once
#include <algorithm>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeindex>
#include <typeinfo>
#include <unordered_map>
#include <vector>

#include "engine/ComponentHooks.h"
#include "engine/Kind.h"
#include "engine/Object.h"
#include "engine/TypeDescription.h"

namespace engine {

// Maps type names to factories and bases, and C++ types back to their names. A type's name and base come
// from its ENGINE_TYPE declaration (engine/TypeInfo.h); Register<T>() registers T's bases first, so a base
// can be neither forgotten nor misspelt. The type tree is numbered in pre-order, so "is a" is a range check.
// Registration is explicit: each subsystem has a RegisterXxxTypes(TypeRegistry&) function that the
// executable and the tests call (static initialisers would not survive the linker).
// Each type's casts are kept by name too (engine/Kind.h), for the code that sees the type only declared.
class TypeRegistry {
public:
    using Factory = std::unique_ptr<Object> (*)();

    // The process-wide registry.
    static TypeRegistry& Global();

    // Registers T and, first, its declared bases. Abstract or not default-constructible types get no
    // factory. Registering the same type again is harmless.
    template <class T>
    void Register() {
        static_assert(std::is_base_of_v<Object, T>);
        static_assert(std::is_same_v<typename T::DeclaredType, T>,
                      "the type has no ENGINE_TYPE declaration of its own");
        if constexpr (DeclaredKind<T>)
            static_assert(std::string_view(KindName<T>()) == std::string_view(T::StaticTypeName()),
                          "ENGINE_DECLARE_KIND names the type otherwise than its ENGINE_TYPE");
        if (byType.count(std::type_index(typeid(T)))) return;
        std::string_view baseName;
        if constexpr (!std::is_same_v<T, Object>) {
            // The nearest declared ancestor: a template in between (Singleton<X>) declares nothing.
            using Declared = typename T::Base::DeclaredType;
            Register<Declared>();
            baseName = Declared::StaticTypeName();
        }
        Factory factory = nullptr;
        if constexpr (!std::is_abstract_v<T> && std::is_default_constructible_v<T>)
            factory = []() -> std::unique_ptr<Object> {
                auto made = std::make_unique<T>();
                if constexpr (std::is_base_of_v<Component, T>) detail::SetKind(*made, KindOf<T>());
                return made;
            };
        Add(T::StaticTypeName(), baseName, factory, typeid(T));
        kinds.insert_or_assign(
            std::string(T::StaticTypeName()),
            KindCasts{&detail::RefKindOf<T>(),
                      [](const Object* object) { return dynamic_cast<const T*>(object) != nullptr; },
                      [](Object* object) -> void* { return dynamic_cast<T*>(object); },
                      [](void* typed) -> Object* { return static_cast<T*>(typed); }});
        ReflectObjectType<T>(baseName);
    }
    // The casts of the type registered under `name`; none for an unknown name. The address stays valid for
    // the registry's life, also when the name is registered again.
    const KindCasts* Kind(std::string_view name) const;

    // Reflection. Types fall into named modules: those registered while a ModuleScope is open go to its
    // module, the rest to "Game". Engine object types are described by Register<T>(); other types (the
    // payload and parameter types of calls by name) by RegisterValue<T>(name).
    class ModuleScope {
    public:
        ModuleScope(TypeRegistry& registry, std::string module);
        ~ModuleScope();
        ModuleScope(const ModuleScope&) = delete;
        ModuleScope& operator=(const ModuleScope&) = delete;

    private:
        TypeRegistry& registry;
        std::string previous;
    };
    static constexpr const char* kGameModule = "Game";
    static constexpr const char* kEngineModule = "Engine";

    // `fullName` replaces the C++ name where that is unreadable (std::string). A type with a
    // `static void Reflect(Reflection<T>&)` of its own has it run once, when it is first described, as an
    // object type has (a class-wide holder of methods such as the time manager).
    template <class T>
    TypeDescription& RegisterValue(std::string_view name, std::string_view fullName = {}) {
        const bool described = describedTypes.count(std::type_index(typeid(T))) != 0;
        TypeDescription& description = DescriptionFor(typeid(T), name, fullName);
        pointerTypes[std::type_index(typeid(T*))] = &description;
        pointerTypes[std::type_index(typeid(const T*))] = &description;
        if constexpr (requires(Reflection<T> & r) { T::Reflect(r); }) {
            if (!described) {
                Reflection<T> reflection{description};
                T::Reflect(reflection);
                for (MethodInfo& method : description.methods) method.declaringType = &description;
            }
        }
        return description;
    }
    // The description of a type by its C++ type (a pointer type answers its pointee's), by registered or
    // full name, or none.
    const TypeDescription* Description(const std::type_info& type) const;
    const TypeDescription* Description(std::string_view name) const;
    // The module names in order of their first type, and a module's types in order of registration.
    std::vector<std::string> Modules() const;
    std::vector<const TypeDescription*> TypesOf(std::string_view module) const;
    // The registered name of a type or of a pointer's pointee; empty when unregistered.
    std::string_view ReflectedName(const std::type_info& type) const;

    bool Has(std::string_view name) const;
    // A new object of the named type; none when the name is unknown or the type cannot be made.
    std::unique_ptr<Object> Create(std::string_view name) const;
    // True when `name` is `base` or derives from it.
    bool IsA(std::string_view name, std::string_view base) const;
    // True when the object's own registered type is `base` or derives from it.
    bool IsA(const Object& object, std::string_view base) const;
    // The registered base of a type; empty for roots and unknown names.
    std::string BaseOf(std::string_view name) const;
    // Registered name of a C++ type; empty when unregistered.
    std::string_view NameOf(const std::type_info& type) const;
    // Registered name of an object's own type; its TypeName() when unregistered.
    std::string_view NameOf(const Object& object) const;

private:
    template <class T>
    void ReflectObjectType(std::string_view baseName) {
        TypeDescription& description = DescriptionFor(typeid(T), T::StaticTypeName());
        pointerTypes[std::type_index(typeid(T*))] = &description;
        pointerTypes[std::type_index(typeid(const T*))] = &description;
        if (!baseName.empty()) description.base = Description(baseName);
        description.fromObject = [](Object* object) -> std::any {
            T* typed = dynamic_cast<T*>(object);
            return typed ? std::any(typed) : std::any();
        };
        description.toObject = [](const std::any& value) -> Object* {
            T* const* typed = std::any_cast<T*>(&value);
            return typed ? *typed : nullptr;
        };
        if constexpr (requires { T::GenericDefinitionName(); })
            description.genericDefinition = &GenericDefinition(T::GenericDefinitionName());
        if constexpr (requires(Reflection<T> & r) { T::Reflect(r); }) {
            Reflection<T> reflection{description};
            T::Reflect(reflection);
        }
        for (MethodInfo& method : description.methods) method.declaringType = &description;
    }
    TypeDescription& DescriptionFor(const std::type_info& type, std::string_view name,
                                    std::string_view fullName = {});
    TypeDescription& GenericDefinition(std::string_view name);

    std::vector<std::unique_ptr<TypeDescription>> descriptions;  // in order of registration
    std::unordered_map<std::type_index, TypeDescription*> describedTypes;
    std::unordered_map<std::type_index, TypeDescription*> pointerTypes;
    std::map<std::string, TypeDescription*, std::less<>> describedNames;  // registered and full names
    std::string currentModule = kGameModule;

    struct Entry {
        std::string name;
        int parent = -1;  // index of the base's entry
        Factory factory = nullptr;
        const std::type_info* type = nullptr;
        int first = 0;  // pre-order number of the type
        int last = 0;   // largest pre-order number among its descendants
    };
    void Add(std::string_view name, std::string_view baseName, Factory factory, const std::type_info& type);
    const Entry* Find(std::string_view name) const;
    void Renumber() const;

    mutable std::vector<Entry> entries;
    std::map<std::string, KindCasts, std::less<>> kinds;  // a map: its entries never move
    std::map<std::string, int, std::less<>> byName;
    std::unordered_map<std::type_index, int> byType;
    mutable bool numbered = true;
};

// Registers the engine's own types (Object, SceneObject, Component, Transform, Asset ...).
void RegisterEngineTypes(TypeRegistry& registry);

}  // namespace engine
