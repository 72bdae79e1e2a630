/*
 * Gives the Character on the same object a chosen face: enabling finds the character and applies
 * the configured expression.
 */
#include "characters/FacialExpressionOverride.h"

#include "characters/Character.h"
#include "characters/FacialExpression.h"
#include "engine/FieldVisitor.h"
#include "engine/LogCheck.h"

void FacialExpressionOverride::Describe(engine::FieldVisitor& visitor) {
    KTNComponent::Describe(visitor);
    visitor.Field("facialExpression", facialExpression);
}

void FacialExpressionOverride::OnEnabled() {
    character = GetComponent<Character>();
    ENGINE_WARN_IF(!character, "FacialExpressionOverride component cannot find a Character component");
    ChangeExpression(facialExpression);
}

// Does nothing without a character or an expression. The field facialExpression is not changed, so
// enabling again brings the configured face back.
void FacialExpressionOverride::ChangeExpression(FacialExpression* expression) {
    if (Character* target = character.Get(); target && expression)
        target->SetCurrentFacialExpressionSettings(expression->settings);
}
