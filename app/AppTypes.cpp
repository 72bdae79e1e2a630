#include "app/AppTypes.h"

#include "app/LevelBalancing.h"
#include "app/PerformanceManager.h"
#include "engine/TypeRegistry.h"

void RegisterAppTypes(engine::TypeRegistry& registry) {
    registry.Register<LevelBalancing>();
    registry.Register<PerformanceManager>();
}
