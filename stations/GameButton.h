#pragma once
#include "characters/ICharacterDestination.h"
#include "engine/TypeInfo.h"
#include "framework/KTNComponent.h"

// Every tappable object of a shift that the hero can walk to and work on.
class GameButton : public KTN::KTNComponent, public ICharacterDestination {
public:
    ENGINE_TYPE(GameButton, KTN::KTNComponent)
};
