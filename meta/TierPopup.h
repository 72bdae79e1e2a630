#pragma once
#include "app/ui/PopupBaseWindow.h"
#include "engine/TypeInfo.h"

// A likes tier reached. Declared as a popup of the popup list; its behaviour comes with its own subsystem.
class TierPopup : public KTN::PopupBaseWindow {
public:
    ENGINE_TYPE(TierPopup, KTN::PopupBaseWindow)
    // Starts the popup for the tier just reached; its counting and reward come with the likes subsystem.
    void Init() {}
};
