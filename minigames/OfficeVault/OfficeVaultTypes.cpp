/*
 * Registers the vault's preset, window and state along with its keys, displays, dial and angle
 * controls. The slider has its own entry beside the rotation control it derives from, as each
 * concrete type is registered separately.
 */
#include "minigames/OfficeVault/OfficeVaultTypes.h"

#include "engine/TypeRegistry.h"
#include "minigames/OfficeVault/OfficeVaultMinigameWindow.h"
#include "minigames/OfficeVault/OfficeVaultParts.h"

void RegisterOfficeVaultTypes(engine::TypeRegistry& registry) {
    registry.Register<office::OfficeVaultMinigamePreset>();
    registry.Register<office::OfficeVaultMinigameWindow>();
    registry.Register<office::OfficeVaultState>();
    registry.Register<office::OfficeVaultMinigameKey>();
    registry.Register<office::OfficeVaultMinigameKeypad>();
    registry.Register<office::OfficeVaultMinigameDial>();
    registry.Register<office::OfficeVaultMinigameRotation>();
    registry.Register<office::OfficeVaultMinigameSlider>();
}
