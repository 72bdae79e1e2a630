#pragma once
#include "engine/TypeInfo.h"
#include "framework/KTNComponent.h"

class IngredientButton;
class Product;

// The scene component that owns a set of compound recipes and the ingredient buttons they use.
class CompoundAssembler : public KTN::KTNComponent {
public:
    ENGINE_TYPE(CompoundAssembler, KTN::KTNComponent)

    // Whether the hero may work on the ingredient now; no recipe is set up yet, so never.
    bool HeroWantsToWorkOnIngredient(IngredientButton* /*ingredient*/) { return false; }

    // The product of the compound in progress, from its first finished step; the tray finds the compound's
    // reserved item by it when the compound is cancelled.
    Product* lastItemInteracted = nullptr;
};
