#pragma once
#include "app/ui/PopupBaseWindow.h"
#include "engine/TypeInfo.h"

// An achievement reached. Declared as a popup of the popup list; its behaviour comes with its own subsystem.
class AchievementsPopup : public KTN::PopupBaseWindow {
public:
    ENGINE_TYPE(AchievementsPopup, KTN::PopupBaseWindow)
};
