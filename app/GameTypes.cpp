/*
 * Fills the given registry with the engine's types first, then the framework's.
 */
#include "app/GameTypes.h"

#include "engine/TypeRegistry.h"
#include "framework/FrameworkTypes.h"

void RegisterGameTypes(engine::TypeRegistry& registry) {
    engine::RegisterEngineTypes(registry);
    KTN::RegisterFrameworkTypes(registry);
}
