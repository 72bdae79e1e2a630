/*
 * Drives a character in a cinematic: its walks, its facial expression and its highlight. Enabling
 * builds a state machine, CinematicMoveTo asks that machine for a walk, and Tick advances it. Tick
 * also blends two expressions by the current attention, for as long as both are set. The highlight
 * methods act on the material controls independently of the machine.
 */
#include "story/cinematics/CinematicCharacter.h"

#include <algorithm>

#include "app/data/GameParameters.h"
#include "app/effects/SimpleInstancedMaterialControl.h"
#include "characters/Character.h"
#include "characters/FacialExpression.h"
#include "characters/IdleState.h"
#include "characters/NavmeshPoint.h"
#include "engine/FieldVisitor.h"
#include "engine/Time.h"
#include "level/LevelScheduler.h"
#include "story/cinematics/CineMoveToState.h"

void CinematicCharacter::Describe(engine::FieldVisitor& v) {
    CharacterBehaviour::Describe(v);
    v.Field("materialControlers", materialControlers);
    v.Field("facialExpressionFrom", facialExpressionFrom);
    v.Field("facialExpressionTo", facialExpressionTo);
    v.Field("fromPercent", fromPercent);
    v.Field("toPercent", toPercent);
    v.Field("currentAttention", currentAttention);
    v.Field("cineSpeed", cineSpeed);
}

void CinematicCharacter::OnEnabled() {
    CharacterBehaviour::OnEnabled();
    // Idle until the first walk, which selects the cinematic move-to state.
    _machine = std::make_unique<Machine>(this, std::make_shared<IdleState>());
    // CineMoveToParam selects its state by this type, so the state is registered before any walk
    // can be requested.
    _machine->addState(std::make_shared<CineMoveToState>());
    ClearStateQueue();
    if (LevelScheduler::skipIntro()) SetLookAtCamera();
}

// Weight of the "from" expression: 1 at fromPercent, 0 at toPercent, clamped beyond them. With
// from 20, to 80 and attention 35 it is (35 - 80) / (20 - 80) = 0.75. Equal bounds give 0, which
// avoids dividing by zero and selects "to".
float CinematicCharacter::BlendFactor() const {
    if (fromPercent == toPercent) return 0.0f;
    return std::clamp((currentAttention - toPercent) / (fromPercent - toPercent), 0.0f, 1.0f);
}

void CinematicCharacter::Tick() {
    if (_machine) _machine->update(engine::Time::DeltaTime());
    // Checked after the machine's update, so a character without expressions still walks.
    if (!facialExpressionFrom || !facialExpressionTo) return;
    const FacialExpression::Settings* to = facialExpressionTo->settings.get();
    const FacialExpression::Settings* from = facialExpressionFrom->settings.get();
    Character* character = GetCharacter();
    if (!to || !from || !character) return;
    // "to" is passed first because a factor of 0 stands for it and 1 for "from".
    character->SetCurrentFacialExpressionSettings(
        FacialExpression::Settings::Lerp(*to, *from, BlendFactor()));
}

void CinematicCharacter::CinematicMoveTo(glm::vec3 position, float newSpeed) {
    // Zero or a negative speed keeps the one set before; a new speed is stored even when there is
    // no machine to take the walk.
    if (newSpeed > 0.0f) cineSpeed = newSpeed;
    if (_machine)
        _machine->changeState(
            std::make_shared<CineMoveToParam>(position, NavmeshPoint::SpaceParam::WorldSpace));
}

// With either pointer null, Tick returns before it writes the character's expression.
void CinematicCharacter::StopLerpBetweenFromToExpressions() {
    facialExpressionFrom = nullptr;
    facialExpressionTo = nullptr;
}

void CinematicCharacter::OnPointerEnter() {
    const GameParameters* parameters = GameParameters::Instance();
    if (!parameters) return;
    // Entries in the list may be null and are skipped, here and in the other highlight methods.
    for (SimpleInstancedMaterialControl* control : materialControlers)
        if (control)
            control->FadeInEmission(parameters->materialHighlightEmission,
                                    parameters->materialHighlightFadeSpeed);
}

void CinematicCharacter::OnPointerExit() {
    const GameParameters* parameters = GameParameters::Instance();
    if (!parameters) return;
    for (SimpleInstancedMaterialControl* control : materialControlers)
        if (control)
            control->FadeOutEmission(parameters->materialHighlightEmission,
                                     parameters->materialHighlightFadeSpeed);
}

void CinematicCharacter::HighlightBlink() {
    for (SimpleInstancedMaterialControl* control : materialControlers)
        if (control) control->HighlightBlink();
}

void CinematicCharacter::StopHighlightBlink() {
    for (SimpleInstancedMaterialControl* control : materialControlers)
        if (control) control->StopHighlightBlink();
}
