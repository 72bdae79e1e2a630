#pragma once

// The decoration a bar button puts on a cocktail.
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
