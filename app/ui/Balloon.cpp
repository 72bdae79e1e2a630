/*
 * Lets the animator drive the balloon's life: Init fires an opening trigger, Close only fires
 * another, and the objects are destroyed when the animator leaves a state carrying
 * BalloonDestroyedState.
 */
#include "app/ui/Balloon.h"

#include "app/ui/Pointable.h"
#include "engine/Animator.h"
#include "engine/Canvas.h"
#include "engine/FieldVisitor.h"
#include "engine/Log.h"
#include "engine/MethodBinding.h"
#include "engine/SceneObject.h"
#include "engine/Transform.h"

void Balloon::Describe(engine::FieldVisitor& visitor) {
    KTNComponent::Describe(visitor);
    visitor.Field("parentCanvas", parentCanvas);
    visitor.Field("pointable", pointable);
    visitor.Field("onOpened", onOpened);
    visitor.Field("zPosition", zPosition);
    visitor.Field("wobbles", wobbles);
}

void Balloon::Reflect(engine::Reflection<Balloon>& reflection) {
    reflection.Add(engine::Method("OnOpened", &Balloon::OnOpened));
}

// The lookup is cached and repeated only while the cached reference is empty.
engine::Animator* Balloon::BalloonAnimator() const {
    if (!balloonAnimator) balloonAnimator = GetComponent<engine::Animator>();
    return balloonAnimator.Get();
}

engine::Routine Balloon::Init() {
    if (engine::Animator* animator = BalloonAnimator()) {
        // Linked before the opening trigger, so that the state can find this balloon when it
        // exits.
        for (BalloonDestroyedState* state : animator->GetBehaviours<BalloonDestroyedState>())
            state->parentBalloon = this;
        animator->SetTrigger(wobbles ? "OpenWobble" : "Open");
    }
    co_await KTNComponent::Init();
}

void Balloon::ChangeBalloonDisplayedSprite(engine::Sprite* /*newSprite*/) {}

void Balloon::OnOpened() {
    // A plain line: the executable counts error lines as failures, and an opening is no failure.
    engine::Debug::Log("OnOpened " + GetSceneObject()->GetName());
    onOpened.Invoke();
    // Listeners hear one opening only; a later one needs them added again.
    onOpened.RemoveAllListeners();
}

// The canvas has its own scene object, so it is destroyed separately when there is one.
void Balloon::DestroyBalloonAndCanvas() {
    engine::Destroy(GetSceneObject());
    if (engine::Canvas* canvas = parentCanvas.Get()) engine::Destroy(canvas->GetSceneObject());
}

void Balloon::ActivatePointableAtCanvas() {
    KTN::UIPointable* target = pointable.Get();
    engine::Canvas* canvas = parentCanvas.Get();
    if (target == nullptr || canvas == nullptr) return;
    const glm::vec3 position = canvas->GetTransform()->GetPosition();
    // Only x and y of the canvas position are passed on; z is dropped.
    target->ActivateUIPointable(glm::vec2(position), true);
}

// Nothing is destroyed here, so without an animator the call has no effect.
void Balloon::Close(bool /*isForced*/) {
    if (engine::Animator* animator = BalloonAnimator()) animator->SetTrigger("Close");
}

void BalloonDestroyedState::OnPhaseExit(engine::Animator& animator, const engine::AnimatorStateInfo& state,
                                        int layer) {
    // With no live balloon linked, the animator's own object is destroyed instead, so it does not
    // stay behind.
    if (Balloon* balloon = parentBalloon.Get())
        balloon->DestroyBalloonAndCanvas();
    else
        engine::Destroy(animator.GetSceneObject());
    StateMachineBehaviour::OnPhaseExit(animator, state, layer);
}
