#pragma once
#include "app/ui/PopupBaseWindow.h"
#include "engine/TypeInfo.h"

// The credits. Declared as a popup of the popup list; its behaviour comes with its own subsystem.
class CreditsPopup : public KTN::PopupBaseWindow {
public:
    ENGINE_TYPE(CreditsPopup, KTN::PopupBaseWindow)
};
