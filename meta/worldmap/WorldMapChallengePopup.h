#pragma once
#include "engine/TypeInfo.h"
#include "meta/worldmap/WorldMapLevelPopup.h"

// The level popup of a challenge: the popup list holds a separate template for it.
class WorldMapChallengePopup : public WorldMapLevelPopup {
public:
    ENGINE_TYPE(WorldMapChallengePopup, WorldMapLevelPopup)
};
