#include "characters/FacialExpressionOverride.h"

#include "characters/Character.h"
#include "characters/FacialExpression.h"
#include "engine/FieldVisitor.h"
#include "engine/Log.h"

void FacialExpressionOverride::Describe(engine::FieldVisitor& visitor) {
    KTNComponent::Describe(visitor);
    visitor.Field("facialExpression", facialExpression);
}

void FacialExpressionOverride::OnEnabled() {
    character = GetComponent<Character>();
    if (!character) {
        engine::Debug::LogWarning("FacialExpressionOverride component cannot find a Character component");
        return;
    }
    ChangeExpression(facialExpression);
}

void FacialExpressionOverride::ChangeExpression(FacialExpression* expression) {
    if (Character* target = character.Get(); target && expression)
        target->SetCurrentFacialExpressionSettings(expression->settings);
}
