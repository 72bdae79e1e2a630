#include "services/ServiceTypes.h"

#include "engine/TypeRegistry.h"
#include "services/AppAnalyticsStartup.h"
#include "services/AttributionManager.h"

void RegisterServiceTypes(engine::TypeRegistry& registry) {
    registry.Register<AppAnalyticsStartup>();
    registry.Register<AttributionManager>();
}
