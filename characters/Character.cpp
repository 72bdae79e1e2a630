/*
 * Drives a character in the level: each frame it feeds the animator, turns the body toward a
 * target and places the balloon. Level and cinematic events, subscribed to when it is enabled,
 * refresh cached animator facts, freeze the animation or tear down cinematic playback. Props are
 * attached to a hand and released again, at once or through a timed routine. Cinematic clips run
 * through two routines sharing one clip player: a sequence plays every clip but the last, then
 * hands the last to a loop routine, which ends the sequence.
 */
#include "characters/Character.h"

#include <algorithm>
#include <glm/gtc/quaternion.hpp>
#include <glm/gtx/quaternion.hpp>
#include <string>

#include "app/data/CharacterBodyType.h"
#include "app/data/GameParameters.h"
#include "characters/CharacterBehaviour.h"
#include "characters/CharacterParameters.h"
#include "characters/CharacterVoicePack.h"
#include "characters/Customer.h"
#include "characters/PlaneProj.h"
#include "engine/AnimationClip.h"
#include "engine/Animator.h"
#include "engine/Bytes.h"
#include "engine/Canvas.h"
#include "engine/FieldVisitor.h"
#include "engine/LogCheck.h"
#include "engine/MeshRenderer.h"
#include "engine/SceneObject.h"
#include "engine/SimpleClipPlayer.h"
#include "engine/Time.h"
#include "engine/Transform.h"
#include "framework/AnimatorExtensions.h"
#include "framework/EventHolder.h"
#include "framework/GameEventSystem.h"
#include "framework/SFXSingletonPlayer.h"
#include "framework/TransformExtensions.h"
#include "level/clock/LevelHost.h"
#include "level/clock/WaitForLevelTime.h"
#include "stations/Product.h"
#include "stations/ServiceBalloon.h"
#include "story/AnimationProp.h"
#include "story/AnimationsPropsManager.h"
#include "story/cinematics/CineDirectorController.h"
#include "story/cinematics/InGameCinematicSceneLoader.h"
#include "story/dialogues/BalloonManager.h"
#include "story/dialogues/DialogBalloon.h"

namespace {
// Squared horizontal distance under which the look-at target is too close to turn toward.
constexpr float kMinLookAtSqrDistance = 0.01f;
// The least output weight of the cinematic clip player.
constexpr float kMinCineOutputWeight = 0.001f;
// Blend into a clip when no option gives one, seconds.
constexpr float kDefaultClipBlend = 0.3f;
// Longest share of a clip's length that a cross-fade into it may take.
constexpr float kMaxBlendShareOfClip = 0.4f;

// How log lines name the character: as its behaviour does (a customer by its kind and number).
std::string LogNameOf(const Character& character) {
    // Looked up on each call, so a character without a behaviour still gets a name, that of its
    // scene object.
    const CharacterBehaviour* behaviour = character.GetComponent<CharacterBehaviour>();
    return behaviour ? behaviour->LogName() : character.GetSceneObject()->GetName();
}

// A missing clip counts as zero seconds long, which also brings the blends and waits computed from
// it down to zero.
float LengthOf(const engine::AnimationClip* clip) {
    return clip ? clip->length : 0.0f;
}
std::string NameOf(const engine::AnimationClip* clip) {
    return clip ? clip->GetName() : std::string();
}
}  // namespace

Character::Character() = default;

void Character::Describe(engine::FieldVisitor& visitor) {
    // The strings are the names handed to the visitor, and some differ from the members (`run` for
    // `_run`, `AnimateInMinigames` for `_animateInMinigames`), so renaming a member must not
    // change its string.
    KTNComponent::Describe(visitor);
    visitor.Field("characterParameters", characterParameters);
    visitor.Field("characterRenderer", characterRenderer);
    visitor.Field("autoEyeBlinkEnabled", autoEyeBlinkEnabled);
    visitor.Field("rightHand", rightHand);
    visitor.Field("leftHand", leftHand);
    visitor.Field("characterTransform", characterTransform);
    visitor.Field("rotateSpeed", rotateSpeed);
    visitor.Field("lookAtTarget", lookAtTarget);
    visitor.Field("bodyType", bodyType);
    visitor.Field("outfits", outfits);
    visitor.Field("AnimateInMinigames", _animateInMinigames);
    visitor.Field("headSkinnedMeshRenderer", headSkinnedMeshRenderer);
    visitor.Field("characterAnimator", characterAnimator);
    visitor.Field("run", _run);
    visitor.Field("work", _work);
    visitor.Field("MaskObject", MaskObject);
    visitor.Field("balloonAnchor", balloonAnchor);
    visitor.Field("audioMixerGroup", audioMixerGroup);
    visitor.Field("voicePack", voicePack);
    visitor.Field("fakeCustomerTemplates", fakeCustomerTemplates);
    visitor.Field("LuggageProp", LuggageProp);
}

// This and the setters below do nothing when there is no animator, so callers need not check for
// one.
void Character::AnimatorSetBool(std::string_view name, bool value) {
    if (auto* animator = GetAnimator()) animator->SetBool(name, value);
}
void Character::AnimatorSetBool(int id, bool value) {
    if (auto* animator = GetAnimator()) animator->SetBool(id, value);
}
void Character::AnimatorSetTrigger(std::string_view name) {
    if (auto* animator = GetAnimator()) animator->SetTrigger(name);
}
void Character::AnimatorSetTrigger(int id) {
    if (auto* animator = GetAnimator()) animator->SetTrigger(id);
}
void Character::AnimatorSetFloat(std::string_view name, float value) {
    if (auto* animator = GetAnimator()) animator->SetFloat(name, value);
}
void Character::AnimatorSetFloat(int id, float value) {
    if (auto* animator = GetAnimator()) animator->SetFloat(id, value);
}
void Character::AnimatorSetInt(std::string_view name, int value) {
    if (auto* animator = GetAnimator()) animator->SetInteger(name, value);
}
void Character::AnimatorSetInt(int id, int value) {
    if (auto* animator = GetAnimator()) animator->SetInteger(id, value);
}

void Character::SetAnimatorSpeed(bool freeze) {
    // Unfreezing sets the speed to 1, whatever it was before the freeze.
    if (auto* animator = GetAnimator()) animator->speed = freeze ? 0.0f : 1.0f;
}

void Character::UpdateAnimatorParameters() {
    engine::Animator* animator = GetAnimator();
    if (animator == nullptr) return;
    // A listed animator is on an active object: the walk up the hierarchy is for the others.
    if (!animator->IsListed() && !animator->GetSceneObject()->ActiveInHierarchy()) return;
    // Built once on first use and shared by all characters, so the parameter is not constructed
    // again each frame.
    static const engine::Animator::Parameter run("run");
    // `hasRun` is the cached answer of CheckAvailableAnimatorProperties; without it an animator
    // lacking the parameter would be written to each frame.
    if (hasRun) animator->SetBool(run, _run);
    for (const auto& feeder : onUpdateAnimationParameters)
        if (feeder.IsTargetAlive()) feeder();
}

// Must run again whenever the animator's parameters may have changed, which is why enabling and
// the start and end of cinematics all call it.
void Character::CheckAvailableAnimatorProperties() {
    hasRun = KTN::AnimatorExtensions::HasProperty(GetAnimator(), "run");
}

void Character::PlaySFX(KTN::SFX* sfx) {
    KTN::SFXSingletonPlayer::StaticPlay(sfx, audioMixerGroup);
}

void Character::SetBalloon(Balloon* value) {
    // The old balloon is closed before the reference is replaced, since CloseBalloon acts on
    // whatever `_balloon` holds. Passing null therefore just closes the current one, without the
    // pop-up sound.
    CloseBalloon(false);
    _balloon = value;
    if (value == nullptr) return;
    if (const GameParameters* parameters = GameParameters::Instance())
        PlaySFX(parameters->customerBalloonPopUpSFX);
}

void Character::CloseBalloon(bool isForced) {
    // `_balloon` is not cleared here, so it can still refer to the balloon after the call.
    if (Balloon* balloon = _balloon.Get()) balloon->Close(isForced);
}

void Character::DestroyBalloon() {
    if (Balloon* balloon = _balloon.Get()) engine::Destroy(balloon->GetSceneObject());
}

// Picks the first source that applies: the named override, a non-zero BalloonShift, the anchor
// transform, then the character's own position. BalloonShift is returned as the position itself,
// not added to an anchor.
glm::vec3 Character::GetBalloonAnchorPosition() const {
    if (engine::Transform* anchor = balloonAnchorOverrideTransform.Get()) return anchor->GetPosition();
    if (BalloonShift != glm::vec3(0.0f)) return BalloonShift;
    if (engine::Transform* anchor = balloonAnchor.Get()) return anchor->GetPosition();
    return GetTransform()->GetPosition();
}

void Character::UpdateBalloonPosition() {
    Balloon* balloon = _balloon.Get();
    engine::Canvas* canvas = balloon ? balloon->parentCanvas.Get() : nullptr;
    if (canvas == nullptr) return;
    engine::Transform* canvasTransform = canvas->GetTransform();
    const glm::vec3 anchor = GetBalloonAnchorPosition();
    // A balloon placed on the camera keeps the canvas's present depth and follows the anchor only
    // in x and y; the others take the anchor's depth as well.
    const float z =
        balloon->zPosition == BalloonZPosition::onCamera ? canvasTransform->GetPosition().z : anchor.z;
    canvasTransform->SetPosition({anchor.x, anchor.y, z});
}

DialogBalloon* Character::CreateDialogBalloon(const BalloonParameters::BalloonPointer& pointer,
                                              const std::string& textValue, const std::string& overrideAnchor,
                                              DialogBalloon* balloonTemplate) {
    // Cleared first so that an anchor chosen for an earlier dialog does not carry over when this
    // one names none.
    balloonAnchorOverrideTransform = nullptr;
    CloseBalloon(false);
    // Has to come before the balloon is created, because GetBalloonAnchorPosition reads the
    // override found here.
    if (!overrideAnchor.empty()) OverrideBalloonAnchorPosition(overrideAnchor);
    BalloonManager* manager = BalloonManager::Instance();
    ENGINE_FAIL_IF_V(manager == nullptr, nullptr,
                     "No balloon manager to show the dialog of " + LogNameOf(*this));
    DialogBalloon* balloon =
        manager->CreateDialogBalloon(GetBalloonAnchorPosition(), pointer, textValue, balloonTemplate);
    // Stored directly and not through SetBalloon, so this path does not play the customer pop-up
    // sound.
    _balloon = balloon;
    return balloon;
}

void Character::OverrideBalloonAnchorPosition(const std::string& overrideAnchor) {
    // A name that is not found leaves the override null, and GetBalloonAnchorPosition then falls
    // through to its next source.
    balloonAnchorOverrideTransform = KTN::TransformExtensions::FindRecursive(GetTransform(), overrideAnchor);
    if (!balloonAnchorOverrideTransform)
        engine::Debug::LogWarning("Could find override anchor named " + overrideAnchor +
                                  ". Using default balloon anchor instead");
}

void Character::UpdateServiceBalloonProducts(const std::vector<Product*>& products) {
    // The cast gives null both when there is no balloon and when it is of another kind, so one
    // check covers the two cases.
    auto* balloon = dynamic_cast<ServiceBalloon*>(_balloon.Get());
    ENGINE_FAIL_IF(balloon == nullptr, "Can't find service ballon on " + LogNameOf(*this));
    std::vector<engine::Sprite*> sprites;
    sprites.reserve(products.size());
    // A null product keeps its place as a null sprite, so the sprites stay in step with the
    // products by index.
    for (const Product* product : products) sprites.push_back(product ? product->sprite : nullptr);
    balloon->InitWithMultiSprites(sprites);
}

// Halved while a cinematic plays: a speed of 180 turns at 90 degrees per second.
float Character::GetRotateSpeed() const {
    return LevelHost::Installed().RunningShift().cinePlaying ? rotateSpeed * 0.5f : rotateSpeed;
}

void Character::TurnTowardLookAt(engine::Transform* body) {
    // The most the body may turn this frame, in degrees: speed 180 over a frame of 0.02 s allows
    // 3.6.
    const float maxStep = engine::Time::DeltaTime() * GetRotateSpeed();
    // A turn that left the body and the target as they were does so again while what it reads is unchanged:
    // the body's hierarchy, the target and the step.
    if (_turnSettled && _turnStep == maxStep && engine::SameBits(lookAtTarget, _turnTarget) &&
        _turnPose.Holds(body))
        return;
    const glm::quat rotationBefore = body->localRotation;
    // Copied because TurnStep overwrites the target's height. A target at height 1.5 with the body
    // at 0 is changed to 0, so that frame does not count as settled even if the rotation stayed
    // the same.
    const glm::vec3 targetBefore = lookAtTarget;
    TurnStep(body, maxStep);
    _turnSettled =
        engine::SameBits(rotationBefore, body->localRotation) && engine::SameBits(targetBefore, lookAtTarget);
    if (!_turnSettled) return;
    // Pose, target and step are recorded together, as the early return above compares all three;
    // anything new that TurnStep reads has to be added to both places.
    _turnPose.Record(body);
    _turnTarget = lookAtTarget;
    _turnStep = maxStep;
}

void Character::TurnStep(engine::Transform* body, float maxStep) {
    const glm::vec3 position = body->GetPosition();
    // Levels the target with the body so that the turn is about the vertical axis only. This
    // changes the member itself, not a copy.
    lookAtTarget.y = position.y;
    const glm::vec3 direction = lookAtTarget - position;
    // Compared squared, so 0.01 stands for a distance of 0.1. It also keeps a zero vector away
    // from the normalize below.
    if (glm::dot(direction, direction) <= kMinLookAtSqrDistance) return;
    const glm::quat from = body->GetRotation();
    // The facing depends on the direction alone, so it is rebuilt only when that changes; the two
    // members must be updated as a pair. The direction is horizontal here, so it cannot be
    // parallel to the up vector.
    if (direction != _lookAtDirection) {
        _lookAtDirection = direction;
        _lookAtFacing = glm::quatLookAtLH(glm::normalize(direction), glm::vec3(0.0f, 1.0f, 0.0f));
    }
    const glm::quat to = _lookAtFacing;
    const float angle = glm::degrees(glm::angle(glm::inverse(from) * to));
    // Snaps to the facing when the rest of the turn fits in this step, so the body does not
    // overshoot. The test against zero keeps the division below from a zero angle when the step is
    // negative.
    if (angle <= maxStep || angle <= 0.0f) {
        body->SetRotation(to);
        return;
    }
    // Covers the share of the turn that the step allows: with 90 degrees to go and a step of 3.6,
    // the fraction is 0.04.
    body->SetRotation(glm::slerp(from, to, maxStep / angle));
}

// Each early return skips everything after it, so with no running shift, no animator or a minigame
// that stops animation, the turn, the balloon and `onTick` are left out too.
void Character::OnFrame() {
    const LevelHost::Shift shift = LevelHost::Installed().RunningShift();
    if (!shift.running) return;
    engine::Animator* animator = GetAnimator();
    if (animator == nullptr) {
        engine::Debug::Log(GetSceneObject()->GetName() + " has no animator " +
                           KTN::TransformExtensions::HierarchyPath(GetTransform(), true));
        return;
    }
    if (shift.inMinigame && !_animateInMinigames) {
        animator->SetEnabled(false);
        return;
    }
    // Undoes the disabling above on the first frame after the minigame ends.
    if (!animator->IsEnabled()) animator->SetEnabled(true);
    UpdateAnimatorParameters();
    if (engine::Transform* body = characterTransform.Get()) TurnTowardLookAt(body);
    if (Balloon* balloon = _balloon.Get()) {
        if (engine::Canvas* canvas = balloon->parentCanvas.Get()) {
            const glm::vec3 anchor = GetBalloonAnchorPosition();
            const PlaneProj* projection = PlaneProj::Instance();
            const float depth = projection ? projection->Depth : 0.0f;
            // The depth comes from the projection and not from the anchor: a Depth of 5 puts the
            // canvas at z -4.9, and with no projection it is 0.1.
            const glm::vec3 target{anchor.x, anchor.y, 0.1f - depth};
            engine::Transform* canvasTransform = canvas->GetTransform();
            // Written only on a change, so a still balloon does not touch its transform each
            // frame.
            if (canvasTransform->GetPosition() != target) canvasTransform->SetPosition(target);
        }
    }
    // Runs last, so listeners see this frame's rotation and balloon position.
    if (!onTick.Empty()) onTick();
}

void Character::OnEnabled() {
    // Kept in a named local so that it lives until the last listener is added, as `events` is a
    // reference obtained from it.
    auto context = KTN::GameEventSystem::Context(this);
    KTN::EventHolder& events = context;
    events.onClearLevel.AddListener(KTN::Listener::Of(this, &Character::OnClearLevel));
    events.cinematicSkipped.AddListener(KTN::Listener::Of(this, &Character::OnCinematicSkippedOrFinished));
    events.introFinished.AddListener(KTN::Listener::Of(this, &Character::OnCinematicSkippedOrFinished));
    events.outroFinished.AddListener(KTN::Listener::Of(this, &Character::OnCinematicSkippedOrFinished));
    events.introStarted.AddListener(KTN::Listener::Of(this, &Character::OnCinematicStarted));
    events.outroStarted.AddListener(KTN::Listener::Of(this, &Character::OnCinematicStarted));
    events.freezeSceneOnOverlayDialog.AddListener(KTN::Listener::Of(this, &Character::OnFreezeScene));
    events.dialogSkipped.AddListener(KTN::Listener::Of(this, &Character::OnDialogSkipped));

    if (engine::SceneObject* mask = MaskObject.Get()) {
        const LevelHost::Shift shift = LevelHost::Installed().RunningShift();
        const GameParameters* parameters = GameParameters::Instance();
        if (shift.running && parameters) {
            const auto& levels = parameters->LevelsWithMasks;
            // The mask is shown only on listed levels. With no running shift or no game
            // parameters, its active state is left as it was.
            mask->SetActive(std::find(levels.begin(), levels.end(), shift.level) != levels.end());
        }
    }
    CheckAvailableAnimatorProperties();
    StartEyeBlinkRoutine();
}

void Character::OnClearLevel() {
    GetSceneObject()->SetActive(false);
}

void Character::OnCinematicStarted(bool /*inGame*/) {
    CheckAvailableAnimatorProperties();
}

void Character::OnFreezeScene(bool freeze) {
    SetAnimatorSpeed(freeze);
}

void Character::OnCinematicSkippedOrFinished() {
    moveMouthEndTime = 0;
    overrideMouthMovement = false;
    const InGameCinematicSceneLoader* loader = InGameCinematicSceneLoader::Instance();
    // A paused cinematic scene loader keeps the balloon open; with no loader it is closed.
    if (loader == nullptr || !loader->Pause) CloseBalloon(false);
    // Destroys the clip player too, so the next cinematic builds a new one.
    StopCineAnimationRoutine(true);
    CheckAvailableAnimatorProperties();
}

void Character::AddProp(const AnimationPropsSettings& settings) {
    // Set at once, even when the prop itself appears later: with a show time of 2 the flag is
    // already on during the wait.
    AnimatorSetBool("luggageRun", true);
    if (settings.propShowTime > 0 || settings.propReleaseTime > 0)
        StartRoutine(UpdatePropVisibility(settings));
    else
        AddPropInternal(settings);
}

void Character::AddPropInternal(const AnimationPropsSettings& settings) {
    AnimationProp* prop = nullptr;
    // Either reuses a prop this character already carries, matched by template, or asks the props
    // manager for one. If neither yields a prop, nothing is attached.
    if (settings.characterShouldHaveIt) {
        if (props)
            for (const engine::Ref<AnimationProp>& carried : *props)
                if (carried && carried->template_ == settings.propTemplate) {
                    prop = carried.Get();
                    break;
                }
    } else {
        prop = AnimationsPropsManager::GetProp(settings, settings.pickupExistingOne);
    }
    if (prop == nullptr) return;

    // Must come before the prop is added below. When the previous carrier is this same character,
    // removing it afterwards would erase the new entry; in this order the prop ends up listed
    // once.
    if (Character* previous = prop->carrier.Get()) previous->RemoveFromProps(prop);
    prop->carrier = this;
    prop->locked = settings.lockOnCharacter;
    if (!props) props.emplace();
    props->emplace_back(prop);

    engine::Transform* hand = settings.rightHand ? rightHand.Get() : leftHand.Get();
    // Without the chosen hand the prop hangs on the character's own transform.
    if (hand == nullptr) hand = GetTransform();
    engine::Transform* transform = prop->GetTransform();
    transform->SetParent(hand, false);
    // The local pose is set after parenting, so it is relative to the hand. The rotation in the
    // settings is in degrees and is converted for the quaternion.
    transform->localPosition = glm::vec3(0.0f);
    transform->localScale = settings.propScale;
    transform->localRotation = glm::quat(glm::radians(settings.propRotation));
    prop->GetSceneObject()->SetActive(true);
}

void Character::RemoveFromProps(const AnimationProp* prop) {
    if (props)
        std::erase_if(*props, [prop](const engine::Ref<AnimationProp>& carried) { return carried == prop; });
}

// Takes the settings by value because the routine goes on after AddProp has returned, when a
// reference to the caller's settings could be dangling.
engine::Routine Character::UpdatePropVisibility(AnimationPropsSettings settings) {
    if (settings.propShowTime > 0) co_await KTN::WaitForDurationInLevel(settings.propShowTime);
    AddPropInternal(settings);
    if (settings.propReleaseTime > 0) {
        // A release time before the show time releases the prop at the next check.
        co_await KTN::WaitForDurationInLevel(settings.propReleaseTime - settings.propShowTime);
        ReleaseProp(settings, glm::vec3(0.0f), false);
    }
}

void Character::ReleaseProp(const AnimationPropsSettings& settings, const glm::vec3& shiftProp, bool remove) {
    if (!props) return;
    // Searches from the newest prop back and releases a single match, so of two props with the
    // same template the later one goes first. Dead references are passed over.
    for (auto it = props->rbegin(); it != props->rend(); ++it) {
        AnimationProp* prop = it->Get();
        if (prop == nullptr || prop->template_ != settings.propTemplate) continue;
        // A reverse iterator's base is one past its element, so the step forward is what makes
        // this erase the matched prop. The erase invalidates the iterators, hence the break below.
        props->erase(std::next(it).base());
        if (!settings.keepInSceneAfterRelease || remove)
            AnimationsPropsManager::ReleaseProp(prop, shiftProp);
        else
            prop->Drop(shiftProp);
        break;
    }
    AnimatorSetBool("luggageRun", false);
}

void Character::DropProp(const glm::vec3& shiftProp, bool remove) {
    ReleaseProp(LuggageProp, shiftProp, remove);
}

bool Character::HaveProp() const {
    // References to destroyed props can remain in the list, so a list that is not empty is not
    // enough.
    return props && std::any_of(props->begin(), props->end(),
                                [](const engine::Ref<AnimationProp>& prop) { return prop.IsAlive(); });
}

void Character::ChangeCinematicAnimation(const std::vector<const engine::AnimationClip*>& clips,
                                         const std::vector<CineAnimClipInfo>& options) {
    // The player is kept so that the new clips can blend from the pose now playing. The loop
    // routine is ended separately, since this call stops only the sequence.
    StopCineAnimationRoutine(false);
    KTN::SceneObjectExtensions::DestroyRoutine(this, cineAnimationLoopOnLastRoutine);
    cineAnimationRoutine = StartRoutine(PlayPauseCinematicAnimations(clips, options));
}

void Character::StopCineAnimationRoutine(bool destroy) {
    KTN::SceneObjectExtensions::DestroyRoutine(this, cineAnimationRoutine);
    if (!destroy) return;
    // At once, so that a sequence started in this frame makes a new player rather than finding this one.
    if (engine::SimpleClipPlayer* player = cineSimpleAnimation.Get()) engine::DestroyImmediate(player);
    cineSimpleAnimation = nullptr;
    cineAnimationOutput = nullptr;
}

void Character::OnDialogSkipped() {
    // Needs a player made by a sequence, and leaves a loop that is already running alone.
    // Otherwise the sequence is cut short and its last clip is looped, with no option, for as long
    // as the cinematic plays.
    if (!cineSimpleAnimation || cineAnimationLoopOnLastRoutine.IsRunning()) return;
    StopCineAnimationRoutine(false);
    KTN::SceneObjectExtensions::StopAndStartRoutine(this, cineAnimationLoopOnLastRoutine,
                                                    LoopOnClipRoutine(lastPauseClip, true, std::nullopt));
}

void Character::SetCineAnimationOutputWeight(float newWeight) {
    // The weight is kept at 0.001 or more, so a request for 0 does not reach the player as 0.
    if (engine::SimpleClipPlayer* player = cineSimpleAnimation.Get())
        player->SetOutputWeight(std::max(kMinCineOutputWeight, newWeight));
}

void Character::OverrideCineAnimationOutput() {
    cineAnimationOutput = cineSimpleAnimation;
}

bool Character::TryToCrossfadeTo(const std::string& stateName, float duration) {
    engine::SimpleClipPlayer* player = cineSimpleAnimation.Get();
    if (player == nullptr) return true;
    engine::SimpleClipPlayer::State* named = player->GetState(stateName);
    // A clip that is barely visible restarts from its beginning; one at weight 0.1 or more keeps
    // its time, so that its pose does not jump.
    if (named && named->weight < 0.1f) named->SetNormalizedTime(0.0f);
    const auto& states = player->States();
    const auto weighted =
        std::count_if(states.begin(), states.end(), [](const auto& state) { return state->weight > 0.0f; });
    if (weighted < 2)
        player->CrossFade(stateName, duration);
    else
        player->Play(stateName);  // with two or more clips already blending the switch is a cut
    return true;
}

// Takes both lists by value because they are used across waits that outlast the caller. Every clip
// but the last is played here, each for its option's loop count.
engine::Routine Character::PlayPauseCinematicAnimations(std::vector<const engine::AnimationClip*> clips,
                                                        std::vector<CineAnimClipInfo> options) {
    if (clips.empty()) {
        if (engine::SimpleClipPlayer* player = cineSimpleAnimation.Get()) {
            player->Stop();
            player->SetOutputWeight(kMinCineOutputWeight);
        }
        co_return;
    }
    co_await engine::WaitForEndOfFrame{};

    // Checked after the wait, so a player kept from an earlier sequence is reused and one
    // destroyed in the meantime is replaced.
    if (!cineSimpleAnimation) {
        engine::Animator* animator = GetAnimator();
        if (animator == nullptr) {
            engine::Debug::LogError(LogNameOf(*this) + " has no animator to play cinematic clips on");
            co_return;
        }
        cineSimpleAnimation =
            KTN::SceneObjectExtensions::EnsureExists<engine::SimpleClipPlayer>(animator->GetSceneObject());
        cineSimpleAnimation->SetEnabled(true);
        OverrideCineAnimationOutput();
    }
    // All clips are added before any is played, because playback finds them by name.
    // `lastPauseClip` ends up as the final clip, the one OnDialogSkipped loops.
    for (const engine::AnimationClip* clip : clips) {
        if (engine::SimpleClipPlayer* player = cineSimpleAnimation.Get()) player->AddClip(clip);
        lastPauseClip = clip;
    }

    // Written as `i + 1 < size` so that the last clip is left for the loop routine. A clip with no
    // option of its own gets the default one.
    for (size_t i = 0; i + 1 < clips.size(); ++i) {
        const engine::AnimationClip* clip = clips[i];
        const CineAnimClipInfo option = i < options.size() ? options[i] : CineAnimClipInfo{};
        const float length = LengthOf(clip);
        for (int loop = 0; loop < option.loopCount; ++loop) {
            // Short clips shorten the blend: for a clip of 0.5 s a BlendLength of 0.3 becomes 0.2.
            TryToCrossfadeTo(NameOf(clip), std::min(option.BlendLength, kMaxBlendShareOfClip * length));
            if (option.ForceClipLength >= 1) {
                // A forced length is in milliseconds and replaces the clip's own length: 1500
                // waits 1.5 s, with no overlap taken off.
                co_await engine::WaitForSeconds{static_cast<float>(option.ForceClipLength) / 1000.0f};
            } else {
                const float overlap = std::min(
                    {option.BlendLength, kMaxBlendShareOfClip * LengthOf(clips[i + 1]), 0.5f * length});
                // Ends the wait early so that the next blend starts while this clip is still
                // moving. With 2 s, a blend of 0.3 and a next clip of 1 s, the overlap is the
                // least of 0.3, 0.4 and 1.0, giving a wait of 1.7 s.
                co_await engine::WaitForSeconds{length - overlap};
            }
        }
    }

    std::optional<CineAnimClipInfo> lastOption = CineAnimClipInfo{};
    // The last clip takes the last option given, not the one at its index: with three clips and
    // two options, the second and third clips both use the second option.
    if (!options.empty()) lastOption = options.back();
    // Kept as the final step, because the loop routine destroys `cineAnimationRoutine`, which is
    // this routine.
    KTN::SceneObjectExtensions::StopAndStartRoutine(this, cineAnimationLoopOnLastRoutine,
                                                    LoopOnClipRoutine(clips.back(), true, lastOption));
}

namespace {
// A clip that does not loop holds its end pose while it stays the played clip, so a repeat must start it
// again from its beginning.
void RewindIfEnded(engine::SimpleClipPlayer* player, const std::string& name) {
    if (player == nullptr) return;
    engine::SimpleClipPlayer::State* state = player->GetState(name);
    // With a length of 2 s, a time of 2 or more goes back to the start, while 1.9 is left to play
    // on.
    if (state && state->length() > 0.0f && state->time >= state->length()) state->SetNormalizedTime(0.0f);
}
}  // namespace

engine::Routine Character::LoopOnClipRoutine(const engine::AnimationClip* aClip, bool crossfade,
                                             std::optional<CineAnimClipInfo> option) {
    // Ends the sequence first so that two routines do not drive the same player.
    KTN::SceneObjectExtensions::DestroyRoutine(this, cineAnimationRoutine);
    const float length = LengthOf(aClip);
    const std::string name = NameOf(aClip);
    if (option) {
        // The hold time is in milliseconds, as the sequence reads ForceClipLength.
        const float hold = static_cast<float>(option->ForceClipLength) / 1000.0f;
        // With an option the clip plays a fixed number of times. The hold is added to the length
        // here: a 2 s clip with 500 waits 2.5 s per pass.
        for (int loop = 0; loop < option->loopCount; ++loop) {
            RewindIfEnded(cineSimpleAnimation.Get(), name);
            if (crossfade)
                TryToCrossfadeTo(name, std::min(option->BlendLength, kMaxBlendShareOfClip * length));
            else if (engine::SimpleClipPlayer* player = cineSimpleAnimation.Get())
                player->Play(name);
            co_await engine::WaitForSeconds{length + hold};
        }
        co_return;  // the clip stays on its last pose
    }
    if (crossfade) {
        TryToCrossfadeTo(name, std::min(kDefaultClipBlend, kMaxBlendShareOfClip * length));
        co_await engine::WaitForSeconds{length};
    }
    // Without an option the clip repeats until the cinematic ends. The player is fetched anew on
    // each pass, since it may be destroyed during the wait.
    while (CineDirectorController::CinePlaying()) {
        if (engine::SimpleClipPlayer* player = cineSimpleAnimation.Get()) {
            RewindIfEnded(player, name);
            player->Play(name);
        }
        co_await engine::WaitForSeconds{length};
    }
}
