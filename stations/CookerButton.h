#pragma once
#include "engine/TypeInfo.h"
#include "stations/CookingItem.h"
#include "stations/ItemButtonWithResult.h"

// A place where the hero puts something to cook: the end of the work hands the cooking item to the
// self-cooking item of its product and uses up one place; the place comes back when the cooked product is
// taken into the inventory or when anything spoils. The stock counts the free places: up to maxQuantity
// with stock, else 1 while free and 0 while used. A cooker with no free place hides itself.
class CookerButton : public ItemButtonWithResult {
public:
    ENGINE_TYPE(CookerButton, ItemButtonWithResult)
    void Describe(engine::FieldVisitor& visitor) override;
    void OnEnabled() override;

    ServiceResult* result() override { return &cookingItem; }
    // A free place, whatever the hero's busy flag.
    bool IsAvailable() override;
    bool CanHeroWorkOnButton(Hero* hero) override;
    // The click events, then cookerClicked; no slot is reserved.
    void OnClicked() override;
    ParamList CreateStateParams() override;
    // Uses up a place (all of it without stock) and hides the button when none is left; no consumeItem.
    void ConsumeItem() override;
    void OnWorkFinished(GameButton* button) override;
    // Hit area and picture together.
    void ShowButton(bool show);
    void SanityCheck() override;

    CookingItem cookingItem;
    bool preparingItem = false;

private:
    void OnHeroStartsWorking(GameButton* button);
    void OnCookingItemLooted(LootObject* loot);
    void OnCookingItemDecayed(LootObject* loot);
    void FreePlace();
};
