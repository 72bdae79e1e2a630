#pragma once
#include "engine/Object.h"
#include "engine/TypeInfo.h"
#include "framework/KTNComponent.h"

namespace engine {
class Canvas;
}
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

    // Fires the trigger "Close" of the balloon's animator when it has one.
    virtual void Close(bool isForced);

    // Makes the balloon's tap target active at the position of its canvas; nothing without one.
    void ActivatePointableAtCanvas();

    // The canvas the balloon lives on; characters move it to their anchor each frame.
    engine::Ref<engine::Canvas> parentCanvas;
    // The balloon's tap target, set in the template.
    engine::Ref<KTN::UIPointable> pointable;
    BalloonZPosition zPosition = BalloonZPosition::onCamera;
};
