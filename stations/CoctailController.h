#pragma once
#include <vector>

#include "characters/TimedAnimation.h"
#include "engine/TypeInfo.h"
#include "framework/Singleton.h"
#include "stations/CoctailType.h"

class Product;

// The bar's scene singleton: the counter's glass and cocktail slots.
class CoctailController : public KTN::Singleton<CoctailController> {
public:
    using CoctailType = ::CoctailType;

    ENGINE_TYPE(CoctailController, KTN::Singleton<CoctailController>)
    void Describe(engine::FieldVisitor& visitor) override;

    // The products the bar's customers are asking for now, for the whole class: a product asked twice is
    // listed twice.
    static std::vector<Product*>& CurrentAskingProducts();
    // Factors on a cocktail's cooking and ready times (class-wide, set by shop bonuses; 1 at start).
    static float& BarCocktailPreparationTimeMult();
    static float& BarCocktailDecayTimeMult();

    // What a customer plays when it drinks a blue cocktail with the blue-bottle upgrade bought.
    TimedAnimation blueBottleBonusTimedAnimation;
    // Level milliseconds between a discard and the removal of what was discarded (the tray's long press
    // waits it too).
    int CoctailsDestroyDelay = 0;
};
