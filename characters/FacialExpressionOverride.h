#pragma once
#include "engine/Object.h"
#include "engine/TypeInfo.h"
#include "framework/KTNComponent.h"

class Character;
class FacialExpression;

// Pins a face on a decorative character.
class FacialExpressionOverride : public KTN::KTNComponent {
public:
    ENGINE_TYPE(FacialExpressionOverride, KTN::KTNComponent)
    void Describe(engine::FieldVisitor& visitor) override;

    // Takes the object's character and shows the face at once; a warning without a character.
    void OnEnabled() override;
    void ChangeExpression(FacialExpression* expression);

    FacialExpression* facialExpression = nullptr;
    engine::Ref<Character> character;
};
