/*
 * Plays, stops, freezes and samples a record's clip through a clip player that sits beside the
 * character's animator. The playing operations first resolve which record applies, then fetch the
 * player, and do nothing when either is absent. Operations that wait run as coroutines on a copy
 * of the record and hold the character by reference handle. The pose functions below them capture
 * bones before and after sampling a clip and blend between the two.
 */
#include "characters/TimedAnimationPlayer.h"

#include <algorithm>

#include "app/data/GameParameters.h"
#include "characters/Character.h"
#include "characters/SlerpAnim.h"
#include "engine/AnimationClip.h"
#include "engine/Animator.h"
#include "engine/Log.h"
#include "engine/Routine.h"
#include "engine/SceneObject.h"
#include "engine/SimpleClipPlayer.h"
#include "engine/Transform.h"
#include "framework/TransformExtensions.h"
#include "level/clock/WaitForLevelTime.h"

namespace {

// Gives PlayOn a routine to return when no record has a clip, so its callers can await the result
// either way.
engine::Routine Nothing() {
    co_return;
}

engine::Routine CallBack(std::function<void()> action) {
    if (action) action();
    co_return;
}

// The record when it has a clip, else defaultWork when it has one, else none.
const TimedAnimation* Playing(const TimedAnimation& animation) {
    // The result points at the caller's record or at the shared defaultWork, not at a copy, so
    // code that waits must copy it first.
    if (TimedAnimationPlayer::HasClip(animation)) return &animation;
    const GameParameters* parameters = GameParameters::Instance();
    if (parameters && TimedAnimationPlayer::HasClip(parameters->defaultWork)) return &parameters->defaultWork;
    return nullptr;
}

// The clip player on the object of the character's animator, added when missing and enabled; none without a
// clip or an animator.
engine::SimpleClipPlayer* SimpleAnimation(const TimedAnimation& record, Character* character) {
    if (!TimedAnimationPlayer::HasClip(record) || !engine::IsAlive(character)) return nullptr;
    engine::Animator* animator = character->GetAnimator();
    if (animator == nullptr) return nullptr;
    // A new player plays nothing until asked.
    auto* player =
        KTN::SceneObjectExtensions::EnsureExists<engine::SimpleClipPlayer>(animator->GetSceneObject());
    // StopPlayer leaves the player disabled, so it has to be switched on again for each use.
    player->SetEnabled(true);
    return player;
}

void RemoveProps(const TimedAnimation& record, Character* character) {
    if (!engine::IsAlive(character)) return;
    // Props without releasePropAtEnd stay with the character.
    for (const AnimationPropsSettings& prop : record.propsSettings)
        if (prop.releasePropAtEnd) character->ReleaseProp(prop, glm::vec3(0.0f), false);
}

void StopPlayer(const TimedAnimation& record, Character* character, engine::SimpleClipPlayer* player) {
    RemoveProps(record, character);
    // The state is looked up by clip name, the same key StartPlayOn adds it under, and may be
    // absent.
    if (engine::SimpleClipPlayer::State* state = player->GetState(record.clip->GetName()))
        state->weight = 0.0f;
    // The animator alone drives the character again.
    player->SetEnabled(false);
}

engine::Routine PlayRoutine(TimedAnimation record, Character* character, int durationOffset) {
    // A negative offset shortens the play: 2000 with -500 waits 1500 ms. At 0 or below nothing
    // starts, so there is nothing to stop either.
    const int playTime = record.duration + durationOffset;
    if (playTime <= 0) co_return;
    // The character may be destroyed during the wait, so the raw pointer is not used after it.
    const engine::Ref<Character> target(character);
    TimedAnimationPlayer::StartPlayOn(record, character);
    co_await KTN::WaitForDurationInLevel(playTime);
    engine::Routine stop = TimedAnimationPlayer::Stop(record, target.Get(), nullptr);
    co_await std::move(stop);
}

engine::Routine StopRoutine(TimedAnimation record, Character* character, std::function<void()> onStopped) {
    const engine::Ref<Character> target(character);
    const engine::Ref<engine::SimpleClipPlayer> player = SimpleAnimation(record, character);
    if (player) {
        // This only waits; the cross-fade back to the animator's clip is started by StopPlayOn.
        if (record.blendLength > 0.0f) co_await engine::WaitForSeconds{record.blendLength};
        // Tested again because the player may have gone during the wait.
        if (player) StopPlayer(record, target.Get(), player.Get());
    }
    // Reached with or without a player, so a caller waiting for the callback is not left hanging.
    if (onStopped) onStopped();
}

}  // namespace

bool TimedAnimationPlayer::HasClip(const TimedAnimation& animation) {
    return engine::IsAlive(animation.clip);
}

void TimedAnimationPlayer::StartPlayOn(const TimedAnimation& animation, Character* character) {
    const TimedAnimation* record = Playing(animation);
    engine::SimpleClipPlayer* player = record ? SimpleAnimation(*record, character) : nullptr;
    if (player == nullptr) return;
    const std::string& name = record->clip->GetName();
    // The clip must be added before GetState, whose result is used without a null check.
    player->AddClip(record->clip, name);
    player->GetState(name)->speed = record->speed;
    player->CrossFade(name, record->blendLength);
    for (const AnimationPropsSettings& prop : record->propsSettings) character->AddProp(prop);
}

engine::Routine TimedAnimationPlayer::PlayOn(const TimedAnimation& animation, Character* character,
                                             int durationOffset) {
    // A plain function, not a coroutine: the record is chosen at the call and copied into
    // PlayRoutine's parameter, so the caller's record need not outlive it.
    const TimedAnimation* record = Playing(animation);
    if (record == nullptr) return Nothing();
    return PlayRoutine(*record, character, durationOffset);
}

engine::Routine TimedAnimationPlayer::Stop(const TimedAnimation& animation, Character* character,
                                           std::function<void()> onStopped) {
    const TimedAnimation* record = Playing(animation);
    // With nothing to stop, the callback still has to run, hence CallBack instead of Nothing.
    if (record == nullptr) return CallBack(std::move(onStopped));
    return StopRoutine(*record, character, std::move(onStopped));
}

void TimedAnimationPlayer::StopPlayOn(const TimedAnimation& animation, Character* character) {
    const TimedAnimation* record = Playing(animation);
    engine::SimpleClipPlayer* player = record ? SimpleAnimation(*record, character) : nullptr;
    if (player == nullptr) return;
    // Without a blend the player is switched off at once. Otherwise it stays enabled, since it has
    // to carry the cross-fade.
    if (!(record->blendLength > 0.0f)) {
        StopPlayer(*record, character, player);
        return;
    }
    // The animator is not null here, because SimpleAnimation returns a player only when there is
    // one.
    const std::vector<engine::AnimatorClipInfo> playing =
        character->GetAnimator()->GetCurrentAnimatorClipInfo(0);
    if (playing.empty() || playing.front().clip == nullptr) return;
    const engine::AnimationClip* back = playing.front().clip;
    player->AddClip(back, back->GetName());
    // The player fades to the clip the animator itself has on layer 0, so its output approaches
    // the animator's pose.
    player->CrossFade(back->GetName(), record->blendLength);
    RemoveProps(*record, character);
}

void TimedAnimationPlayer::SetAdvance(const TimedAnimation& animation, Character* character, float ratio) {
    const TimedAnimation* record = Playing(animation);
    engine::SimpleClipPlayer* player = record ? SimpleAnimation(*record, character) : nullptr;
    if (player == nullptr) return;
    const std::string& name = record->clip->GetName();
    player->AddClip(record->clip, name);
    engine::SimpleClipPlayer::State* state = player->GetState(name);
    // Speed 0 holds the clip at the time set next: a length of 2 with ratio 0.25 stands at 0.5.
    state->speed = 0.0f;
    state->time = record->clip->length * ratio;
    const bool timedProps = std::any_of(
        record->propsSettings.begin(), record->propsSettings.end(),
        [](const AnimationPropsSettings& prop) { return prop.propShowTime > 0 || prop.propReleaseTime > 0; });
    // Only a warning; the time has already been set.
    if (timedProps)
        engine::Debug::LogWarning("Setting the time of an anim with prop with timing isn't recommended");
}

void TimedAnimationPlayer::SampleAnimation(const TimedAnimation& animation, engine::SceneObject* sceneObject,
                                           float time) {
    // Tests the record itself and does not fall back to defaultWork, so a record without a clip
    // leaves the pose alone.
    if (HasClip(animation) && engine::IsAlive(sceneObject))
        animation.clip->SampleAnimation(sceneObject, time);
}

void TimedAnimationPlayer::SampleAnimation(const TimedAnimation& animation, Character* character,
                                           float time) {
    if (!engine::IsAlive(character)) return;
    if (engine::Animator* animator = character->GetAnimator())
        SampleAnimation(animation, animator->GetSceneObject(), time);
}

std::unique_ptr<TimedAnimation::IInterpolable> TimedAnimationPlayer::CreateInterpolable(
    const TimedAnimation&, Character* character) {
    engine::Transform* skeleton = engine::IsAlive(character) ? KTN::TransformExtensions::FindRecursive(
                                                                   character->GetTransform(), "Skeleton")
                                                             : nullptr;
    // Without a skeleton the result is still an object, just one with no bones, so Interpolate
    // does nothing.
    return std::make_unique<TimedAnimation::SlerpAnim>(character, skeleton);
}

void TimedAnimationPlayer::SetupInterpolationTo(const TimedAnimation& animation,
                                                TimedAnimation::IInterpolable* interpolable,
                                                float timeInClip) {
    auto* bones = dynamic_cast<TimedAnimation::SlerpAnim*>(interpolable);
    if (bones == nullptr) return;
    // The order matters: the start must be stored before sampling overwrites the bones, and SetEnd
    // compares the sampled pose with it. If nothing is sampled, no bone differs and later
    // interpolation changes nothing.
    bones->SetStart();
    SampleAnimation(animation, bones->character.Get(), timeInClip);
    bones->SetEnd();
}

TimedAnimation::SlerpAnim::SlerpAnim(Character* owner, engine::Transform* skeleton) : character(owner) {
    if (skeleton == nullptr) return;
    std::vector<engine::Transform*> pending{skeleton};
    while (!pending.empty()) {
        engine::Transform* bone = pending.back();
        pending.pop_back();
        SlerpInfo info;
        info.bone = bone;
        info.startRot = info.endRot = bone->localRotation;
        info.startPos = info.endPos = bone->localPosition;
        infos.push_back(info);
        const auto& children = bone->Children();
        // Children are pushed in reverse so that the stack pops them in their own order. A root
        // with children a and b is recorded as root, a, b, each parent before its children.
        pending.insert(pending.end(), children.rbegin(), children.rend());
    }
}

void TimedAnimation::SlerpAnim::SetStart() {
    for (auto it = infos.rbegin(); it != infos.rend(); ++it) {
        if (engine::Transform* bone = it->bone.Get()) {
            it->startRot = bone->localRotation;
            it->startPos = bone->localPosition;
        }
    }
}

void TimedAnimation::SlerpAnim::SetEnd() {
    for (auto it = infos.rbegin(); it != infos.rend(); ++it) {
        engine::Transform* bone = it->bone.Get();
        if (bone == nullptr) continue;
        // Both flags are recomputed on each call. An end value is stored only where its flag is
        // set; Interpolate ignores the others.
        it->turned = bone->localRotation != it->startRot;
        it->moved = bone->localPosition != it->startPos;
        if (it->turned) it->endRot = bone->localRotation;
        if (it->moved) it->endPos = bone->localPosition;
    }
    // Sampling left the bones in the end pose; f = 0 puts the changed ones back to the start.
    Interpolate(0.0f);
}

void TimedAnimation::SlerpAnim::Interpolate(float f) {
    for (SlerpInfo& info : infos) {
        engine::Transform* bone = info.bone.Get();
        if (bone == nullptr) continue;
        // Computed from the stored poses, not the bone's present one, so calls may come in any
        // order of f. A position going from 1 to 3 is 1.5 at f = 0.25.
        if (info.turned) bone->localRotation = glm::slerp(info.startRot, info.endRot, f);
        if (info.moved) bone->localPosition = glm::mix(info.startPos, info.endPos, f);
    }
}
