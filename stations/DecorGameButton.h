#pragma once
#include "engine/TypeInfo.h"
#include "stations/ProductButton.h"

// A bar button that puts a decoration on a cocktail.
class DecorGameButton : public ProductButton {
public:
    enum class DecoButtonType : int {
        Lime = 0,
        Umbrella = 1,
        Cherry = 2,
        Mint = 3,
        Orange = 4,
        Strawberry = 5,
        Pineapple = 6,
        Twist = 7,
    };

    ENGINE_TYPE(DecorGameButton, ProductButton)
};
