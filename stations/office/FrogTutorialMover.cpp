/*
 * Ties the office frog's tutorial walk to this component being enabled and disabled. Skipping the
 * cinematic resets the frog at once and sets resetTrigger, which changes what the later disable
 * does.
 */
#include "stations/office/FrogTutorialMover.h"

#include "engine/FieldVisitor.h"
#include "engine/TypeRegistry.h"
#include "framework/EventHolder.h"
#include "framework/GameEventSystem.h"
#include "framework/Listener.h"
#include "stations/FroggyOffice.h"

void FrogTutorialMover::Describe(engine::FieldVisitor& visitor) {
    engine::Component::Describe(visitor);
    visitor.Field("froggy", froggy);
}

void FrogTutorialMover::OnEnabled() {
    if (FroggyOffice* frog = froggy.Get()) frog->TutorMoveToPhoto();
    KTN::GameEventSystem::Events().cinematicSkipped.AddListener(
        KTN::Listener::Of(this, &FrogTutorialMover::OnCinematicSkipped), this);
}

void FrogTutorialMover::OnDisabled() {
    KTN::GameEventSystem::UnregisterFromAllEvents(this);
    // After a skip the frog has already been reset, so a walk back now would move it a second
    // time.
    if (resetTrigger) return;
    if (FroggyOffice* frog = froggy.Get()) frog->TutorMoveBack();
}

void FrogTutorialMover::OnCinematicSkipped() {
    resetTrigger = true;
    if (FroggyOffice* frog = froggy.Get()) frog->TutorReset();
}

void RegisterTypesOfFrogTutorialMover(engine::TypeRegistry& registry) {
    registry.Register<FrogTutorialMover>();
}
