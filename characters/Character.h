#pragma once
#include <glm/ext/quaternion_float.hpp>
#include <glm/vec3.hpp>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "app/data/AnimationPropsSettings.h"
#include "characters/CustomerOutfit.h"
#include "characters/FacialExpression.h"
#include "characters/PoseMemo.h"
#include "engine/Object.h"
#include "engine/Routine.h"
#include "engine/TypeInfo.h"
#include "framework/KTNComponent.h"
#include "framework/Listener.h"
#include "story/cinematics/CineAnimClipInfo.h"
#include "story/dialogues/BalloonParameters.h"

namespace engine {
class AnimationClip;
class Animator;
class AudioMixerGroup;
class SkinnedMeshRenderer;
class SceneObject;
class SimpleClipPlayer;
class Transform;
}  // namespace engine
namespace KTN {
class SFX;
}
class AnchorPoint;
class AnimationProp;
class Balloon;
class CharacterBodyType;
class CharacterVoicePack;
class CharacterParameters;
class CinematicDialogBehaviour;
class Customer;
class DialogBalloon;
class Product;

// The visual component of every character: the animator, the turning transform, the balloon over the
// head and the per-frame heartbeat that ticks the character's behaviour through `onTick`.
class Character : public KTN::KTNComponent {
public:
    ENGINE_TYPE(Character, KTN::KTNComponent)
    Character();
    void Describe(engine::FieldVisitor& visitor) override;

    // Inside a level: keeps the animator running (or off during a minigame), feeds it, turns toward
    // the look-at target, keeps the balloon canvas on the anchor, then ticks the behaviour.
    void OnFrame() override;
    // Listens to the level and cinematic events, shows the mask where the level asks for it and reads
    // which parameters the animator has.
    void OnEnabled() override;

    // What the frame and late-frame hooks read of every character each frame, kept together so that a crowd
    // of characters costs few cache lines each.
    engine::Ref<engine::Animator> characterAnimator;
    // The transform that turns toward the look-at target.
    engine::Ref<engine::Transform> characterTransform;
    engine::Ref<Balloon> _balloon;
    // The behaviour's Tick; empty when none is bound.
    KTN::Callback<> onTick;
    // Extra animator feeding by other components, each frame.
    std::vector<KTN::Callback<>> onUpdateAnimationParameters;
    // Degrees per second.
    float rotateSpeed = 1600.0f;
    // The point to face.
    glm::vec3 lookAtTarget{0.0f};
    bool hasRun = false;
    bool autoEyeBlinkEnabled = false;
    // Talking mouth.
    bool overrideMouthMovement = false;
    CharacterParameters* characterParameters = nullptr;
    std::shared_ptr<FacialExpression::Settings> currentFacialExpression;

private:
    bool _run = false;
    bool _work = false;
    bool _animateInMinigames = false;
    // A turn toward the look-at target that changed nothing, and what it read: while these hold, the next
    // turn would change nothing either.
    bool _turnSettled = false;
    float _turnStep = 0.0f;
    glm::vec3 _turnTarget{0.0f};
    // The facing of the last look-at direction: standing still toward one point, it is made once.
    glm::vec3 _lookAtDirection{0.0f};
    glm::quat _lookAtFacing{1.0f, 0.0f, 0.0f, 0.0f};
    PoseMemo _turnPose;

public:
    // Animator access, by parameter name or by its hash.
    engine::Animator* GetAnimator() const { return characterAnimator.Get(); }
    void AnimatorSetBool(std::string_view name, bool value);
    void AnimatorSetBool(int id, bool value);
    void AnimatorSetTrigger(std::string_view name);
    void AnimatorSetTrigger(int id);
    void AnimatorSetFloat(std::string_view name, float value);
    void AnimatorSetFloat(int id, float value);
    void AnimatorSetInt(std::string_view name, int value);
    void AnimatorSetInt(int id, int value);
    // Animator speed 0 when freezing, else 1.
    void SetAnimatorSpeed(bool freeze);
    // "run" (when the animator has it) and the extra feeders, while the animator's object is active.
    void UpdateAnimatorParameters();
    // hasRun: whether the animator has a "run" parameter; false without an animator.
    void CheckAvailableAnimatorProperties();

    bool run() const { return _run; }
    void run(bool value) { _run = value; }
    bool work() const { return _work; }
    void work(bool value) { _work = value; }
    bool AnimateInMinigames() const { return _animateInMinigames; }
    void AnimateInMinigames(bool value) { _animateInMinigames = value; }

    CharacterBodyType* BodyType() const { return bodyType; }

    void PlaySFX(KTN::SFX* sfx);

    // Balloons.
    // Closes the current balloon and attaches `value`, with the pop-up sound when it is not none.
    void SetBalloon(Balloon* value);
    void CloseBalloon(bool isForced);
    void DestroyBalloon();
    bool HasBalloon() const { return _balloon.IsAlive(); }
    Balloon* GetBalloon() const { return _balloon.Get(); }
    // The override anchor, else a non-zero BalloonShift, else the default anchor.
    glm::vec3 GetBalloonAnchorPosition() const;
    // Moves the balloon's canvas to the anchor's x and y; z is the anchor's for a balloon over the
    // character and the canvas's own for one on the camera.
    void UpdateBalloonPosition();
    DialogBalloon* CreateDialogBalloon(const BalloonParameters::BalloonPointer& pointer,
                                       const std::string& textValue, const std::string& overrideAnchor,
                                       DialogBalloon* balloonTemplate);
    // The transform of that name in the character's hierarchy becomes the balloon anchor.
    void OverrideBalloonAnchorPosition(const std::string& overrideAnchor);
    void UpdateServiceBalloonProducts(const std::vector<Product*>& products);

    // rotateSpeed, halved while a cinematic plays.
    float GetRotateSpeed() const;
    void OnCinematicSkippedOrFinished();

    // Face (blend shapes and material values of the head), blinking and the talking mouth. Face timing is
    // game time in whole milliseconds.
    // The face step, the blink step and the mouth step, in that order.
    void OnLateFrame() override;
    engine::SkinnedMeshRenderer* GetHeadSkinnedMeshRenderer() const { return headSkinnedMeshRenderer.Get(); }
    // Blends from the face shown to the expression's over the blend duration; nothing without one.
    void BlendInFacialExpression(const FacialExpression* expression);
    void BlendInFacialExpressionSettings(std::shared_ptr<FacialExpression::Settings> settings);
    // Shows the face at once and stops any blend.
    void SetCurrentFacialExpressionSettings(std::shared_ptr<FacialExpression::Settings> settings);
    void SetPreviousFacialExpression();
    // No face any more: the head keeps its last values.
    void ClearCurrentFacialExpression();
    std::shared_ptr<FacialExpression::Settings> GetCurrentFacialExpressionSettings() const {
        return currentFacialExpression;
    }
    std::shared_ptr<FacialExpression::Settings> GenerateFacialExpressionSettingsFromSkinnedMesh() const;
    void SetAutoEyeBlink(bool enabled) { autoEyeBlinkEnabled = enabled; }
    // The mouth talks for `duration` game ms from now.
    void EnableMouthMovement(int duration);
    void StopMouthMovement();
    // Game time in whole milliseconds.
    static int GameMilliseconds();

    // The blend target; none when not blending.
    std::shared_ptr<FacialExpression::Settings> blendingFacialExpressionSettings;
    int facialExpressionBlendStartTime = 0;
    std::shared_ptr<FacialExpression::Settings> previousFacialExpression;
    // Blink weight 0 to 100.
    float eyeBlendShapeWeight = 0.0f;
    engine::Ref<engine::SkinnedMeshRenderer> headSkinnedMeshRenderer;

    // Props carried in a hand during an animation.
    // Sets the animator bool "luggageRun"; attaches the prop at once, or on its own level-time timing when
    // it has a show or release time.
    void AddProp(const AnimationPropsSettings& settings);
    // Takes the prop (the one this character carries, or one from the props manager), takes it from its
    // former carrier and parents it to the hand the settings name.
    void AddPropInternal(const AnimationPropsSettings& settings);
    // The last carried prop of the settings' template leaves the list: given back to the props manager
    // (destroyed) unless the settings keep it in the scene and `remove` is false, else dropped where it
    // is. Clears "luggageRun" whenever the character has a props list.
    void ReleaseProp(const AnimationPropsSettings& settings, const glm::vec3& shiftProp, bool remove);
    // Releases the luggage prop.
    void DropProp(const glm::vec3& shiftProp, bool remove);
    // Carries at least one live prop.
    bool HaveProp() const;

    // Cinematic clips, played through a simple clip player on the animator's object mixed over the
    // animator with its output weight.
    // Stops the running sequence (the player is kept) and the loop on its last clip, then plays `clips`
    // in order with their options and loops on the last one.
    void ChangeCinematicAnimation(const std::vector<const engine::AnimationClip*>& clips,
                                  const std::vector<CineAnimClipInfo>& options);
    // Stops the clip sequence; with `destroy` the clip player goes too (the next sequence makes one).
    void StopCineAnimationRoutine(bool destroy);
    // A skipped dialog moves a running sequence straight to looping its last clip.
    void OnDialogSkipped();
    // The player's output weight, never below 0.001.
    void SetCineAnimationOutputWeight(float newWeight);
    void OverrideCineAnimationOutput();
    // Rewinds the clip when it is nearly out (weight under 0.1); cross-fades to it while fewer than two
    // clips have weight, else cuts to it. Always true.
    bool TryToCrossfadeTo(const std::string& stateName, float duration);

    engine::Ref<engine::SceneObject> characterRenderer;
    // Prop attachment points.
    engine::Ref<engine::Transform> rightHand;
    engine::Ref<engine::Transform> leftHand;
    CharacterBodyType* bodyType = nullptr;
    // Outfits this model can wear.
    std::vector<CustomerOutfit> outfits;
    int moveMouthEndTime = 0;
    // Balloon anchor chosen by name for one dialog.
    engine::Ref<engine::Transform> balloonAnchorOverrideTransform;
    // When not zero, the world position used as the balloon anchor.
    glm::vec3 BalloonShift{0.0f};
    // Shown only in the levels the game parameters list.
    engine::Ref<engine::SceneObject> MaskObject;
    // Default balloon anchor, above the head.
    engine::Ref<engine::Transform> balloonAnchor;
    // The cinematic dialog clip that made the balloon; set by it.
    CinematicDialogBehaviour* _balloonOrigin = nullptr;
    engine::AudioMixerGroup* audioMixerGroup = nullptr;
    CharacterVoicePack* voicePack = nullptr;
    // Where a customer's luggage is brought.
    AnchorPoint* luggageArrivePoint = nullptr;
    // The look-alike companions that follow a group customer (weak: a companion that left counts as none),
    // and their templates.
    std::vector<engine::Ref<Customer>> fakeCustomersList;
    std::vector<Customer*> fakeCustomerTemplates;
    // Props carried now; none until the first prop is taken.
    std::optional<std::vector<engine::Ref<AnimationProp>>> props;
    AnimationPropsSettings LuggageProp;
    // The cinematic clip player, made on demand, and its output (a player has one: its weight mixes it
    // over the animator).
    engine::Ref<engine::SimpleClipPlayer> cineSimpleAnimation;
    engine::Ref<engine::SimpleClipPlayer> cineAnimationOutput;
    engine::RoutineHandle cineAnimationRoutine;
    engine::RoutineHandle cineAnimationLoopOnLastRoutine;
    // The last clip of the current sequence.
    const engine::AnimationClip* lastPauseClip = nullptr;

private:
    void TurnTowardLookAt(engine::Transform* body);
    void TurnStep(engine::Transform* body, float maxStep);
    void OnClearLevel();
    void OnCinematicStarted(bool inGame);
    void OnFreezeScene(bool freeze);
    // Face steps and blink routines.
    void UpdateFacialExpression();
    void UpdateEyeBlink();
    void UpdateMouthMovement();
    void StartEyeBlinkRoutine();
    engine::Routine EyeBlinkScheduling();
    engine::Routine EyeBlink();
    engine::RoutineHandle eyeBlinkRoutine;

    void RemoveFromProps(const AnimationProp* prop);
    engine::Routine UpdatePropVisibility(AnimationPropsSettings settings);
    engine::Routine PlayPauseCinematicAnimations(std::vector<const engine::AnimationClip*> clips,
                                                 std::vector<CineAnimClipInfo> options);
    engine::Routine LoopOnClipRoutine(const engine::AnimationClip* aClip, bool crossfade,
                                      std::optional<CineAnimClipInfo> option);
};
