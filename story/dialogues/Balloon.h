#pragma once
#include "engine/Object.h"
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

// The base of every balloon, living on its own world canvas.
class Balloon : public KTN::KTNComponent {
public:
    ENGINE_TYPE(Balloon, KTN::KTNComponent)
    void Describe(engine::FieldVisitor& visitor) override;

    // Shows a sprite in the balloon; the base shows none.
    virtual void ChangeBalloonDisplayedSprite(engine::Sprite* newSprite);
    // Fires the trigger "Close" of the balloon's animator when it has one.
    virtual void Close(bool isForced);
    // The balloon has opened; nothing in the base.
    virtual void OnOpened() {}

    // The animator on the balloon's own object, none without.
    engine::Animator* BalloonAnimator() const;

    // Makes the balloon's tap target active at the position of its canvas; nothing without one.
    void ActivatePointableAtCanvas();

    // The canvas the balloon lives on; characters move it to their anchor each frame.
    engine::Ref<engine::Canvas> parentCanvas;
    // The balloon's tap target, set in the template.
    engine::Ref<KTN::UIPointable> pointable;
    BalloonZPosition zPosition = BalloonZPosition::onCamera;
    // The balloon opens with the trigger "OpenWobble" rather than "Open".
    bool wobbles = false;
};
