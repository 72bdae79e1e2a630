/*
 * Drives one mole through showing, hiding and being caught, using two flags and two routines. Show
 * starts the self-hide wait; its end or a tap cancels that wait, tells the challenge and starts
 * the wait that finally marks the mole hidden. Each change of state stops the routines that could
 * still act on the earlier one, except in FastHide.
 */
#include "minigames/WhackAMole/Mole.h"

#include "app/data/GameParameters.h"
#include "app/ui/Pointable.h"
#include "engine/Animator.h"
#include "engine/FieldVisitor.h"
#include "engine/MethodBinding.h"
#include "framework/EventHolder.h"
#include "framework/GameEventSystem.h"
#include "level/clock/WaitForLevelTime.h"
#include "minigames/WhackAMole/MoleChallenge.h"
#include "minigames/core/MinigameFinish.h"

namespace {
// The four trigger ids, computed once.
struct MoleTriggers {
    int show = engine::Animator::StringToHash("Show");
    int hide = engine::Animator::StringToHash("Hide");
    int found = engine::Animator::StringToHash("Found");
    int fastHide = engine::Animator::StringToHash("FastHide");
};
const MoleTriggers& Triggers() {
    // Built on the first call, then shared by all moles.
    static const MoleTriggers triggers;
    return triggers;
}
}  // namespace

void Mole::Describe(engine::FieldVisitor& visitor) {
    KTNComponent::Describe(visitor);
    visitor.Field("myAnimator", myAnimator);
    visitor.Field("myPointable", myPointable);
}

void Mole::Reflect(engine::Reflection<Mole>& r) {
    r.Add(engine::Method("Onclicked", &Mole::Onclicked, {}));
}

void Mole::Show() {
    clicked = false;
    hidden = false;
    if (engine::Animator* animator = myAnimator.Get()) animator->SetTrigger(Triggers().show);
    MinigameFinish::PlaySound(&GameParameters::mousePopsSFX);
    // A wait left from an earlier appearance would otherwise hide the mole too soon.
    StopRoutine(selfHideRoutine);
    selfHideRoutine = StartRoutine(SelfHide());
    // A pending end-of-animation wait would set hidden while the mole is up.
    StopRoutine(endOfAnimationRoutine);
}

engine::Routine Mole::SelfHide() {
    co_await KTN::WaitForDurationInLevel(parentChallenge ? parentChallenge->DelayBeforeMoleHide() : 3000);
    // The handle is cleared first because Hide stops whatever it refers to, and that would be this
    // very routine.
    selfHideRoutine = {};
    Hide();
}

void Mole::Hide() {
    // Blocks taps during the hiding animation, since Onclicked returns early when this is set.
    clicked = true;
    StopRoutine(selfHideRoutine);
    if (engine::Animator* animator = myAnimator.Get()) animator->SetTrigger(Triggers().hide);
    if (parentChallenge != nullptr) parentChallenge->OnMoleStartsHiding(this);
    RestartEndOfAnimation();
}

void Mole::Onclicked() {
    if (clicked) return;
    // Set at once, so a second tap cannot raise moleFound again for the same appearance.
    clicked = true;
    StopRoutine(selfHideRoutine);
    if (engine::Animator* animator = myAnimator.Get()) animator->SetTrigger(Triggers().found);
    if (parentChallenge != nullptr) parentChallenge->OnMoleStartsHiding(this);
    RestartEndOfAnimation();
    MinigameFinish::PlaySound(&GameParameters::mouseCatchedSFX);
    KTN::GameEventSystem::Events().moleFound.Invoke(GetTransform());
}

void Mole::FastHide() {
    clicked = true;
    hidden = true;
    if (engine::Animator* animator = myAnimator.Get()) animator->SetTrigger(Triggers().fastHide);
}

void Mole::RestartEndOfAnimation() {
    StopRoutine(endOfAnimationRoutine);
    endOfAnimationRoutine = StartRoutine(EndOfAnimation());
}

engine::Routine Mole::EndOfAnimation() {
    const engine::Animator* animator = myAnimator.Get();
    // Without an animator the wait is zero seconds long.
    const float length = animator ? animator->GetCurrentAnimatorStateInfo(0).length : 0.0f;
    co_await engine::WaitForSeconds{length};
    hidden = true;
}
