#pragma once
#include "engine/Object.h"
#include "engine/TypeInfo.h"
#include "framework/KTNComponent.h"

namespace engine {
class Button;
}
class UpgradeInfo;

// An in-level price tag of a shop item. Holds for now what the shop drives: its item and a button that
// can be pressed while the item's next level is affordable; the tag's own look and buying come with its
// own subsystem.
class ShopButton : public KTN::KTNComponent {
public:
    ENGINE_TYPE(ShopButton, KTN::KTNComponent)
    void Describe(engine::FieldVisitor& visitor) override;

    // The button is interactable while the item's next level is affordable (gold or diamonds); a maxed item
    // or one without levels is not.
    void Refresh();

    UpgradeInfo* upgradeInfo = nullptr;
    engine::Ref<engine::Button> button;
};
