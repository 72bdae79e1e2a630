#pragma once
#include "app/PopupBaseWindow.h"
#include "engine/TypeInfo.h"

// The settings menu. Declared as a popup of the popup list; its behaviour comes with its own subsystem.
class SettingsMenu : public KTN::PopupBaseWindow {
public:
    ENGINE_TYPE(SettingsMenu, KTN::PopupBaseWindow)
};
