#pragma once
#include <any>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <typeinfo>

#include "engine/TypeDescription.h"
#include "framework/TypeName.h"

namespace engine {
class Object;
}

namespace KTN {

// A label with a tooltip, as the method pickers show it.
struct GUIContent {
    std::string text;
    std::string tooltip;
};

// Type tests, attributes and calls over the type registry (engine::TypeRegistry::Global()).
struct SystemExtensions {
    // True when baseType is extendType or one of its bases, or the same for a type reached by walking up
    // from extendType, where a template instance steps to its generic definition and any other type to
    // its base. A root type (the engine's object base) derives from nothing but itself.
    static bool DerivesFrom(const engine::TypeDescription* extendType,
                            const engine::TypeDescription* baseType);
    // The same for C++ types (a pointer stands for its pointee); unregistered types derive only from
    // themselves.
    static bool DerivesFrom(const std::type_info& extendType, const std::type_info& baseType);

    // The single attribute of kind T on the type itself; none when there is none; throws when several.
    template <class T>
    static const T* GetCustomAttribute(const engine::TypeDescription& type);

    // Calls the named method of the object's own type or a base (public or not, instance or class-wide)
    // and answers its result as T; none when there is no such method or it returns nothing (or not a T).
    template <class T>
    static std::optional<T> ReflectionInvoke(engine::Object* obj, std::string_view methodName,
                                             engine::Arguments callParameters = {});
    static std::any ReflectionInvoke(engine::Object* obj, std::string_view methodName,
                                     engine::Arguments callParameters);

    static KTN::GUIContent GUIContent(const engine::MethodInfo* methodInfo, bool withDeclaringType);

    // The runtime name of a type ("Int32", "Customer" for Customer*); its C++ short name when unregistered.
    static std::string TypeName(const std::type_info& type);
    // The full name of a type as registered ("KTN::EventTester", "int").
    static std::string FullName(const std::type_info& type);
    // A value's text: numbers, "True"/"False", strings as they are, an engine object as "name (Type)".
    static std::string ValueText(const std::any& value);

private:
    [[noreturn]] static void MultipleAttributes(const std::string& attributeName);
};

template <class T>
const T* SystemExtensions::GetCustomAttribute(const engine::TypeDescription& type) {
    const T* found = nullptr;
    for (const auto& attribute : type.attributes) {
        const T* typed = dynamic_cast<const T*>(attribute.get());
        if (!typed) continue;
        if (found) MultipleAttributes(ShortTypeName<T>());
        found = typed;
    }
    return found;
}

template <class T>
std::optional<T> SystemExtensions::ReflectionInvoke(engine::Object* obj, std::string_view methodName,
                                                    engine::Arguments callParameters) {
    std::any result = ReflectionInvoke(obj, methodName, std::move(callParameters));
    if (const T* typed = std::any_cast<T>(&result)) return *typed;
    return std::nullopt;
}

}  // namespace KTN
