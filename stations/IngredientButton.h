#pragma once
#include "engine/TypeInfo.h"
#include "stations/ItemButton.h"

class CompoundAssembler;

// An item button that adds an ingredient to a compound; locked for 0.3 s of game time after a tap.
class IngredientButton : public ItemButton {
public:
    ENGINE_TYPE(IngredientButton, ItemButton)
    void Describe(engine::FieldVisitor& visitor) override;

    void OnClicked() override;
    ParamList CreateStateParams() override;
    bool CanHeroWorkOnButton(Hero* hero) override;
    void ConsumeItem() override;

    CompoundAssembler* parentAssembler = nullptr;
    bool Locked = false;

private:
    engine::Routine LockRoutine();
};
