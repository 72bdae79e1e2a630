/*
 * Sends the hero to refill other buttons. Its Restock member is both the result of the work and
 * the test for whether the work makes sense; DeliveryRestock raises the same order directly with a
 * given quantity.
 */
#include "stations/RestockButton.h"

#include <memory>

#include "characters/HeroRestockStateParam.h"
#include "engine/FieldVisitor.h"
#include "engine/Log.h"
#include "engine/TypeRegistry.h"
#include "framework/EventHolder.h"
#include "framework/GameEventSystem.h"

void RestockButton::Describe(engine::FieldVisitor& visitor) {
    ItemButtonWithResult::Describe(visitor);
    visitor.Field("movingSpriteColor", movingSpriteColor);
    visitor.Field("movingSpriteTransitionDuration", movingSpriteTransitionDuration);
    visitor.Field("restock", restock);
    visitor.Field("BlockHeroRestockStateCall", BlockHeroRestockStateCall);
}

void RestockButton::OnEnabled() {
    // No stock: the button never listens to its own restock.
    hasStock = false;
    restock.parentButton = this;
    // Comes last, so the base class already sees a button without stock when it sets itself up.
    ItemButtonWithResult::OnEnabled();
}

void RestockButton::OnClicked() {
    ItemButtonWithResult::OnClicked();
    KTN::GameEventSystem::Events().restockClicked.Invoke(this);
}

// Refuses the hero when no listed button has room, for example when they are all at their maximum.
bool RestockButton::CanHeroWorkOnButton(Hero* /*hero*/) {
    return restock.AnyItemNeedsRestocking();
}

void RestockButton::DeliveryRestock(int value) {
    // The value stays in the restock afterwards, so a later Execute uses it as well until it is
    // set again.
    restock.quantity = value;
    restock.Execute();
}

void RestockButton::SanityCheck() {
    // The restock is part of the button, so there is always one to check for.
    ItemButtonWithResult::SanityCheck();
}

GameButton::ParamList RestockButton::CreateStateParams() {
    return {std::make_shared<HeroRestockStateParam>(this, workAnimation)};
}

void RegisterTypesOfRestockButton(engine::TypeRegistry& registry) {
    registry.Register<RestockButton>();
}
