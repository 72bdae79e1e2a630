#pragma once
#include "app/PopupBaseWindow.h"
#include "engine/TypeInfo.h"

// The game's general dialog. Declared as a popup of the popup list; its behaviour comes with its own
// subsystem.
class RichTextPopupDialog : public KTN::PopupBaseWindow {
public:
    ENGINE_TYPE(RichTextPopupDialog, KTN::PopupBaseWindow)
};
