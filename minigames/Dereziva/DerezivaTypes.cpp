/*
 * Adds the photo-edit minigame's preset, row, window and phase types to the registry passed in by
 * the caller.
 */
#include "minigames/Dereziva/DerezivaTypes.h"

#include "engine/TypeRegistry.h"
#include "minigames/Dereziva/DerezivaMinigameWindow.h"

void RegisterDerezivaTypes(engine::TypeRegistry& registry) {
    registry.Register<DerezivaMinigamePreset>();
    registry.Register<DerezivaPictureRow>();
    registry.Register<DerezivaMinigameWindow>();
    registry.Register<DerezivaState>();
}
