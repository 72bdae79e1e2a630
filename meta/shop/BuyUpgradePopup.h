#pragma once
#include "app/ui/PopupBaseWindow.h"
#include "engine/TypeInfo.h"

// The purchase of one upgrade. Declared as a popup of the popup list; its behaviour comes with its own
// subsystem.
class BuyUpgradePopup : public KTN::PopupBaseWindow {
public:
    ENGINE_TYPE(BuyUpgradePopup, KTN::PopupBaseWindow)
};
