#pragma once
#include "app/ui/PopupBaseWindow.h"
#include "engine/TypeInfo.h"

// The products a level brings. Declared as a popup of the popup list; its behaviour comes with its own
// subsystem.
class NewProductsPopup : public KTN::PopupBaseWindow {
public:
    ENGINE_TYPE(NewProductsPopup, KTN::PopupBaseWindow)
};
