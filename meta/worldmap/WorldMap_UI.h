#pragma once
#include "engine/TypeInfo.h"
#include "framework/KTNComponent.h"

class LevelBalancing;

// The world map's interface.
class WorldMap_UI : public KTN::KTNComponent {
public:
    ENGINE_TYPE(WorldMap_UI, KTN::KTNComponent)

    // The last played level, kept by asset name in the global stored setting "LAST_PLAYED_LEVEL" and
    // resolved through the levels manifest; none when nothing or an unknown name is stored.
    static LevelBalancing* lastSelectedlevel();
    static void lastSelectedlevel(const LevelBalancing* level);
};
