#pragma once
#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/Object.h"
#include "engine/Routine.h"
#include "engine/TypeInfo.h"

namespace engine {
class Button;
class FieldVisitor;
class Image;
class RectTransform;
class SceneObject;
class Sprite;
class TextGraphic;
class Transform;
}  // namespace engine
namespace KTN {
class BasePopupDialog;
}
class BuyUpgradeTabbedPopup;
class Pulse;
class ShopStat;
class ShopUpgrade;
class UpgradeInfo;

// One tile of the tabbed shop's grid: the item's picture, its gold or diamond price or its free mark, the
// icons of the bonuses of the level on sale, and its locked, maxed or coming-soon look. A tap asks the shop
// to open the buy popup; a locked or coming-soon tile shows its dialog instead, one at a time.
class UpgradeItem : public engine::Component {
public:
    ENGINE_TYPE(UpgradeItem, engine::Component)
    void Describe(engine::FieldVisitor& visitor) override;
    void OnDestroyed() override;

    // One bonus slot of the tile.
    struct UpgradeItemBonusInfo {
        void Describe(engine::FieldVisitor& visitor);
        engine::Ref<engine::SceneObject> parent;
        engine::Ref<engine::Image> iconImage;
    };

    UpgradeInfo* GetUpgradeInfo() const { return info; }
    bool IsMaxed() const;
    bool IsLocked() const;
    std::vector<ShopStat*>& ShopStats() { return shopStats; }

    // Remembers item and shop; under `parent` (when given) at scale 1; the look; a blocked tile answers taps
    // with the locked dialog.
    void Init(UpgradeInfo* item, engine::Transform* parent, BuyUpgradeTabbedPopup* shop, bool isBlocked);
    void RefreshUI();
    void SetMaxed();
    engine::Routine AnimateMaxed();
    engine::Routine JustUpgradedFeedback(int delay);
    void InitBlocked();
    void SetBlock(bool isBlocked);
    void SetInvisibleBlock();
    // A "coming soon" tile without an item.
    void InitUnused(engine::Transform* parent);
    void EnlargePanel();
    void Click();
    void ClickLocked();
    void ClickUnused();
    void OnLockedDialogAnswer(int answer);

    // The stored likes-reward mark of an item: "smc_upgrade_" and the item's name (levels have no name of
    // their own here, and the likes-tier reward writes it under the item's).
    static int FreeUpgradeMark(const UpgradeInfo* item);

    // Without a composition the image shows the sprite; with one, a copy of the composition sits under the
    // image's rect at (0, 0) and scale 1 and the image is switched off.
    static void SetImageOrComposition(engine::Image* image, engine::Sprite* sprite,
                                      const engine::SceneObject* composition);

    engine::Ref<engine::Image> upgradeImage;
    engine::Ref<engine::TextGraphic> coinsPrice;
    engine::Ref<engine::TextGraphic> diamondsPrice;
    engine::Ref<engine::SceneObject> blocked;
    engine::Ref<engine::SceneObject> maxed;
    engine::Ref<engine::SceneObject> common;
    engine::Ref<engine::SceneObject> bonused;
    engine::Ref<engine::SceneObject> unused;
    engine::Ref<engine::RectTransform> rect;
    engine::Ref<engine::Button> button;
    std::vector<UpgradeItemBonusInfo> bonuses;
    engine::Ref<Pulse> pulse;
    engine::Ref<engine::RectTransform> scalingPanelRect;
    engine::Ref<engine::SceneObject> CoinsPanel;
    engine::Ref<engine::SceneObject> DiamondsPanel;
    engine::Ref<engine::SceneObject> unlockEffect;
    engine::Ref<engine::Image> lockedIcon;
    std::string upgradeLockedTitleKey = "Upgrade is locked";
    std::string upgradeLockedKey = "This item upgrade is locked";
    std::string okKey = "Ok";
    std::string comingSoonTitleKey = "Upgrade is coming soon";
    std::string comingSoonKeyPopupKey = "This item upgrade is coming soon";
    engine::Ref<BuyUpgradeTabbedPopup> popup;
    ShopUpgrade* shopUpgrade = nullptr;
    UpgradeInfo* info = nullptr;
    engine::Ref<KTN::BasePopupDialog> lockedDialog;

private:
    void Place(engine::Transform* parent);
    void OpenDialog(const std::string& titleKey, const std::string& messageKey);

    std::vector<ShopStat*> shopStats;
};
