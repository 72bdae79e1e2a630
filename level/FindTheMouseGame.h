#pragma once
#include "engine/TypeInfo.h"
#include "framework/KTNComponent.h"

// The hidden mouse of a level that the player may find.
class FindTheMouseGame : public KTN::KTNComponent {
public:
    ENGINE_TYPE(FindTheMouseGame, KTN::KTNComponent)
};
