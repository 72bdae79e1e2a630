#include "characters/TimedAnimation.h"

#include <algorithm>

#include "app/data/GameParameters.h"
#include "characters/Character.h"
#include "characters/SlerpAnim.h"
#include "engine/AnimationClip.h"
#include "engine/Animator.h"
#include "engine/FieldVisitor.h"
#include "engine/Log.h"
#include "engine/Routine.h"
#include "engine/SceneObject.h"
#include "engine/SimpleClipPlayer.h"
#include "engine/Transform.h"
#include "framework/TransformExtensions.h"
#include "framework/WaitForLevelTime.h"

namespace {
engine::Routine Nothing() {
    co_return;
}
engine::Routine CallBack(std::function<void()> action) {
    if (action) action();
    co_return;
}
}  // namespace

TimedAnimation::TimedAnimation(int durationValue) {
    if (const GameParameters* parameters = GameParameters::Instance()) *this = parameters->defaultWork;
    SetDefault(durationValue);
}

void TimedAnimation::Describe(engine::FieldVisitor& visitor) {
    visitor.Field("duration", duration);
    visitor.Field("clip", clip);
    visitor.Field("blendLength", blendLength);
    visitor.Field("speed", speed);
    visitor.Field("propsSettings", propsSettings);
}

void TimedAnimation::SetDefault(int durationValue) {
    if (duration == 0) duration = durationValue;
    if (!(blendLength > 0.0f)) blendLength = 0.3f;
    if (!(speed > 0.0f)) speed = 1.0f;
    propsSettings.clear();
    initialized = true;
}

bool TimedAnimation::HasClip() const {
    return engine::IsAlive(clip);
}

const TimedAnimation* TimedAnimation::Playing() const {
    if (HasClip()) return this;
    const GameParameters* parameters = GameParameters::Instance();
    if (parameters && parameters->defaultWork.HasClip()) return &parameters->defaultWork;
    return nullptr;
}

engine::SimpleClipPlayer* TimedAnimation::SimpleAnimation(Character* character) const {
    if (!HasClip() || !engine::IsAlive(character)) return nullptr;
    engine::Animator* animator = character->GetAnimator();
    if (animator == nullptr) return nullptr;
    // A new player plays nothing until asked.
    auto* player =
        KTN::SceneObjectExtensions::EnsureExists<engine::SimpleClipPlayer>(animator->GetSceneObject());
    player->SetEnabled(true);
    return player;
}

void TimedAnimation::StartPlayOn(Character* character) const {
    const TimedAnimation* record = Playing();
    engine::SimpleClipPlayer* player = record ? record->SimpleAnimation(character) : nullptr;
    if (player == nullptr) return;
    const std::string& name = record->clip->GetName();
    player->AddClip(record->clip, name);
    player->GetState(name)->speed = record->speed;
    player->CrossFade(name, record->blendLength);
    for (const AnimationPropsSettings& prop : record->propsSettings) character->AddProp(prop);
}

engine::Routine TimedAnimation::PlayOn(Character* character, int durationOffset) const {
    const TimedAnimation* record = Playing();
    if (record == nullptr) return Nothing();
    return PlayRoutine(*record, character, durationOffset);
}

engine::Routine TimedAnimation::PlayRoutine(TimedAnimation record, Character* character, int durationOffset) {
    const int playTime = record.duration + durationOffset;
    if (playTime <= 0) co_return;
    const engine::Ref<Character> target(character);
    record.StartPlayOn(character);
    co_await KTN::WaitForDurationInLevel(playTime);
    engine::Routine stop = record.Stop(target.Get(), nullptr);
    co_await std::move(stop);
}

engine::Routine TimedAnimation::Stop(Character* character, std::function<void()> onStopped) const {
    const TimedAnimation* record = Playing();
    if (record == nullptr) return CallBack(std::move(onStopped));
    return StopRoutine(*record, character, std::move(onStopped));
}

engine::Routine TimedAnimation::StopRoutine(TimedAnimation record, Character* character,
                                            std::function<void()> onStopped) {
    const engine::Ref<Character> target(character);
    const engine::Ref<engine::SimpleClipPlayer> player = record.SimpleAnimation(character);
    if (player) {
        if (record.blendLength > 0.0f) co_await engine::WaitForSeconds{record.blendLength};
        if (player) record.StopPlayer(target.Get(), player.Get());
    }
    if (onStopped) onStopped();
}

void TimedAnimation::StopPlayer(Character* character, engine::SimpleClipPlayer* player) const {
    RemoveProps(character);
    if (engine::SimpleClipPlayer::State* state = player->GetState(clip->GetName())) state->weight = 0.0f;
    // The animator alone drives the character again.
    player->SetEnabled(false);
}

void TimedAnimation::RemoveProps(Character* character) const {
    if (!engine::IsAlive(character)) return;
    for (const AnimationPropsSettings& prop : propsSettings)
        if (prop.releasePropAtEnd) character->ReleaseProp(prop, glm::vec3(0.0f), false);
}

void TimedAnimation::StopPlayOn(Character* character) const {
    const TimedAnimation* record = Playing();
    engine::SimpleClipPlayer* player = record ? record->SimpleAnimation(character) : nullptr;
    if (player == nullptr) return;
    if (!(record->blendLength > 0.0f)) {
        record->StopPlayer(character, player);
        return;
    }
    const std::vector<engine::AnimatorClipInfo> playing =
        character->GetAnimator()->GetCurrentAnimatorClipInfo(0);
    if (playing.empty() || playing.front().clip == nullptr) return;
    const engine::AnimationClip* back = playing.front().clip;
    player->AddClip(back, back->GetName());
    player->CrossFade(back->GetName(), record->blendLength);
    record->RemoveProps(character);
}

void TimedAnimation::SetAdvance(Character* character, float ratio) const {
    const TimedAnimation* record = Playing();
    engine::SimpleClipPlayer* player = record ? record->SimpleAnimation(character) : nullptr;
    if (player == nullptr) return;
    const std::string& name = record->clip->GetName();
    player->AddClip(record->clip, name);
    engine::SimpleClipPlayer::State* state = player->GetState(name);
    state->speed = 0.0f;
    state->time = record->clip->length * ratio;
    const bool timedProps = std::any_of(
        record->propsSettings.begin(), record->propsSettings.end(),
        [](const AnimationPropsSettings& prop) { return prop.propShowTime > 0 || prop.propReleaseTime > 0; });
    if (timedProps)
        engine::Debug::LogWarning("Setting the time of an anim with prop with timing isn't recommended");
}

void TimedAnimation::SampleAnimation(engine::SceneObject* sceneObject, float time) const {
    if (HasClip() && engine::IsAlive(sceneObject)) clip->SampleAnimation(sceneObject, time);
}

void TimedAnimation::SampleAnimation(Character* character, float time) const {
    if (!engine::IsAlive(character)) return;
    if (engine::Animator* animator = character->GetAnimator())
        SampleAnimation(animator->GetSceneObject(), time);
}

std::unique_ptr<TimedAnimation::IInterpolable> TimedAnimation::CreateInterpolable(
    Character* character) const {
    engine::Transform* skeleton = engine::IsAlive(character) ? KTN::TransformExtensions::FindRecursive(
                                                                   character->GetTransform(), "Skeleton")
                                                             : nullptr;
    return std::make_unique<SlerpAnim>(character, skeleton);
}

void TimedAnimation::SetupInterpolationTo(IInterpolable* interpolable, float timeInClip) const {
    auto* bones = dynamic_cast<SlerpAnim*>(interpolable);
    if (bones == nullptr) return;
    bones->SetStart();
    SampleAnimation(bones->character.Get(), timeInClip);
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
        it->turned = bone->localRotation != it->startRot;
        it->moved = bone->localPosition != it->startPos;
        if (it->turned) it->endRot = bone->localRotation;
        if (it->moved) it->endPos = bone->localPosition;
    }
    Interpolate(0.0f);
}

void TimedAnimation::SlerpAnim::Interpolate(float f) {
    for (SlerpInfo& info : infos) {
        engine::Transform* bone = info.bone.Get();
        if (bone == nullptr) continue;
        if (info.turned) bone->localRotation = glm::slerp(info.startRot, info.endRot, f);
        if (info.moved) bone->localPosition = glm::mix(info.startPos, info.endPos, f);
    }
}
