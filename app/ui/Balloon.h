#pragma once
#include "engine/Listeners.h"
#include "engine/Object.h"
#include "engine/StateMachineBehaviour.h"
#include "engine/TypeDescription.h"
#include "engine/TypeInfo.h"
#include "framework/KTNComponent.h"

namespace engine {
class Animator;
class Canvas;
class Sprite;
}  // namespace engine
namespace KTN {
class UIPointable;
}

// Where a balloon's canvas takes its depth from when it follows a character.
enum class BalloonZPosition { overCharacter, onCamera };

// The base of every balloon, living on its own world canvas. It opens on its first frame ("Open", or
// "OpenWobble"), closes with "Close", and is destroyed with its canvas when its animator leaves the state
// that carries a BalloonDestroyedState.
class Balloon : public KTN::KTNComponent {
public:
    ENGINE_TYPE(Balloon, KTN::KTNComponent)
    void Describe(engine::FieldVisitor& visitor) override;
    static void Reflect(engine::Reflection<Balloon>& reflection);

    // Binds the animator's destroyed states to this balloon and fires the open trigger.
    engine::Routine Init() override;

    // Shows a sprite in the balloon; the base shows none.
    virtual void ChangeBalloonDisplayedSprite(engine::Sprite* newSprite);
    // Fires the trigger "Close" of the balloon's animator when it has one.
    virtual void Close(bool isForced);
    // The balloon has opened (its open animation calls it): runs the onOpened listeners once.
    virtual void OnOpened();
    // Destroys the balloon's object and, when it made one, its canvas.
    void DestroyBalloonAndCanvas();

    // The animator on the balloon's own object, looked up once; none without, or once the object is gone.
    engine::Animator* BalloonAnimator() const;

    // Makes the balloon's tap target active at the position of its canvas; nothing without one.
    void ActivatePointableAtCanvas();

    // The canvas the balloon lives on; characters move it to their anchor each frame.
    engine::Ref<engine::Canvas> parentCanvas;
    // The balloon's tap target, set in the template.
    engine::Ref<KTN::UIPointable> pointable;
    engine::Listeners<> onOpened;
    BalloonZPosition zPosition = BalloonZPosition::onCamera;
    // The balloon opens with the trigger "OpenWobble" rather than "Open".
    bool wobbles = false;

private:
    mutable engine::Ref<engine::Animator> balloonAnimator;
};

// On the closing state of a balloon's animator: leaving the state destroys the balloon with its canvas
// (or, without a balloon, the animator's object).
class BalloonDestroyedState : public engine::StateMachineBehaviour {
public:
    ENGINE_TYPE(BalloonDestroyedState, engine::StateMachineBehaviour)
    void OnPhaseExit(engine::Animator& animator, const engine::AnimatorStateInfo& state, int layer) override;

    engine::Ref<Balloon> parentBalloon;
};
