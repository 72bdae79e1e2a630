#pragma once
#include "app/ui/PopupBaseWindow.h"
#include "engine/TypeInfo.h"

class LevelBalancing;
class UpgradeInfo;

// The upgrade shop with its tabs. Declared as a popup of the popup list; it keeps how it was opened (the
// level, the free item, whether from the map, which buttons show). Its behaviour comes with its own
// subsystem.
class BuyUpgradeTabbedPopup : public KTN::PopupBaseWindow {
public:
    ENGINE_TYPE(BuyUpgradeTabbedPopup, KTN::PopupBaseWindow)

    void InitShopPopup(LevelBalancing* level, UpgradeInfo* freeUpgrade, bool fromMap) {
        balancing = level;
        freeUpgradeInfo = freeUpgrade;
        isFromMap = fromMap;
    }
    void SetButtonsActive(bool back, bool play) {
        backButtonActive = back;
        playButtonActive = play;
    }

    LevelBalancing* balancing = nullptr;
    UpgradeInfo* freeUpgradeInfo = nullptr;
    bool isFromMap = false;
    bool backButtonActive = false;
    bool playButtonActive = false;
};
