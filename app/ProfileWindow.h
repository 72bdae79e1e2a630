#pragma once
#include "app/PopupBaseWindow.h"
#include "engine/TypeInfo.h"

// The player profiles. Declared as a popup of the popup list; its behaviour comes with its own subsystem.
class ProfileWindow : public KTN::PopupBaseWindow {
public:
    ENGINE_TYPE(ProfileWindow, KTN::PopupBaseWindow)
};
