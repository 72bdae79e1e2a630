/*
 * Sends a tap on an empty bottle to its restock minigame, and takes stock without the usual
 * effects.
 */
#include "stations/bar/DrinkIngredientButton.h"

#include "engine/FieldVisitor.h"
#include "engine/TypeRegistry.h"
#include "stations/MinigameRestocker.h"

void DrinkIngredientButton::Describe(engine::FieldVisitor& visitor) {
    IngredientButton::Describe(visitor);
    visitor.Field("minigameRestocker", minigameRestocker);
}

void DrinkIngredientButton::OnClicked() {
    // Without hasStock the quantity is ignored and the tap stays an ordinary ingredient click.
    if (hasStock && CurrentQuantity() <= 0) {
        if (engine::IsAlive(minigameRestocker)) minigameRestocker->StartMinigame();
        return;
    }
    IngredientButton::OnClicked();
}

void DrinkIngredientButton::ConsumeItem() {
    // Stops at zero, so the count never goes negative.
    if (!hasStock || CurrentQuantity() <= 0) return;
    CurrentQuantity(CurrentQuantity() - 1);
    SetProductTransparency();
}

void RegisterTypesOfDrinkIngredientButton(engine::TypeRegistry& registry) {
    registry.Register<DrinkIngredientButton>();
}
