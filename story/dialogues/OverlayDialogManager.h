#pragma once
#include <string>
#include <vector>

#include "characters/FacialExpression.h"
#include "engine/Component.h"
#include "engine/Object.h"
#include "engine/Routine.h"
#include "engine/TypeInfo.h"
#include "story/tracks/CustomTrack.h"

class Character;
class OverlayDialog;
class OverlayDialogPopup;
namespace engine {
class AnimationClip;
class Animator;
class PlayableDirector;
class Transform;
}  // namespace engine

// The root of a character's own scene in an overlay dialogue: it registers with the manager when enabled
// and is moved to the left or right anchor of the view.
class OverlayDialogCharacterScene : public engine::Component {
public:
    ENGINE_TYPE(OverlayDialogCharacterScene, engine::Component)
    void Describe(engine::FieldVisitor& visitor) override;
    // Joins the manager's CurrentCharacters.
    void OnEnabled() override;

    // Looks far toward the camera, then after 0.1 s stands at the x and y of the camera group's left or
    // right overlay anchor, keeping its own z.
    engine::Routine Shift(bool left);
    // Plays the idle clip as the character's cinematic animation.
    void ToIdle();
    void PlayAnimation(const std::string& animationName, float crossFadeTime);

    engine::Ref<::Character> Char;
    engine::Ref<engine::Transform> Transform;
    engine::Ref<engine::Animator> animator;
    engine::Ref<engine::AnimationClip> IdleAnimationClip;
    OverlayCharacterType Character = OverlayCharacterType::Vinna;
    FacialExpression::Settings DefaultFacialExpression;
};

// Summons overlay dialogues: from gameplay (the level paused and frozen until it closes) or from a
// timeline (the director paused until it closes).
class OverlayDialogManager : public engine::Component {
public:
    ENGINE_TYPE(OverlayDialogManager, engine::Component)
    void Describe(engine::FieldVisitor& visitor) override;
    void OnEnabled() override;
    void OnDisabled() override;
    // Development builds: the key H plays dialogTest.
    void OnFrame() override;

    // The enabled manager; none without one.
    static OverlayDialogManager* Instance() { return instance.Get(); }

    // Pauses and freezes the level and plays the dialogue (dialogTest for none) in the popup.
    void SummonDialog(OverlayDialog* overlayDialog);
    // Plays the dialogue on the cinematic canvas; its close resumes the director.
    void SummonDialogFromCine(OverlayDialog* dialog, engine::PlayableDirector* director);

    std::vector<engine::Ref<OverlayDialogCharacterScene>> CurrentCharacters;
    engine::Ref<OverlayDialog> dialogTest;
    engine::Ref<engine::PlayableDirector> currentDirector;

private:
    void PlayInPopup(OverlayDialog* dialog, engine::PlayableDirector* director, bool cine);
    static inline engine::Ref<OverlayDialogManager> instance;
};

// Plays its dialogue in the popup at its first frame, without pausing or freezing the level.
class OverlayDialogStarter : public engine::Component {
public:
    ENGINE_TYPE(OverlayDialogStarter, engine::Component)
    void Describe(engine::FieldVisitor& visitor) override;
    engine::Routine OnFirstFrame() override;

    engine::Ref<OverlayDialog> Dialog;
};

// The tap-to-continue indicator: shown while a line waits for a tap, hidden after it, reset by a skipped
// cinematic. The screen stays awake between a tap and the next line.
class ClickToContinue : public engine::Component {
public:
    ENGINE_TYPE(ClickToContinue, engine::Component)
    engine::Routine OnFirstFrame() override;
    void OnDestroyed() override;

    void OnDialogShown();
    void OnDialogSkipped();
    void OnCinematicSkipped();

private:
    engine::Animator* OwnAnimator() const;
};
