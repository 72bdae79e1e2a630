#include "hud/HudTypes.h"

#include "engine/TypeRegistry.h"
#include "hud/CameraGroup.h"
#include "hud/ResultScreenPopup.h"
#include "hud/ShakeParameters.h"

void RegisterHudTypes(engine::TypeRegistry& registry) {
    registry.Register<CameraGroup>();
    registry.Register<EndOfChallengePopup>();
    registry.Register<EndOfShiftPopup>();
    registry.Register<ResultScreenPopup>();
    registry.Register<KTN::ShakeParameters>();
}
