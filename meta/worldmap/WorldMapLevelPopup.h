#pragma once
#include <optional>

#include "app/ui/PopupBaseWindow.h"
#include "engine/TypeInfo.h"
#include "level/ScoreSystem.h"

class LevelBalancing;

// A level of the world map. Declared as a popup of the popup list; it keeps the level it was opened for and
// that level's stored result (none before a first play). Its own behaviour comes with its own subsystem.
class WorldMapLevelPopup : public KTN::PopupBaseWindow {
public:
    ENGINE_TYPE(WorldMapLevelPopup, KTN::PopupBaseWindow)

    void InitWithBalancing(LevelBalancing* level, std::optional<ScoreSystem::LevelResult> result) {
        balancing = level;
        levelResult = result;
    }

    // While set, the popup's play button starts nothing (class-wide; the shop clears it when it closes).
    static bool& playButtonBlocker();

    LevelBalancing* balancing = nullptr;
    std::optional<ScoreSystem::LevelResult> levelResult;
};
