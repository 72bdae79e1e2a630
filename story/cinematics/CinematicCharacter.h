#pragma once
#include <vector>

#include "characters/CharacterBehaviour.h"
#include "engine/Object.h"
#include "engine/TypeInfo.h"

class FacialExpression;
class SimpleInstancedMaterialControl;

// A story character of a cinematic: it only walks to points (a cinematic move-to state), at a speed the
// timeline may set, with a face blended between two expressions by an attention value, and a highlight
// while the pointer is over it.
class CinematicCharacter : public CharacterBehaviour {
public:
    ENGINE_TYPE(CinematicCharacter, CharacterBehaviour)
    void Describe(engine::FieldVisitor& visitor) override;

    void Tick() override;
    float Speed() override { return cineSpeed > 0.0f ? cineSpeed : CharacterBehaviour::Speed(); }
    void OnActionFinished() override {}
    void OnEnabled() override;
    // A speed above 0 becomes the cinematic speed (kept for later walks); then a walk to the world point.
    void CinematicMoveTo(glm::vec3 position, float speed) override;
    virtual void StopHighlightBlink();

    void SetAttention(float value) { currentAttention = value; }
    void SetFacialExpressionFrom(FacialExpression* expression) { facialExpressionFrom = expression; }
    void SetFacialExpressionTo(FacialExpression* expression) { facialExpressionTo = expression; }
    void SetFromPercent(float value) { fromPercent = value; }
    void SetToPercent(float value) { toPercent = value; }
    void StopLerpBetweenFromToExpressions();
    void OnPointerEnter();
    void OnPointerExit();
    void HighlightBlink();
    // The blend's t: attention from toPercent (0, the To face) to fromPercent (1, the From face), clamped.
    float BlendFactor() const;

    std::vector<SimpleInstancedMaterialControl*> materialControlers;
    engine::Ref<FacialExpression> facialExpressionFrom;
    engine::Ref<FacialExpression> facialExpressionTo;
    float fromPercent = 1.0f;
    float toPercent = 0.0f;
    float currentAttention = 0.0f;
    float cineSpeed = -1.0f;
};
