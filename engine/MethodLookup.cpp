/*
 * Finds a described method by name, binding flags and exact parameter types. An object is first
 * resolved to its registered type, then the search climbs from that type through its bases. The
 * returned pointers refer to entries inside the type descriptions, so callers do not own them.
 */
#include "engine/MethodLookup.h"

#include "engine/Object.h"
#include "engine/TypeDescription.h"
#include "engine/TypeRegistry.h"

namespace engine {

const MethodInfo* FindMethod(const TypeDescription& type, std::string_view name, int bindingFlags,
                             const std::vector<const TypeDescription*>& parameterTypes) {
    const TypeRegistry& registry = TypeRegistry::Global();
    // Starting at the type itself lets its method win over a base's method with the same
    // signature.
    for (const TypeDescription* t = &type; t != nullptr; t = t->base) {
        for (const MethodInfo& method : t->methods) {
            if (method.name != name || !method.Matches(bindingFlags) ||
                method.parameters.size() != parameterTypes.size())
                continue;
            bool same = true;
            // The null test matters: an unregistered parameter type has no description either, and
            // two nulls would compare equal.
            for (size_t i = 0; i < parameterTypes.size() && same; ++i)
                same = parameterTypes[i] != nullptr &&
                       registry.Description(*method.parameters[i].type) == parameterTypes[i];
            if (same) return &method;
        }
    }
    return nullptr;
}

const TypeDescription* RegisteredTypeOf(const Object& object) {
    const TypeRegistry& registry = TypeRegistry::Global();
    // typeid on the reference gives the object's dynamic type, not Object.
    if (const TypeDescription* own = registry.Description(typeid(object))) return own;
    const TypeDescription* declared = registry.Description(object.TypeName());
    // A type found by its declared name counts only if its description has fromObject set.
    return declared && declared->fromObject ? declared : nullptr;
}

const MethodInfo* FindMethod(const Object& target, std::string_view name, int bindingFlags,
                             const std::vector<const TypeDescription*>& parameterTypes) {
    const TypeDescription* type = RegisteredTypeOf(target);
    return type ? FindMethod(*type, name, bindingFlags, parameterTypes) : nullptr;
}

}  // namespace engine
