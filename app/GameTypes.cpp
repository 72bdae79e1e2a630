#include "app/GameTypes.h"

#include "engine/TypeRegistry.h"

void RegisterGameTypes(engine::TypeRegistry& registry) { engine::RegisterEngineTypes(registry); }
