#pragma once
#include "app/ui/PopupBaseWindow.h"
#include "engine/TypeInfo.h"

class AchievementLockedOverlay;

// The achievements book's popup window: its viewer shows the pages, each with an overlay made from the
// window's template.
class AchievementsWindow : public KTN::PopupBaseWindow {
public:
    ENGINE_TYPE(AchievementsWindow, KTN::PopupBaseWindow)
    void Describe(engine::FieldVisitor& visitor) override;

    AchievementLockedOverlay* achievementLockedTemplate = nullptr;
};
