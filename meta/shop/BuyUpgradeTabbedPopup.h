#pragma once
#include "app/ui/PopupBaseWindow.h"
#include "engine/TypeInfo.h"

// The upgrade shop with its tabs. Declared as a popup of the popup list; its behaviour comes with its own
// subsystem.
class BuyUpgradeTabbedPopup : public KTN::PopupBaseWindow {
public:
    ENGINE_TYPE(BuyUpgradeTabbedPopup, KTN::PopupBaseWindow)
};
