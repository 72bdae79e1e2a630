#pragma once
#include "app/PopupBaseWindow.h"
#include "engine/TypeInfo.h"

// A dialog with a text input field. Declared as a popup of the popup list; its behaviour comes with its own
// subsystem.
class RichTextInputDialog : public KTN::PopupBaseWindow {
public:
    ENGINE_TYPE(RichTextInputDialog, KTN::PopupBaseWindow)
};
