#pragma once
#include <string>

#include "engine/Component.h"
#include "engine/Object.h"
#include "engine/TypeInfo.h"
#include "framework/KTNComponent.h"

namespace engine {
class Button;
class Image;
class SceneObject;
class Sprite;
}  // namespace engine
class BuyUpgradeTabbedPopup;
class LevelBalancing;
class NotificationCounter;
class UITutorialBalloon;

// One tab of the tabbed shop: a location's shop id, "AllLevels" or the likes rewards' "Reward". Its badge
// counts the tab's new items (announcing the unannounced ones); clicking it marks them seen. A tab that
// has never been shown during an opening stays locked unless the shop was opened from the map or it is the
// reward tab.
class UpgradeShopTab : public KTN::KTNComponent {
public:
    ENGINE_TYPE(UpgradeShopTab, KTN::KTNComponent)
    void Describe(engine::FieldVisitor& visitor) override;
    void OnCreated() override;

    bool IsLocked() const;
    int NotifValue() const { return notifValue; }
    void SetLocked(bool locked);
    void InitTab(BuyUpgradeTabbedPopup* owner);
    void InitNotificationCounter();
    void Set(bool show, bool calledFromMapScreen);
    void Click();
    void DisableNotifications();
    void SetInteractable(bool interactable);

    std::string UpgradeLocationId;
    engine::Sprite* disableSprite = nullptr;
    engine::Sprite* enableSprite = nullptr;
    engine::Ref<engine::Image> tabImage;
    engine::Ref<engine::Button> button;
    engine::Ref<engine::SceneObject> activeIndicator;
    engine::Ref<NotificationCounter> notificationCounter;
    LevelBalancing* unlockAfter = nullptr;
    engine::Ref<engine::SceneObject> lockObj;
    bool isRewardTab = false;
    engine::Ref<BuyUpgradeTabbedPopup> shop;
    int notifValue = 0;
    bool unlockForThatRun = false;
};

// The first-shop tutorial's balloons: tap the tab, buy the tutorial item, then play.
class ShopTutorial : public KTN::KTNComponent {
public:
    ENGINE_TYPE(ShopTutorial, KTN::KTNComponent)
    void Describe(engine::FieldVisitor& visitor) override;

    void Initialize(BuyUpgradeTabbedPopup* owner);
    void TapInstrictionBalloon();
    void ShowUpgradeBalloon();
    void CloseUpgradeBalloon();
    void ShowPlayButtonBalloon();

    engine::Ref<UITutorialBalloon> tapBalloon;
    engine::Ref<UITutorialBalloon> upgardeBalloon;
    engine::Ref<UITutorialBalloon> playButtonBalloon;
    engine::Ref<UITutorialBalloon> freeUpgradeBalloon;
    engine::Ref<engine::Button> tabBalloonButton;
};
