#pragma once
#include "engine/Object.h"
#include "engine/TypeInfo.h"
#include "framework/KTNComponent.h"

namespace engine {
class Canvas;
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

    // The canvas the balloon lives on; characters move it to their anchor each frame.
    engine::Ref<engine::Canvas> parentCanvas;
    BalloonZPosition zPosition = BalloonZPosition::onCamera;
};
