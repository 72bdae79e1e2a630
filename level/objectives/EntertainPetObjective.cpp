/*
 * Lets the hero entertain a pet that appears and hides together with the warning balloon. The
 * inherited ringing loop drives the rounds: SetWarningBubble shows or hides balloon and pet, and
 * Work plays the entertaining animation, counts the step and either ends the objective or starts
 * the loop again.
 */
#include "level/objectives/EntertainPetObjective.h"

#include "app/data/ContentBounds.h"
#include "app/data/LevelBalancing.h"
#include "engine/Animator.h"
#include "engine/FieldVisitor.h"
#include "level/clock/CustomInvoke.h"
#include "level/objectives/CountingObjectiveSettings.h"

void EntertainPetObjective::Describe(engine::FieldVisitor& visitor) {
    PhoneObjective::Describe(visitor);
    visitor.Field("defaultAppearancesCount", defaultAppearancesCount, 0, ContentBounds::kMaxRepeats);
    visitor.Field("petAnimator", petAnimator);
    visitor.Field("petEntertainingAnimationStateName", petEntertainingAnimationStateName);
    visitor.Field("petHiddenAnimationStateName", petHiddenAnimationStateName);
    visitor.Field("petAnimationShowTrigger", petAnimationShowTrigger);
    visitor.Field("petAnimationHideTrigger", petAnimationHideTrigger);
}

// The level's own count comes first and the default serves levels without such settings; either
// way the objective takes part.
bool EntertainPetObjective::CountSteps(const LevelBalancing* level) {
    objectiveSettings = LevelObjectiveSettings<ServeObjectiveSettings>(level);
    Steps = objectiveSettings ? objectiveSettings->ServesCount : defaultAppearancesCount;
    return true;
}

void EntertainPetObjective::StartOfShift(LevelComposition* /*composition*/) {
    if (engine::Animator* pet = petAnimator.Get()) pet->Play(petHiddenAnimationStateName);
    KTN::CustomInvoke::StopAllRoutines(this);
    StartRoutine(DelayedStart());
}

void EntertainPetObjective::SetWarningBubble(bool show, int fillTime) {
    // Only showing is refused when idle or done. Hiding still goes through, so a balloon and pet
    // already out can be removed.
    if (show && (idle || AllStepsDone())) return;
    ShowWarningBalloon(show, fillTime);
    SetPet(show);
}

void EntertainPetObjective::SetPet(bool show) {
    // Repeated calls with the same value send no second trigger to the animator.
    if (petShown == show) return;
    petShown = show;
    if (engine::Animator* pet = petAnimator.Get())
        pet->SetTrigger(show ? petAnimationShowTrigger : petAnimationHideTrigger);
}

engine::Routine EntertainPetObjective::Work(CharacterBehaviour* /*worker*/) {
    engine::Ref<EntertainPetObjective> self = this;
    CloseBalloon();
    // Closed to the hero before the wait, so the flag is already down while the animation plays.
    CanHeroWorkOn = false;
    if (engine::Animator* pet = petAnimator.Get()) pet->Play(petEntertainingAnimationStateName);
    // The duration is in milliseconds: 2500 waits 2.5 seconds. The objective may be destroyed
    // meanwhile, hence the test of self.
    co_await engine::WaitForSeconds{static_cast<float>(workAnimation.duration) / 1000.0f};
    if (!self) co_return;
    StartRoutine(FillGauge());
    stopRoutine = false;
    // Counted before AllStepsDone is asked, so the last round ends the objective instead of
    // ringing once more.
    ++CurrentStep;
    SetPet(false);
    if (AllStepsDone()) {
        stopRoutine = true;
        End(true);
        co_return;
    }
    StartRingingLoop(warningBalloonAppearDelay);
}
