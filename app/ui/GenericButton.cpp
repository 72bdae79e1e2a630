/*
 * Turns pointer presses into animator triggers and sounds, choosing pressed or locked feedback by
 * whether the engine button is interactable at that moment. The handlers fetch the click sound and
 * mixer group through the virtual GetSFX and GetAMG, so a derived button changes what is heard
 * without repeating the press logic. OnFirstFrame finds the components that the handlers use.
 */
#include "app/ui/GenericButton.h"

#include "app/data/GameParameters.h"
#include "engine/Animator.h"
#include "engine/AudioMixer.h"
#include "engine/Button.h"
#include "engine/FieldVisitor.h"
#include "framework/SFX.h"
#include "framework/SFXSingletonPlayer.h"

GenericButton::GenericButton()
    : pressedID(engine::Animator::StringToHash("Pressed")),
      normalID(engine::Animator::StringToHash("Normal")),
      lockedID(engine::Animator::StringToHash("Locked")) {}

void GenericButton::Describe(engine::FieldVisitor& visitor) {
    Component::Describe(visitor);
    visitor.Field("myAnimator", myAnimator);
    visitor.Field("playSound", playSound);
    visitor.Field("overrideGenericSFX", overrideGenericSFX);
    visitor.Field("lockedSfx", lockedSfx);
    visitor.Field("overrideAMG", overrideAMG);
    visitor.Field("button", button);
}

engine::Routine GenericButton::OnFirstFrame() {
    // An animator that is already set is kept, while `button` is replaced by whatever this object
    // carries, even by none.
    if (!myAnimator) myAnimator = GetComponent<engine::Animator>();
    button = GetComponent<engine::Button>();
    return {};
}

bool GenericButton::Interactable() const {
    return !button || button->IsInteractable();
}

void GenericButton::OnPointerDown(engine::PointerEventData&) {
    if (Interactable()) {
        if (myAnimator) myAnimator->SetTrigger(pressedID);
        if (playSound) KTN::SFXSingletonPlayer::StaticPlay(GetSFX(), GetAMG());
        return;
    }
    if (myAnimator) myAnimator->SetTrigger(lockedID);
    if (!playSound) return;
    // The locked sound does not go through GetSFX, so overriding the click sound leaves it
    // unchanged. With neither an own sound nor game parameters, `sfx` is still null when handed to
    // the player.
    KTN::SFX* sfx = lockedSfx;
    if (!sfx)
        if (const GameParameters* parameters = GameParameters::Instance())
            sfx = parameters->CommonLockedClickSFX;
    KTN::SFXSingletonPlayer::StaticPlay(sfx, GetAMG());
}

void GenericButton::OnPointerUp(engine::PointerEventData&) {
    if (Interactable() && myAnimator) myAnimator->SetTrigger(normalID);
}

KTN::SFX* MorvaneGenericButton::GetSFX() {
    if (overrideGenericSFX) return overrideGenericSFX;
    const GameParameters* parameters = GameParameters::Instance();
    return parameters ? parameters->genericButtonClickedSFX : nullptr;
}

engine::AudioMixerGroup* MorvaneGenericButton::GetAMG() {
    const GameParameters* parameters = GameParameters::Instance();
    return parameters ? parameters->worldMapAMG : nullptr;
}
