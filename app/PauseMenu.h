#pragma once
#include "app/PopupBaseWindow.h"
#include "engine/TypeInfo.h"

// The pause menu. Declared as a popup of the popup list; its behaviour comes with its own subsystem.
class PauseMenu : public KTN::PopupBaseWindow {
public:
    ENGINE_TYPE(PauseMenu, KTN::PopupBaseWindow)
};
