/*
 * Makes a behaviour from its type name through the global type registry.
 */
#include "engine/StateMachineBehaviour.h"

#include "engine/TypeRegistry.h"

namespace engine {

std::unique_ptr<StateMachineBehaviour> StateMachineBehaviour::Create(std::string_view type) {
    TypeRegistry& registry = TypeRegistry::Global();
    if (!registry.IsA(type, StaticTypeName())) return nullptr;
    std::unique_ptr<Object> made = registry.Create(type);
    // Tested while `made` still owns the object, so one of another type is freed on return.
    if (!dynamic_cast<StateMachineBehaviour*>(made.get())) return nullptr;
    return std::unique_ptr<StateMachineBehaviour>(static_cast<StateMachineBehaviour*>(made.release()));
}

}  // namespace engine
