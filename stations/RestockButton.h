#pragma once
#include "engine/Color.h"
#include "engine/TypeInfo.h"
#include "stations/ItemButtonWithResult.h"
#include "stations/Restock.h"

// An item button that refills other item buttons; it has no stock of its own.
class RestockButton : public ItemButtonWithResult {
public:
    ENGINE_TYPE(RestockButton, ItemButtonWithResult)
    void Describe(engine::FieldVisitor& visitor) override;

    ServiceResult* result() override { return &restock; }
    void OnEnabled() override;
    void OnClicked() override;
    // The hero's restock work, with a copy of the work animation.
    ParamList CreateStateParams() override;
    bool CanHeroWorkOnButton(Hero* hero) override;
    // Sets the quantity and executes the restock.
    void DeliveryRestock(int value);
    void SanityCheck() override;

    engine::Color movingSpriteColor = engine::Color::white;
    // Milliseconds.
    int movingSpriteTransitionDuration = 500;
    Restock restock;
    bool BlockHeroRestockStateCall = false;
};
