/*
 * Adds three information device types to the registry passed in, with one Register call per type
 * and no other effect.
 */
#include "minigames/InformationDevice/InformationDeviceTypes.h"

#include "engine/TypeRegistry.h"
#include "minigames/InformationDevice/InformationDeviceMiniGame.h"

void RegisterInformationDeviceTypes(engine::TypeRegistry& registry) {
    registry.Register<InformationDevice::DeviceMinigamePreset>();
    registry.Register<InformationDevice::FlightButton>();
    registry.Register<InformationDevice::InformationDeviceMiniGame>();
}
