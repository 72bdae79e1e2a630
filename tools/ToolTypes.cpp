#include "tools/ToolTypes.h"

#include "engine/TypeRegistry.h"

void RegisterToolTypes(engine::TypeRegistry& registry) {
    (void)registry;
}
