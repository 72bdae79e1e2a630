#pragma once
#include "app/ui/Balloon.h"
#include "engine/Object.h"
#include "engine/StateMachineBehaviour.h"
#include "engine/TypeInfo.h"

namespace engine {
class Animator;
class Image;
class Sprite;
}  // namespace engine
class CompoundRecipeStep;

// The balloon over a compound in progress: the compound so far on the left, the step's ingredient on the
// right, and the result of merging them.
class CompoundBalloon : public Balloon {
public:
    ENGINE_TYPE(CompoundBalloon, Balloon)
    void Describe(engine::FieldVisitor& visitor) override;

    // The result picture.
    void ChangeBalloonDisplayedSprite(engine::Sprite* newSprite) override;
    // The first step also hands the balloon to the closing states of its animator and pops; a later one
    // merges ("MergeStep").
    virtual void SetForStep(CompoundRecipeStep* theStep, bool isFirstStep);
    // The last merge ("MergeFinal").
    virtual void SetForFinalStep(CompoundRecipeStep* theStep);
    // The trigger "Close".
    virtual void CloseBalloon();

    engine::Ref<engine::Image> leftImage;
    engine::Ref<engine::Image> rightImage;
    engine::Ref<engine::Image> resultImage;
    engine::Ref<engine::Animator> compoundAnimator;
    // The compound's picture after the last shown step.
    engine::Sprite* currentStepSprite = nullptr;

private:
    void ShowStepParts(CompoundRecipeStep* theStep);
};

// On the state of a compound balloon's animator that ends the merge: closes the balloon once, when the
// state has played nine tenths of its length.
class CompoundFinishedState : public engine::StateMachineBehaviour {
public:
    ENGINE_TYPE(CompoundFinishedState, engine::StateMachineBehaviour)
    void OnPhaseUpdate(engine::Animator& animator, const engine::AnimatorStateInfo& state,
                       int layer) override;

    engine::Ref<CompoundBalloon> parentBalloon;
    bool hasClosed = false;
};
