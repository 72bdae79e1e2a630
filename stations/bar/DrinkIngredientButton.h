#pragma once
#include "engine/TypeInfo.h"
#include "stations/IngredientButton.h"

class MinigameRestocker;

// A drink bottle of the bar's two-colour recipes; tapped empty, it starts its restock minigame.
class DrinkIngredientButton : public IngredientButton {
public:
    ENGINE_TYPE(DrinkIngredientButton, IngredientButton)
    void Describe(engine::FieldVisitor& visitor) override;
    void OnClicked() override;
    // One unit less and the transparency; no event, sound or tint change.
    void ConsumeItem() override;

    MinigameRestocker* minigameRestocker = nullptr;
};
