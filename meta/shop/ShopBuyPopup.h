#pragma once
#include <vector>

#include "app/ui/PopupBaseWindow.h"
#include "engine/Object.h"
#include "engine/TypeInfo.h"

namespace engine {
class Button;
class Image;
class SceneObject;
class TextGraphic;
}  // namespace engine
namespace KTN {
class BasePopupDialog;
}
class Bonus;
class BuyUpgradeTabbedPopup;
class ShopStat;
class ShopUpgrade;
class UITutorialBalloon;
class UpgradeInfo;

// The purchase confirmation of the tabbed shop: the level's title, description, picture, price and bonus
// values from and to, a preview of the change on the shop's stat bars, and the purchase through the shop.
// A purchase the player cannot afford opens a dialog and buys nothing; back puts the stat bars back unless
// something was bought.
class ShopBuyPopup : public KTN::PopupBaseWindow {
public:
    ENGINE_TYPE(ShopBuyPopup, KTN::PopupBaseWindow)
    void Describe(engine::FieldVisitor& visitor) override;

    // One bonus row.
    struct Bonus {
        void Describe(engine::FieldVisitor& visitor);
        engine::Ref<engine::SceneObject> Go;
        engine::Ref<engine::Image> Icon;
        engine::Ref<engine::TextGraphic> From;
        engine::Ref<engine::TextGraphic> To;
        engine::Ref<engine::TextGraphic> Name;
    };

    void Init(UpgradeInfo* item, BuyUpgradeTabbedPopup* shop, const std::vector<ShopStat*>& stats);
    void SetBonuses();
    void Upgrade();
    void Back();
    using PopupBaseWindow::Close;
    // The window's close, then shopBuyPopupClosed.
    void Close() override;
    void ResetStats();
    void ApplyStats();
    void SetShopStatPreview(ShopStat* stat, const ::Bonus* bonus);

    engine::Ref<engine::SceneObject> commonPanel;
    engine::Ref<engine::SceneObject> maxedPanel;
    engine::Ref<engine::Image> itemImage;
    engine::Ref<engine::TextGraphic> description;
    engine::Ref<engine::TextGraphic> title;
    engine::Ref<engine::TextGraphic> costGold;
    engine::Ref<engine::TextGraphic> costDiamonds;
    engine::Ref<engine::Button> backButton;
    engine::Ref<engine::Button> closeButton;
    engine::Ref<engine::Button> upgradeButton;
    engine::Ref<engine::SceneObject> pricePanel;
    std::vector<Bonus> bonuses;
    engine::Ref<UITutorialBalloon> upgradeBalloon;
    engine::SceneObject* buyParticleVFX = nullptr;
    engine::Ref<engine::SceneObject> diamondPricePanel;
    ShopUpgrade* popupInfo = nullptr;
    UpgradeInfo* upgrade = nullptr;
    engine::Ref<BuyUpgradeTabbedPopup> tabbedPopup;
    bool upgraded = false;
    UpgradeInfo* upgradeInfo = nullptr;
    // The not-enough dialog while it is open.
    engine::Ref<KTN::BasePopupDialog> noMoneyDialog;

private:
    bool TutorialRuns() const;
    std::vector<engine::Ref<ShopStat>> shopStats;
};
