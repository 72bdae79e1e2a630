#pragma once
#include "app/ui/PopupBaseWindow.h"
#include "engine/TypeInfo.h"

// A challenge of the world map. Declared as a popup of the popup list; its behaviour comes with its own
// subsystem.
class WorldMapChallengePopup : public KTN::PopupBaseWindow {
public:
    ENGINE_TYPE(WorldMapChallengePopup, KTN::PopupBaseWindow)
};
