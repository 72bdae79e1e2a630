#pragma once
#include "app/ui/PopupBaseWindow.h"
#include "engine/TypeInfo.h"

// The sticker book. Declared as a popup of the popup list; its behaviour comes with its own subsystem.
class StickerCollectionWindow : public KTN::PopupBaseWindow {
public:
    ENGINE_TYPE(StickerCollectionWindow, KTN::PopupBaseWindow)
};
