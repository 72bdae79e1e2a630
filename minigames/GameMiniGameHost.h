#pragma once

// Installs the game's level, story, customers and bars as the minigame base's host (MiniGameHost).
void InstallGameMiniGameHost();
