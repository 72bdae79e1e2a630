#pragma once
#include <string>

#include "app/ui/PopupBaseWindow.h"
#include "engine/Object.h"
#include "engine/TypeInfo.h"

namespace engine {
class RichText;
}

// A small panel with the player's gold ("PlayerMoney") and available diamonds, shown again when the shop
// closes and when the diamonds change.
class CurrencyCounter : public KTN::PopupBaseWindow {
public:
    ENGINE_TYPE(CurrencyCounter, KTN::PopupBaseWindow)
    void Describe(engine::FieldVisitor& visitor) override;
    void OnEnabled() override;
    void OnDisabled() override;

    void Init();
    void SetGoldText(const std::string& score);
    void SetDiamondsText(int count);

    engine::Ref<engine::RichText> goldCountText;
    engine::Ref<engine::RichText> diamondsCountText;

private:
    void ShowDiamonds();
};
