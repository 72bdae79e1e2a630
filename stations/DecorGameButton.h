#pragma once
#include <vector>

#include "engine/TypeInfo.h"
#include "stations/DecoButtonType.h"
#include "stations/ProductButton.h"

namespace engine {
class Sprite;
}
namespace KTN {
class SFX;
}
class Product;

// A bar button that puts a decoration on a cocktail the hero carries (or one still on the counter),
// turning it into its decorated product. Two buttons of a group alternate on the cocktails that carry two
// decorations.
class DecorGameButton : public ProductButton {
public:
    using DecoButtonType = ::DecoButtonType;

    ENGINE_TYPE(DecorGameButton, ProductButton)
    void Describe(engine::FieldVisitor& visitor) override;
    void OnClicked() override;
    bool CanHeroWorkOnButton(Hero* hero) override;
    void OnWorkFinished(GameButton* button) override;

    // Whether a bar customer asks for one of the products; collects what may be decorated now.
    bool ContainsProduct(const std::vector<Product*>& products);
    void TryToDecoMixingCocktail();
    void MistakeCall();
    void Consume();
    void SetAllButtonsToA(bool value);

    bool decoOnce = false;
    engine::Sprite* flyingDecoSprite = nullptr;
    std::vector<Product*> acceptableProductsList;
    std::vector<Product*> resultProductsList;
    DecoButtonType decoType = DecoButtonType::Lime;
    KTN::SFX* arriveOnTableSFX = nullptr;
    std::vector<Product*> lookingForTheseProducts;
    std::vector<DecorGameButton*> buttons;

private:
    // The two product lists are parallel; an error line and false when they are not.
    bool ListsMatch() const;
};
