#pragma once
#include <string>

#include "characters/ICharacterDestination.h"
#include "engine/SceneObject.h"
#include "engine/TypeInfo.h"
#include "framework/KTNComponent.h"

// Every tappable object of a shift that the hero can walk to and work on.
class GameButton : public KTN::KTNComponent, public ICharacterDestination {
public:
    ENGINE_TYPE(GameButton, KTN::KTNComponent)
    // No points of its own yet: a character sent here stays where it stands.
    AnchorPoint* GetNearestCharacterPoint(CharacterBehaviour*) override { return nullptr; }
    std::string name() const override { return GetSceneObject()->GetName(); }
};
