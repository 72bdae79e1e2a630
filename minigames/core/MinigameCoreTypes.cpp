/*
 * Hands the shared minigame types, from the owner and its presets to the window, top bar, slider
 * and result, to the caller's type registry in one pass, and keeps no state itself.
 */
#include "minigames/core/MinigameCoreTypes.h"

#include "engine/TypeRegistry.h"
#include "minigames/core/MiniGame.h"
#include "minigames/core/MiniGamePreset.h"
#include "minigames/core/MiniGameTopBar_UI.h"
#include "minigames/core/MiniGameWindow.h"
#include "minigames/core/MinigameSlider.h"
#include "minigames/core/ResultGame.h"

void RegisterMinigameCoreTypes(engine::TypeRegistry& registry) {
    registry.Register<MiniGame>();
    registry.Register<MiniGamePreset>();
    registry.Register<MiniGameWindow>();
    registry.Register<MiniGameTopBar_UI>();
    registry.Register<MiniGameTimer_UI>();
    registry.Register<MinigameSlider>();
    registry.Register<ResultGame>();
}
