/*
 * Keeps a reference to a method as text and turns it back into the registered method on demand.
 * SetInfo records the names of the declaring type, the method and its parameter types; Info
 * resolves them through the type registry and caches the result. Describe passes on only the texts
 * and the binding flags, since the pointer can be found again from them.
 */
#include "framework/SerializableMethodInfo.h"

#include "engine/FieldVisitor.h"
#include "engine/MethodLookup.h"
#include "engine/TypeRegistry.h"
#include "framework/SystemExtensions.h"

namespace KTN {

namespace {

// A module-qualified name is "<full name>, <module>": the type is looked for in that module first, then
// by the name alone.
const engine::TypeDescription* ResolveType(const std::string& qualified) {
    const engine::TypeRegistry& registry = engine::TypeRegistry::Global();
    // Splits at the last ", ": "Game.Door, Core" gives the name "Game.Door" and the module "Core".
    const size_t comma = qualified.rfind(", ");
    const std::string name = comma == std::string::npos ? qualified : qualified.substr(0, comma);
    const engine::TypeDescription* type = registry.Description(name);
    if (type == nullptr) return nullptr;
    // The lookup by name may return a type of the same name from another module, so the named
    // module is searched for its own. If it has none, the first find is used.
    if (comma != std::string::npos && type->module != qualified.substr(comma + 2)) {
        for (const engine::TypeDescription* candidate : registry.TypesOf(qualified.substr(comma + 2)))
            if (candidate->fullName == name) return candidate;
    }
    return type;
}

// A type missing from the registry is written by its full name without a module, a form
// ResolveType also accepts.
std::string QualifiedName(const std::type_info& type) {
    const engine::TypeDescription* description = engine::TypeRegistry::Global().Description(type);
    return description ? description->QualifiedName() : SystemExtensions::FullName(type);
}

}  // namespace

const engine::MethodInfo* SerializableMethodInfo::Info() const {
    if (_info) return _info;
    const engine::TypeDescription* declaring = ResolveType(declaringTypeName);
    if (declaring == nullptr) return nullptr;
    std::vector<const engine::TypeDescription*> parameters;
    for (const std::string& name : paramsTypesNames) {
        const engine::TypeDescription* parameter = ResolveType(name);
        // One unresolved parameter type fails the whole lookup, as a shorter list could match a
        // different overload.
        if (parameter == nullptr) return nullptr;
        parameters.push_back(parameter);
    }
    // A method that is not found leaves the cache null, so the next call tries again.
    return _info = engine::FindMethod(*declaring, methodName, bindingFlags, parameters);
}

void SerializableMethodInfo::SetInfo(const engine::MethodInfo* method) {
    _info = method;
    // Null clears just the cached pointer; the names stay, and the next Info call resolves from
    // them.
    if (method == nullptr) return;
    declaringTypeName = method->declaringType ? method->declaringType->QualifiedName() : std::string();
    methodName = method->name;
    // Emptied first, or the parameters of the previous method would stay in front of the new ones.
    // Their order is the one FindMethod later receives.
    paramsTypesNames.clear();
    for (const engine::ParameterInfo& parameter : method->parameters)
        paramsTypesNames.push_back(QualifiedName(*parameter.type));
}

std::string SerializableMethodInfo::ToString() const {
    return SystemExtensions::GUIContent(Info(), true).text;
}

void SerializableMethodInfo::Describe(engine::FieldVisitor& v) {
    v.Field("methodName", methodName);
    v.Field("paramsTypesNames", paramsTypesNames);
    v.Field("declaringTypeName", declaringTypeName);
    v.Field("bindingFlags", bindingFlags);
}

}  // namespace KTN
