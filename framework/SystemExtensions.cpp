/*
 * Compares types, names them and calls methods by name through the global type registry. The
 * overload of `DerivesFrom` for C++ types looks up descriptions and hands over to the one that
 * walks them. `GUIContent` and `ValueText` take their type names from `TypeName`, so a change
 * there shows in both. The header's templates build on the untyped `ReflectionInvoke` and on
 * `MultipleAttributes`.
 */
#include "framework/SystemExtensions.h"

#include <charconv>

#include "engine/Object.h"
#include "engine/TypeRegistry.h"

namespace KTN {

namespace {

// Starts at `type` itself, so a type counts as its own base. Descriptions are compared by address,
// which relies on one description per type.
bool IsOrBaseOf(const engine::TypeDescription* base, const engine::TypeDescription* type) {
    for (; type != nullptr; type = type->base)
        if (type == base) return true;
    return false;
}

// `to_chars` ignores the locale and writes the shortest text that reads back as the same value,
// such as 0.1 for 0.1f. It adds no terminator, so the returned end pointer gives the length.
template <class N>
std::string Number(N value) {
    char buffer[64];
    return std::string(buffer, std::to_chars(buffer, buffer + sizeof buffer, value).ptr);
}

}  // namespace

bool SystemExtensions::DerivesFrom(const engine::TypeDescription* extendType,
                                   const engine::TypeDescription* baseType) {
    if (baseType == nullptr) return false;
    // Each type on the path has its whole base chain tested before the step. A template instance
    // then steps to its generic definition, not its base; its own bases were already covered by
    // that test, and the definition's bases are tested next.
    for (const engine::TypeDescription* type = extendType; type != nullptr;
         type = type->genericDefinition ? type->genericDefinition : type->base) {
        if (IsOrBaseOf(baseType, type)) return true;
    }
    return false;
}

bool SystemExtensions::DerivesFrom(const std::type_info& extendType, const std::type_info& baseType) {
    const engine::TypeRegistry& registry = engine::TypeRegistry::Global();
    const engine::TypeDescription* extend = registry.Description(extendType);
    const engine::TypeDescription* base = registry.Description(baseType);
    if (extend && base) return DerivesFrom(extend, base);
    // With either type unregistered there is no chain to walk, so only identical types match.
    return extendType == baseType;
}

void SystemExtensions::MultipleAttributes(const std::string& attributeName) {
    throw std::runtime_error("Don't use this function on a type that has multiple " + attributeName +
                             " attributes");
}

std::any SystemExtensions::ReflectionInvoke(engine::Object* obj, std::string_view methodName,
                                            engine::Arguments callParameters) {
    if (obj == nullptr) return {};
    // `typeid(*obj)` names the run-time type, so the search starts at the most derived class and a
    // derived method hides a base one of the same name. An unregistered type gives an empty
    // result.
    for (const engine::TypeDescription* type = engine::TypeRegistry::Global().Description(typeid(*obj));
         type != nullptr; type = type->base) {
        // Only names are compared: of several overloads, the first in the list is called. Moving
        // the arguments is fine inside the loop because the call returns at once.
        for (const engine::MethodInfo& method : type->methods)
            if (method.name == methodName) return method.Invoke(obj, std::move(callParameters));
    }
    return {};
}

// The text uses short names, the tooltip full names and parameter names: `Add` of `KTN::Bag` with
// an int `count` gives "Bag.Add(Int32)" and "KTN::Bag.Add(int count)". `withDeclaringType` affects
// the text alone.
KTN::GUIContent SystemExtensions::GUIContent(const engine::MethodInfo* methodInfo, bool withDeclaringType) {
    if (methodInfo == nullptr) return {"<none>", ""};
    const std::string declaring = methodInfo->declaringType ? methodInfo->declaringType->name : std::string();
    const std::string declaringFull =
        methodInfo->declaringType ? methodInfo->declaringType->fullName : std::string();
    KTN::GUIContent content;
    if (withDeclaringType) content.text = declaring + ".";
    content.text += methodInfo->name + "(";
    content.tooltip = declaringFull + "." + methodInfo->name + "(";
    for (size_t i = 0; i < methodInfo->parameters.size(); ++i) {
        const engine::ParameterInfo& parameter = methodInfo->parameters[i];
        if (i > 0) {
            content.text += ", ";
            content.tooltip += ", ";
        }
        content.text += TypeName(*parameter.type);
        content.tooltip += FullName(*parameter.type) + " " + parameter.name;
    }
    content.text += ")";
    content.tooltip += ")";
    return content;
}

std::string SystemExtensions::TypeName(const std::type_info& type) {
    std::string_view name = engine::TypeRegistry::Global().ReflectedName(type);
    if (!name.empty()) return std::string(name);
    // Trailing stars and spaces are cut, so an unregistered "Customer *" is named like its
    // pointee, "Customer".
    std::string shortName = ShortTypeName(FullTypeName(type));
    while (!shortName.empty() && (shortName.back() == '*' || shortName.back() == ' ')) shortName.pop_back();
    return shortName;
}

std::string SystemExtensions::FullName(const std::type_info& type) {
    const engine::TypeDescription* description = engine::TypeRegistry::Global().Description(type);
    return description ? description->fullName : FullTypeName(type);
}

std::string SystemExtensions::ValueText(const std::any& value) {
    if (!value.has_value()) return "";
    // `any_cast` matches the exact type without conversions, so a long or a `const char*` passes
    // all these tests and goes on to the registry.
    if (const bool* b = std::any_cast<bool>(&value)) return *b ? "True" : "False";
    if (const int* i = std::any_cast<int>(&value)) return Number(*i);
    if (const float* f = std::any_cast<float>(&value)) return Number(*f);
    if (const double* d = std::any_cast<double>(&value)) return Number(*d);
    if (const std::string* s = std::any_cast<std::string>(&value)) return *s;
    const engine::TypeDescription* type = engine::TypeRegistry::Global().Description(value.type());
    // The value may hold a null object pointer, hence the second test. `typeid(*object)` then
    // names the object's run-time type, not the type the value was stored as.
    if (type && type->toObject) {
        const engine::Object* object = type->toObject(value);
        if (object == nullptr) return "null";
        return object->GetName() + " (" + TypeName(typeid(*object)) + ")";
    }
    return TypeName(value.type());
}

}  // namespace KTN
