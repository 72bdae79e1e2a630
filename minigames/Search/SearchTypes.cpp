/*
 * Enters the search minigame's preset, window, scene components and animator state classes in the
 * registry it is given. The shared state base is registered ahead of the two phase classes derived
 * from it.
 */
#include "minigames/Search/SearchTypes.h"

#include "engine/TypeRegistry.h"
#include "minigames/Search/SearchMiniGameWindow.h"

void RegisterSearchTypes(engine::TypeRegistry& registry) {
    registry.Register<SearchMiniGame::SearchMiniGamePreset>();
    registry.Register<SearchMiniGame::SearchMiniGameWindow>();
    registry.Register<SearchMiniGame::Magnetometer>();
    registry.Register<SearchMiniGame::SearchableObject>();
    registry.Register<SearchMiniGame::SearchPositions>();
    registry.Register<SearchMiniGame::SearchPositionIndicator>();
    registry.Register<SearchMiniGame::CustomerPosition>();
    registry.Register<SearchMiniGame::SearchMiniGameState>();
    registry.Register<SearchMiniGame::SearchCustomer>();
    registry.Register<SearchMiniGame::SearchVictory>();
}
