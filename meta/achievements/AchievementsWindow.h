#pragma once
#include "app/ui/PopupBaseWindow.h"
#include "engine/TypeInfo.h"

// The achievements book. Declared as a popup of the popup list; its behaviour comes with its own subsystem.
class AchievementsWindow : public KTN::PopupBaseWindow {
public:
    ENGINE_TYPE(AchievementsWindow, KTN::PopupBaseWindow)
};
