#include "services/ServiceTypes.h"

#include "engine/TypeRegistry.h"

void RegisterServiceTypes(engine::TypeRegistry& registry) {
    (void)registry;
}
