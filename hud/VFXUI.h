#pragma once
#include <vector>

#include "engine/Object.h"
#include "engine/Routine.h"
#include "engine/StateMachineBehaviour.h"
#include "engine/TypeInfo.h"
#include "framework/KTNComponent.h"

namespace engine {
class Animator;
class Canvas;
class HorizontalLayout;
class Image;
class ParticleSystem;
class RichText;
class SceneObject;
class Sprite;
}  // namespace engine

// Base of the floating texts and centred messages. Each lives on a world canvas made for it and removes
// itself and that canvas together when its animation leaves a state carrying a VFXAnimationState.
class VFXUI : public KTN::KTNComponent {
public:
    ENGINE_TYPE(VFXUI, KTN::KTNComponent)
    void Describe(engine::FieldVisitor& visitor) override;

    // Gives every VFXAnimationState of the animator on this object this effect as its parent.
    engine::Routine Init() override;
    // The shown effects keep a list of themselves (engine/RuntimeRegistry.h) for those who follow them.
    void OnEnabled() override;
    void OnDisabled() override;
    // Destroys this effect's object and the object of its canvas.
    void DestroyVFXAndCanvas();

    engine::Ref<engine::Canvas> parentCanvas;
};

// On the animator state that ends a text effect: leaving it removes the effect and its canvas.
class VFXAnimationState : public engine::StateMachineBehaviour {
public:
    ENGINE_TYPE(VFXAnimationState, engine::StateMachineBehaviour)
    void OnPhaseExit(engine::Animator& animator, const engine::AnimatorStateInfo& state, int layer) override;

    engine::Ref<VFXUI> parentVFX;
};

// A floating text without score; its animation alone decides how long it stays.
class GenericTextFeedbackUI : public VFXUI {
public:
    ENGINE_TYPE(GenericTextFeedbackUI, VFXUI)
    void Describe(engine::FieldVisitor& visitor) override;

    engine::Ref<engine::RichText> text;
};

// A floating text with a score.
class TextWithScoreFeedbackUI : public VFXUI {
public:
    ENGINE_TYPE(TextWithScoreFeedbackUI, VFXUI)
    void Describe(engine::FieldVisitor& visitor) override;

    engine::Ref<engine::RichText> feedbackText;
    engine::Ref<engine::RichText> scoreText;
};

// A centred message with up to three icons that unlock one after another and optional particles. The
// trigger "disappear" fires once `delayBeforeDisappearAnimation` ms of game time after its first frame; a
// tap anywhere removes it at once.
class VFXMessageFeedbackUI : public VFXUI {
public:
    ENGINE_TYPE(VFXMessageFeedbackUI, VFXUI)
    void Describe(engine::FieldVisitor& visitor) override;

    engine::Routine Init() override;
    void OnFrame() override;
    // Shows one icon slot per sprite and starts their unlocks; nothing for none.
    void SetIcons(const std::vector<engine::Sprite*>& sprites);
    void Initialize(const std::vector<engine::Sprite*>& sprites, bool unlockEffect);
    // Switches the particles on at a constant emission of `particleCount` a second.
    void PlayParticles(int particleCount);

    engine::Ref<engine::RichText> messageText;
    engine::Ref<engine::Animator> myAnimator;
    engine::Ref<engine::ParticleSystem> particleSystem;
    engine::Ref<engine::HorizontalLayout> iconsGroup;
    std::vector<engine::Ref<engine::Image>> icons;
    float iconUnlockDelayTime = 0.5f;
    engine::Ref<engine::SceneObject> unlockVFX;
    int delayBeforeDisappearAnimation = 1000;
    int disappearTriggerHash = 0;
    float startTime = 0.0f;
    bool update = false;
    bool useUnlockVFX = false;

private:
    engine::Routine UnlockIcons(int count);
};

// A centred plain message; by itself it fires the trigger "Disappear" after its delay.
class VFXSimpleText : public VFXUI {
public:
    ENGINE_TYPE(VFXSimpleText, VFXUI)
    void Describe(engine::FieldVisitor& visitor) override;

    engine::Routine Init() override;
    void MakeDisappear();
    void SetText(const std::string& value);

    engine::Ref<engine::RichText> messageText;
    engine::Ref<engine::Animator> myAnimator;
    int delayBeforeDisappearAnimation = 250;
    bool autoDisappear = true;
    static int disappearTriggerHash();

private:
    engine::Routine DisappearAfterDelay();
};
