#include "meta/shop/ShopButton.h"

#include "engine/Button.h"
#include "engine/FieldVisitor.h"
#include "meta/shop/Shop.h"
#include "meta/shop/ShopUpgrade.h"
#include "meta/shop/UpgradeInfo.h"

void ShopButton::Describe(engine::FieldVisitor& v) {
    KTNComponent::Describe(v);
    v.Field("upgradeInfo", upgradeInfo);
    v.Field("button", button);
}

void ShopButton::Refresh() {
    engine::Button* pressable = button.Get();
    if (pressable == nullptr) return;
    Shop* shop = Shop::Instance();
    bool affordable = false;
    if (shop && upgradeInfo && !upgradeInfo->IsMaxed() && !upgradeInfo->ShopUpgrades.empty()) {
        const ShopUpgrade* next = upgradeInfo->GetUpgrade();
        affordable = next != nullptr &&
                     (next->diamondPrice > 0 ? Shop::CanBuyForDiamonds(static_cast<float>(next->diamondPrice))
                                             : shop->CanBuyItem(static_cast<float>(next->price)));
    }
    pressable->interactable = affordable;
}
