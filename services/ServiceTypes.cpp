#include "services/ServiceTypes.h"

#include "engine/TypeRegistry.h"
#include "services/AppAnalyticsStartup.h"

void RegisterServiceTypes(engine::TypeRegistry& registry) {
    registry.Register<AppAnalyticsStartup>();
}
