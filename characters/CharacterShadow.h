#pragma once
#include "engine/Component.h"
#include "engine/Object.h"
#include "engine/TypeInfo.h"

namespace engine {
class Transform;
}

// Keeps a shadow under the character's pelvis, at the character's height and depth.
class CharacterShadow : public engine::Component {
public:
    ENGINE_TYPE(CharacterShadow, engine::Component)
    void Describe(engine::FieldVisitor& visitor) override;
    void OnLateFrame() override;

    engine::Ref<engine::Transform> character;
    engine::Ref<engine::Transform> pelvis;
};
