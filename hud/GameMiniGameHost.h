#pragma once

// Installs the game's level, story, customers, hero and interface as the minigames' host (MiniGameHost),
// and what single games read of the stations (the bar's champagne glasses and lime-cut restocker, the
// office pet).
void InstallGameMiniGameHost();
