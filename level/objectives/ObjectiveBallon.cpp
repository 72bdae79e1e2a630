/*
 * Ties a balloon to one objective, so that a tap on it raises `objectiveClicked` for that
 * objective. `InitWithObjective` has to run before the first tap, since `OnClic` passes on
 * whatever reference is stored.
 */
#include "level/objectives/ObjectiveBallon.h"

#include "app/data/GameParameters.h"
#include "engine/FieldVisitor.h"
#include "engine/MethodBinding.h"
#include "framework/EventHolder.h"
#include "framework/GameEventSystem.h"
#include "framework/SFXSingletonPlayer.h"
#include "level/BaseObjective.h"

void ObjectiveBallon::Describe(engine::FieldVisitor& visitor) {
    TimedBalloon::Describe(visitor);
    visitor.Field("objective", objective);
}

void ObjectiveBallon::Reflect(engine::Reflection<ObjectiveBallon>& r) {
    r.Add(engine::Method("OnClic", &ObjectiveBallon::OnClic));
}

// Returns the balloon itself, so the call can be chained after its creation.
ObjectiveBallon* ObjectiveBallon::InitWithObjective(BaseObjective* theObjective) {
    objective = theObjective;
    return this;
}

void ObjectiveBallon::OnClic() {
    KTN::GameEventSystem::Events().objectiveClicked.Invoke(objective.Get());
}

void ObjectiveBallon::OnEnabled() {
    Balloon::OnEnabled();
    if (const GameParameters* parameters = GameParameters::Instance())
        KTN::SFXSingletonPlayer::StaticPlay(parameters->ObjectiveBalloonAppearSFX, parameters->customerAMG);
}
