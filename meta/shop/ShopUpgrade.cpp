/*
 * Passes the pictures, child names and bonuses of one upgrade level to a field visitor, each under
 * its member's name.
 */
#include "meta/shop/ShopUpgrade.h"

#include "engine/FieldVisitor.h"
#include "engine/Sprite.h"
#include "meta/shop/Bonus.h"

void ShopUpgrade::Describe(engine::FieldVisitor& visitor) {
    visitor.Field("inGameSprite", inGameSprite);
    visitor.Field("childrenToActivate", childrenToActivate);
    visitor.Field("childrenToDeactivate", childrenToDeactivate);
    visitor.Field("balloonSprite", balloonSprite);
    visitor.Field("bonuses", bonuses);
}
