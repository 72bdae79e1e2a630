#pragma once
#include "engine/TypeInfo.h"
#include "stations/DecoButtonType.h"
#include "stations/ProductButton.h"

// A bar button that puts a decoration on a cocktail.
class DecorGameButton : public ProductButton {
public:
    using DecoButtonType = ::DecoButtonType;

    ENGINE_TYPE(DecorGameButton, ProductButton)
};
