/*
 * Draws one in-level price tag from the state of its upgradable object and carries a tap through
 * to the purchase. SetUpgradable must come first, since RefreshButton does nothing without a
 * living object. RefreshButton then reads the next level, places the canvas and compares the price
 * with the shop's gold. A tap hands this tag to the small popup, while Buy passes it on to the
 * shop, which does the actual purchase.
 */
#include "meta/shop/ShopButton.h"

#include "app/data/GameParameters.h"
#include "app/ui/PopupList.h"
#include "app/ui/PopupManager.h"
#include "characters/AnchorReference.h"
#include "characters/PlaneAnchor.h"
#include "engine/Camera.h"
#include "engine/Canvas.h"
#include "engine/FieldVisitor.h"
#include "engine/Graphic.h"
#include "engine/Log.h"
#include "engine/MethodBinding.h"
#include "engine/RectTransform.h"
#include "engine/SceneObject.h"
#include "engine/Sprite.h"
#include "engine/Text.h"
#include "engine/Transform.h"
#include "framework/SFX.h"
#include "framework/SFXSingletonPlayer.h"
#include "meta/shop/BuyUpgradePopup.h"
#include "meta/shop/Shop.h"
#include "stations/IUpgradable.h"
#include "stations/ShopUpgrade.h"

// The upgradable is absent from these fields because it is set at run time through SetUpgradable.
void ShopButton::Describe(engine::FieldVisitor& v) {
    KTNComponent::Describe(v);
    v.Field("myCanvas", myCanvas);
    v.Field("rectTransform", rectTransform);
    v.Field("objectOutline", objectOutline);
    v.Field("textPrice", textPrice);
    v.Field("priceTagImage", priceTagImage);
    v.Field("ableToBuySprite", ableToBuySprite);
    v.Field("unableToBuySprite", unableToBuySprite);
    v.Field("audioMixerGroup", audioMixerGroup);
    v.Field("onClickSFX", onClickSFX);
    v.Field("boughtVFX", boughtVFX);
}

void ShopButton::Reflect(engine::Reflection<ShopButton>& r) {
    r.Add(engine::Method("OnButtonClicked", &ShopButton::OnButtonClicked));
}

IUpgradable* ShopButton::Upgradable() const {
    return upgradableComponent.IsAlive() ? upgradable : nullptr;
}

// A value that is null or no engine component leaves the weak reference empty, so Upgradable()
// then answers none even though the raw pointer is set.
void ShopButton::SetUpgradable(IUpgradable* value) {
    upgradable = value;
    upgradableComponent = dynamic_cast<engine::Component*>(value);
}

void ShopButton::RefreshButton() {
    IUpgradable* object = Upgradable();
    if (object == nullptr) return;
    std::vector<ShopUpgrade>& levels = object->AvailableUpgrades();
    // The count of levels owned is also the index of the next one: with three levels and two
    // owned, levels[2] is shown; with three owned the index is out of range and the tag stays as
    // it was.
    const int next = object->CurrentUpgradeLevel();
    if (next < 0 || next >= static_cast<int>(levels.size())) {
        engine::Debug::LogError("IUpgradable has a null ShopUgrade!");
        return;
    }
    const ShopUpgrade& level = levels[next];
    const glm::vec2 outline = object->ShopOutlinePosition();
    // Depth stays 0 for an object without a plane anchor or with an empty offset anchor. A depth
    // of 2.7 gives sorting order -20, so a smaller z is drawn over a larger one.
    float z = 0.0f;
    if (engine::SceneObject* sceneObject = object->GetSceneObject())
        if (const PlaneAnchor* plane = sceneObject->GetComponent<PlaneAnchor>();
            plane && plane->OffsetAnchor.Count() > 0)
            z = plane->OffsetAnchor.WorldPosition().z;
    if (engine::Canvas* canvas = myCanvas.Get()) {
        canvas->worldCamera = engine::Camera::main();
        canvas->sortingOrder = SortingOrderForDepth(z);
    }
    if (engine::TextGraphic* text = textPrice.Get()) text->text = std::to_string(level.price);
    const Shop* shop = Shop::Instance();
    const int gold = shop ? shop->currentPlayerMoney() : 0;
    // The tag first: the picture is its child and is placed in world space after it.
    GetTransform()->SetPosition({outline.x, outline.y, z});
    if (engine::Image* tag = priceTagImage.Get()) {
        // Gold equal to the price counts as enough: 100 gold against a price of 100 shows the able
        // picture. Without a shop the gold counts as 0.
        tag->sprite = gold < level.price ? unableToBuySprite : ableToBuySprite;
        const glm::vec2 at = object->ShopPriceTagPosition();
        tag->GetTransform()->SetPosition({at.x, at.y, 0.0f});
    }
}

void ShopButton::ShowBuyPopUp() {
    KTN::PopupList* list = KTN::PopupManager::popupList();
    BuyUpgradePopup* popup = list ? KTN::PopupManager::PopWindow(list->buyUpgradePopup) : nullptr;
    if (popup) popup->SetShopButton(this);
}

void ShopButton::Buy() {
    // The effect moves to the tag's parent before the shop gets the tag, so hiding or destroying
    // the tag does not take the effect with it.
    if (engine::SceneObject* vfx = boughtVFX.Get()) {
        vfx->GetTransform()->SetParent(GetTransform()->GetParent());
        vfx->SetActive(true);
    }
    // The steps after this call use no member of the tag, so they do not depend on what the shop
    // did with it.
    if (Shop* shop = Shop::Instance()) shop->BuyUpgradeFromShopButton(this);
    if (GameParameters::HasAsset())
        if (const GameParameters* parameters = GameParameters::Instance())
            KTN::SFXSingletonPlayer::StaticPlay(parameters->shopPurchaseSFX, parameters->scoreAMG);
}
