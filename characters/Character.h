#pragma once
#include <glm/vec3.hpp>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "characters/CustomerOutfit.h"
#include "characters/FacialExpression.h"
#include "engine/Object.h"
#include "engine/TypeInfo.h"
#include "framework/KTNComponent.h"
#include "framework/Listener.h"
#include "story/BalloonParameters.h"

namespace engine {
class Animator;
class AudioMixerGroup;
class SkinnedMeshRenderer;
class SceneObject;
class Transform;
}  // namespace engine
namespace KTN {
class SFX;
}
class AnchorPoint;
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
    DialogBalloon* CreateDialogBalloon(BalloonParameters::BalloonPointer pointer,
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

    int facialExpressionBlendStartTime = 0;
    std::shared_ptr<FacialExpression::Settings> previousFacialExpression;
    std::shared_ptr<FacialExpression::Settings> currentFacialExpression;
    // The blend target; none when not blending.
    std::shared_ptr<FacialExpression::Settings> blendingFacialExpressionSettings;
    // Blink weight 0 to 100.
    float eyeBlendShapeWeight = 0.0f;
    engine::Ref<engine::SkinnedMeshRenderer> headSkinnedMeshRenderer;

    CharacterParameters* characterParameters = nullptr;
    engine::Ref<engine::SceneObject> characterRenderer;
    bool autoEyeBlinkEnabled = false;
    // Prop attachment points.
    engine::Ref<engine::Transform> rightHand;
    engine::Ref<engine::Transform> leftHand;
    // The transform that turns toward the look-at target.
    engine::Ref<engine::Transform> characterTransform;
    // Degrees per second.
    float rotateSpeed = 1600.0f;
    // The point to face.
    glm::vec3 lookAtTarget{0.0f};
    CharacterBodyType* bodyType = nullptr;
    // Outfits this model can wear.
    std::vector<CustomerOutfit> outfits;
    // Talking mouth.
    bool overrideMouthMovement = false;
    int moveMouthEndTime = 0;
    engine::Ref<engine::Animator> characterAnimator;
    // Balloon anchor chosen by name for one dialog.
    engine::Ref<engine::Transform> balloonAnchorOverrideTransform;
    // When not zero, the world position used as the balloon anchor.
    glm::vec3 BalloonShift{0.0f};
    // Shown only in the levels the game parameters list.
    engine::Ref<engine::SceneObject> MaskObject;
    // Default balloon anchor, above the head.
    engine::Ref<engine::Transform> balloonAnchor;
    engine::Ref<Balloon> _balloon;
    // The cinematic dialog clip that made the balloon; set by it.
    CinematicDialogBehaviour* _balloonOrigin = nullptr;
    engine::AudioMixerGroup* audioMixerGroup = nullptr;
    CharacterVoicePack* voicePack = nullptr;
    bool hasRun = false;
    // Where a customer's luggage is brought.
    AnchorPoint* luggageArrivePoint = nullptr;
    // The look-alike companions that follow a group customer, and their templates.
    std::vector<Customer*> fakeCustomersList;
    std::vector<Customer*> fakeCustomerTemplates;
    // Extra animator feeding by other components, each frame.
    std::vector<KTN::Callback<>> onUpdateAnimationParameters;
    // The behaviour's Tick; empty when none is bound.
    KTN::Callback<> onTick;

private:
    void TurnTowardLookAt(engine::Transform* body);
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

    bool _run = false;
    bool _work = false;
    bool _animateInMinigames = false;
};
