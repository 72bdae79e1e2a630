#pragma once
#include "app/ui/PopupBaseWindow.h"
#include "engine/TypeInfo.h"

// The overlay dialogue popup. Declared as a popup of the popup list; its behaviour comes with its own
// subsystem.
class OverlayDialogPopup : public KTN::PopupBaseWindow {
public:
    ENGINE_TYPE(OverlayDialogPopup, KTN::PopupBaseWindow)
};
