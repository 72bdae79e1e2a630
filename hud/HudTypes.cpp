#include "hud/HudTypes.h"

#include "engine/TypeRegistry.h"
#include "hud/ShakeParameters.h"

void RegisterHudTypes(engine::TypeRegistry& registry) {
    registry.Register<KTN::ShakeParameters>();
}
