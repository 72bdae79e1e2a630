#pragma once
#include "app/ui/PopupBaseWindow.h"
#include "engine/TypeInfo.h"

// The purchase of a sticker. Declared as a popup of the popup list; its behaviour comes with its own
// subsystem.
class PurchaseStickerPopup : public KTN::PopupBaseWindow {
public:
    ENGINE_TYPE(PurchaseStickerPopup, KTN::PopupBaseWindow)
};
