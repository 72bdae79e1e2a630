#pragma once
#include "app/PopupBaseWindow.h"
#include "engine/TypeInfo.h"

// The yes/no dialog of a deletion. Declared as a popup of the popup list; its behaviour comes with its own
// subsystem.
class DeleteDialogPopup : public KTN::PopupBaseWindow {
public:
    ENGINE_TYPE(DeleteDialogPopup, KTN::PopupBaseWindow)
};
