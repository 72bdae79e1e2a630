#pragma once
#include "engine/Component.h"
#include "engine/PointerEvents.h"
#include "engine/TypeInfo.h"

namespace engine {
class Animator;
class AudioMixerGroup;
class Button;
}  // namespace engine
namespace KTN {
class SFX;
}

// Pressed, normal and locked feedback of an interface button: animator triggers and click sounds. A
// non-interactable button plays "Locked" and its locked sound (the game's common one when it has none).
// Without a button it behaves as interactable.
class GenericButton : public engine::Component,
                      public engine::IPointerDownHandler,
                      public engine::IPointerUpHandler {
public:
    ENGINE_TYPE(GenericButton, engine::Component)
    void Describe(engine::FieldVisitor& visitor) override;

    engine::Routine OnFirstFrame() override;
    void OnPointerDown(engine::PointerEventData& data) override;
    void OnPointerUp(engine::PointerEventData& data) override;
    virtual KTN::SFX* GetSFX() { return overrideGenericSFX; }
    virtual engine::AudioMixerGroup* GetAMG() { return overrideAMG; }

    engine::Animator* myAnimator = nullptr;
    bool playSound = true;
    KTN::SFX* overrideGenericSFX = nullptr;
    KTN::SFX* lockedSfx = nullptr;
    engine::AudioMixerGroup* overrideAMG = nullptr;
    engine::Button* button = nullptr;
    int pressedID;
    int normalID;
    int lockedID;

    GenericButton();

private:
    bool Interactable() const;
};

// The game's buttons: its generic click sound unless overridden, always on the world-map mixer group.
class MorvaneGenericButton : public GenericButton {
public:
    ENGINE_TYPE(MorvaneGenericButton, GenericButton)
    KTN::SFX* GetSFX() override;
    engine::AudioMixerGroup* GetAMG() override;
};
