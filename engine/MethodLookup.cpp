#include "engine/MethodLookup.h"

#include "engine/TypeDescription.h"
#include "engine/TypeRegistry.h"

namespace engine {

const MethodInfo* FindMethod(const TypeDescription& type, std::string_view name, int bindingFlags,
                             const std::vector<const TypeDescription*>& parameterTypes) {
    const TypeRegistry& registry = TypeRegistry::Global();
    for (const TypeDescription* t = &type; t != nullptr; t = t->base) {
        for (const MethodInfo& method : t->methods) {
            if (method.name != name || !method.Matches(bindingFlags) ||
                method.parameters.size() != parameterTypes.size())
                continue;
            bool same = true;
            for (size_t i = 0; i < parameterTypes.size() && same; ++i)
                same = parameterTypes[i] != nullptr &&
                       registry.Description(*method.parameters[i].type) == parameterTypes[i];
            if (same) return &method;
        }
    }
    return nullptr;
}

}  // namespace engine
