#include "services/ServiceTypes.h"

#include "engine/TypeRegistry.h"
#include "services/AppAnalyticsStartup.h"
#include "services/AttributionManager.h"
#include "services/publisher/QuillbySDK.h"

void RegisterServiceTypes(engine::TypeRegistry& registry) {
    registry.Register<AppAnalyticsStartup>();
    registry.Register<AttributionManager>();
    registry.Register<qbsdk::QuillbySDKDispatcher>();
}
