/*
 * Drives the pictures and triggers of the balloon shown while a compound is being made. The first
 * step fills the images and plays a pop; a later step moves the previous compound picture to the
 * left and triggers a merge, so calls must come in recipe order. currentStepSprite carries that
 * picture from one call to the next. The closing state holds a reference back to the balloon and
 * closes it near the end of its animation.
 */
#include "stations/CompoundBalloon.h"

#include "app/data/GameParameters.h"
#include "engine/Animator.h"
#include "engine/AnimatorStateInfo.h"
#include "engine/FieldVisitor.h"
#include "engine/Graphic.h"
#include "engine/Sprite.h"
#include "engine/TypeRegistry.h"
#include "framework/SFXSingletonPlayer.h"
#include "stations/CompoundRecipe.h"
#include "stations/IngredientButton.h"

namespace {
constexpr float kCloseAt = 0.9f;

void Show(const engine::Ref<engine::Image>& image, engine::Sprite* sprite) {
    if (engine::Image* target = image.Get()) target->sprite = sprite;
}
}  // namespace

void CompoundBalloon::Describe(engine::FieldVisitor& visitor) {
    Balloon::Describe(visitor);
    visitor.Field("leftImage", leftImage);
    visitor.Field("rightImage", rightImage);
    visitor.Field("resultImage", resultImage);
    visitor.Field("compoundAnimator", compoundAnimator);
    visitor.Field("currentStepSprite", currentStepSprite);
}

void CompoundBalloon::ChangeBalloonDisplayedSprite(engine::Sprite* newSprite) {
    Show(resultImage, newSprite);
}

// Callers check the step for null first. A button that no longer exists clears the right image
// instead of leaving the previous ingredient there.
void CompoundBalloon::ShowStepParts(CompoundRecipeStep* theStep) {
    Show(rightImage, engine::IsAlive(theStep->button) ? theStep->button->GetSprite() : nullptr);
}

void CompoundBalloon::SetForStep(CompoundRecipeStep* theStep, bool isFirstStep) {
    if (theStep == nullptr) return;
    if (isFirstStep) {
        Show(leftImage, theStep->balloonSprite);
        // The closing states can reach the balloon only through parentBalloon, so without this
        // loop they would finish without closing it.
        if (engine::Animator* animator = compoundAnimator.Get())
            for (CompoundFinishedState* state : animator->GetBehaviours<CompoundFinishedState>())
                state->parentBalloon = this;
        if (const GameParameters* game = GameParameters::Instance())
            KTN::SFXSingletonPlayer::StaticPlay(game->compoundPopsSFX, game->compoundAMG);
    } else {
        // currentStepSprite still holds the picture of the step before, so this must run before it
        // is overwritten below. With pictures A then B, the second step shows A on the left and B
        // as the result.
        Show(leftImage, currentStepSprite);
        if (engine::Animator* animator = compoundAnimator.Get()) animator->SetTrigger("MergeStep");
    }
    ShowStepParts(theStep);
    currentStepSprite = theStep->balloonSprite;
    Show(resultImage, currentStepSprite);
}

// Leaves currentStepSprite alone, as no further merge starts from this picture.
void CompoundBalloon::SetForFinalStep(CompoundRecipeStep* theStep) {
    if (theStep == nullptr) return;
    Show(leftImage, currentStepSprite);
    ShowStepParts(theStep);
    Show(resultImage, theStep->balloonSprite);
    if (engine::Animator* animator = compoundAnimator.Get()) animator->SetTrigger("MergeFinal");
}

void CompoundBalloon::CloseBalloon() {
    if (engine::Animator* animator = BalloonAnimator()) animator->SetTrigger("Close");
}

void CompoundFinishedState::OnPhaseUpdate(engine::Animator& /*animator*/,
                                          const engine::AnimatorStateInfo& state, int /*layer*/) {
    // Runs on repeated updates, so hasClosed keeps the trigger from being set again: at 0.89
    // nothing happens, at 0.93 the balloon closes, and later updates return here.
    if (hasClosed || state.normalizedTime < kCloseAt) return;
    if (CompoundBalloon* balloon = parentBalloon.Get()) balloon->CloseBalloon();
    hasClosed = true;
}

void RegisterTypesOfCompoundBalloon(engine::TypeRegistry& registry) {
    registry.Register<CompoundBalloon>();
    registry.Register<CompoundFinishedState>();
}
