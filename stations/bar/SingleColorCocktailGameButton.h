#pragma once
#include "engine/Object.h"
#include "engine/TypeInfo.h"
#include "stations/ProductButton.h"

namespace engine {
class SpriteRenderer;
}
namespace KTN {
class SFX;
}
class MinigameRestocker;

// A single-colour bottle: each work pours a cocktail into the first waiting glass. Taps are booked
// against the stock, so taps beyond it are ignored.
class SingleColorCocktailGameButton : public ProductButton {
public:
    ENGINE_TYPE(SingleColorCocktailGameButton, ProductButton)
    void Describe(engine::FieldVisitor& visitor) override;
    void OnClicked() override;
    void OnWorkFinished(GameButton* button) override;

    engine::Ref<engine::SpriteRenderer> bottleSprite;
    MinigameRestocker* minigameRestocker = nullptr;
    KTN::SFX* arriveOnTableSFX = nullptr;
    // The taps booked since the last pour ended, as a negative count.
    int tempQuantitiyValue = 0;
};
