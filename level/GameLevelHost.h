#pragma once

// Installs the level as the host of the customers, the hero and the stations (level/clock/LevelHost.h), and
// adds the objectives' work states to the hero's machine (Hero::AddState).
void InstallGameLevelHost();
