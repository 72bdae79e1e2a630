#pragma once
#include "app/ui/PopupBaseWindow.h"
#include "engine/TypeInfo.h"

// The purchase confirmation of the shop. Declared as a popup of the popup list; its behaviour comes with its
// own subsystem.
class ShopBuyPopup : public KTN::PopupBaseWindow {
public:
    ENGINE_TYPE(ShopBuyPopup, KTN::PopupBaseWindow)
};
