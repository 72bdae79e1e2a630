#pragma once
#include "engine/TypeInfo.h"
#include "stations/ItemButtonWithResult.h"
#include "stations/LootObject.h"

// An item button whose product goes into the inventory when the work ends.
class ProductButton : public ItemButtonWithResult {
public:
    ENGINE_TYPE(ProductButton, ItemButtonWithResult)
    void Describe(engine::FieldVisitor& visitor) override;

    ServiceResult* result() override { return &loot; }
    // The click events, then a slot reservation for the loot's product when available.
    void OnClicked() override;
    ParamList CreateStateParams() override;
    bool CanHeroWorkOnButton(Hero* hero) override;
    void OnWorkFinished(GameButton* button) override;
    void SanityCheck() override;

    LootObject loot;
};
