/*
 * Lists the fields of one shop level for a visitor and localizes its texts on request. The rest is
 * plain data, and the pictures, layouts and bonuses are raw pointers that this class never frees.
 */
#include "stations/ShopUpgrade.h"

#include "app/data/ContentBounds.h"
#include "app/localization/Localization.h"
#include "engine/FieldVisitor.h"
#include "engine/SceneObject.h"
#include "engine/Sprite.h"
#include "stations/Bonus.h"

// A new field must be added here too, or code that works through a visitor will miss it.
void ShopUpgrade::Describe(engine::FieldVisitor& visitor) {
    // Both prices are described with the range 0 to kMaxPrice.
    visitor.Field("price", price, 0, ContentBounds::kMaxPrice);
    visitor.Field("diamondPrice", diamondPrice, 0, ContentBounds::kMaxPrice);
    visitor.Field("allScenes", allScenes);
    visitor.Field("title", title);
    visitor.Field("description", description);
    visitor.Field("popupPreviewBefore", popupPreviewBefore);
    visitor.Field("popupPreviewAfter", popupPreviewAfter);
    visitor.Field("shopPreviewCompositionBefore", shopPreviewCompositionBefore);
    visitor.Field("shopPreviewCompositionAfter", shopPreviewCompositionAfter);
    visitor.Field("inGameSprite", inGameSprite);
    visitor.Field("childrenToActivate", childrenToActivate);
    visitor.Field("childrenToDeactivate", childrenToDeactivate);
    visitor.Field("balloonSprite", balloonSprite);
    visitor.Field("bonuses", bonuses);
}

std::string ShopUpgrade::TitleLocalized() const {
    return KTN::Localization::Localize(title);
}

std::string ShopUpgrade::DescLocalized() const {
    return KTN::Localization::Localize(description);
}
