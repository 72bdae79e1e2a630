#pragma once
#include "engine/Asset.h"
#include "engine/TypeInfo.h"

namespace engine {
class AnimatorController;
}

// A kind of body; search minigames match characters by it.
class CharacterBodyType : public engine::Asset {
public:
    ENGINE_TYPE(CharacterBodyType, engine::Asset)
    void Describe(engine::FieldVisitor& visitor) override;

    engine::AnimatorController* animationController = nullptr;
};
