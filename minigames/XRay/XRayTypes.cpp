/*
 * Hands the x-ray preset, window, components and animator phases to the type registry. Within the
 * minigame a base goes before its derived types: XRayMiniGameState is registered ahead of
 * LookForFrequency, TapAllObjects and XRayVictory.
 */
#include "minigames/XRay/XRayTypes.h"

#include "engine/TypeRegistry.h"
#include "minigames/XRay/XRayMiniGameWindow.h"

void RegisterXRayTypes(engine::TypeRegistry& registry) {
    registry.Register<XRayMiniGame::XRayMiniGamePreset>();
    registry.Register<XRayMiniGame::XRayMiniGameWindow>();
    registry.Register<XRayMiniGame::XRayContainer>();
    registry.Register<XRayMiniGame::SoftObject>();
    registry.Register<XRayMiniGame::MetalObject>();
    registry.Register<XRayMiniGame::XRayControlSlider>();
    registry.Register<XRayMiniGame::XRayMiniGameState>();
    registry.Register<XRayMiniGame::LookForFrequency>();
    registry.Register<XRayMiniGame::TapAllObjects>();
    registry.Register<XRayMiniGame::XRayVictory>();
}
