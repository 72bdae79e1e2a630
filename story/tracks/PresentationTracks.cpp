/*
 * Drives a character's look during a timeline: its flatness and outline, its facial expression,
 * the props in its hands and its paused animation. For each of these a track accepts one kind of
 * clip and creates a mixer, which reads the input weights and the clips' behaviours each frame and
 * applies the result to the bound character. The mixers differ in how they choose: by a weight
 * threshold, by blending, by full weight or by the greatest weight. Those for expressions and
 * props also listen for a skipped cinematic, and unregister when destroyed.
 */
#include "story/tracks/PresentationTracks.h"

#include <memory>

#include "characters/Character.h"
#include "characters/CharacterBehaviour.h"
#include "characters/HeadGroup.h"
#include "engine/AnimationClip.h"
#include "engine/FieldVisitor.h"
#include "engine/Log.h"
#include "engine/Material.h"
#include "engine/Resources.h"
#include "engine/SceneObject.h"
#include "engine/Transform.h"
#include "framework/EventHolder.h"
#include "framework/GameEventSystem.h"

namespace {
// A clip must weigh more than this to unflatten the character, so the change is a switch during a
// blend, not a gradual one.
constexpr float kUnflattenWeight = 0.9f;
constexpr float kFlatDepth = 0.0005f;
constexpr float kFlatOutline = 0.03f;
constexpr float kNoWeight = 0.001f;
}  // namespace

void CineUnflattenBehaviour::Describe(engine::FieldVisitor& v) {
    v.Field("placeHolderAutoBlink", placeHolderAutoBlink);
    v.Field("isUnflatten", isUnflatten);
    v.Field("characterMaterial", characterMaterial);
}

int CineUnflattenTrack::outlineWidthHash() {
    return engine::Material::PropertyToId("_OutlineWidth");
}

void CineUnflattenMixerBehaviour::MixFrame(engine::Playable& playable, const engine::FrameData&,
                                           engine::Object* bound) {
    if (!BindCharacter(bound)) return;
    CharacterBehaviour* behaviour = characterBehaviour.Get();
    Character* character = behaviour->GetCharacter();
    if (character == nullptr) return;
    // Searched for only while the reference is empty, so the child lookup is not repeated once a
    // head group is found.
    if (!headGroup) headGroup = character->GetSceneObject()->GetComponentInChildren<HeadGroup>();
    engine::Material* material = nullptr;
    bool unflatten = false;
    float total = 0.0f;
    for (int i = 0; i < playable.GetInputCount(); ++i) {
        const engine::Playable* input = playable.GetInput(i);
        const auto* clip = input ? input->GetBehaviour<CineUnflattenBehaviour>() : nullptr;
        if (clip == nullptr) continue;
        const float weight = playable.GetInputWeight(i);
        material = clip->characterMaterial.Get();
        if (weight > kUnflattenWeight && clip->isUnflatten) unflatten = true;
        character->SetAutoEyeBlink(clip->placeHolderAutoBlink);
        total += weight;
    }
    // With hardly any weight left no clip is in force, so this overrides what the loop set and
    // turns blinking back on.
    if (total < kNoWeight) character->SetAutoEyeBlink(true);
    // An unflatten clip at weight 0.95 gives a depth scale of 1 and an outline of 0; at 0.5 the
    // depth is 0.0005 and the outline 0.03. The scale is written even when no clip supplies a
    // material, while the outline needs one.
    character->GetTransform()->localScale = {1.0f, 1.0f, unflatten ? 1.0f : kFlatDepth};
    if (material != nullptr) {
        _material = material;
        material->SetFloat(CineUnflattenTrack::outlineWidthHash(), unflatten ? 0.0f : kFlatOutline);
        if (HeadGroup* head = headGroup.Get()) head->AutoCorrectHeadOutlineWidth();
    }
}

bool CineUnflattenTrack::AcceptsClip(const engine::PlayableAsset& asset) const {
    return dynamic_cast<const CineUnflattenClip*>(&asset) != nullptr;
}

engine::Playable* CineUnflattenTrack::CreateMixer(engine::PlayableGraph& graph, engine::SceneObject*,
                                                  int inputCount) {
    return graph.Create<CineUnflattenMixerBehaviour>(inputCount);
}

void CineCharacterExpressionBehaviour::Describe(engine::FieldVisitor& v) {
    v.Field("facialExpression", facialExpression);
}

// A frame adds at most one entry per input, so reserving that many here spares MixFrame from
// growing the list while it plays.
void CineCharacterExpressionMixerBehaviour::OnTimelineStarted(engine::Playable& playable) {
    weights.clear();
    weights.reserve(static_cast<size_t>(playable.GetInputCount()));
}

// The listener captures this mixer, so OnBehaviourDestroyed has to unregister it. It checks for
// the character when called, since a skip may come before one is bound.
void CineCharacterExpressionMixerBehaviour::OnBehaviourCreated(engine::Playable&) {
    auto block = KTN::GameEventSystem::Context(this);
    KTN::EventHolder& events = block;
    events.cinematicSkipped.AddListener(KTN::Listener::Of([this] {
        CharacterBehaviour* behaviour = characterBehaviour.Get();
        if (Character* character = behaviour ? behaviour->GetCharacter() : nullptr)
            character->ClearCurrentFacialExpression();
    }));
}

void CineCharacterExpressionMixerBehaviour::OnBehaviourDestroyed(engine::Playable&) {
    KTN::GameEventSystem::UnregisterFromAllEvents(this);
}

void CineCharacterExpressionMixerBehaviour::MixFrame(engine::Playable& playable, const engine::FrameData&,
                                                     engine::Object* bound) {
    if (!BindCharacter(bound)) return;
    Character* character = characterBehaviour->GetCharacter();
    if (character == nullptr) return;
    weights.clear();
    for (int i = 0; i < playable.GetInputCount(); ++i) {
        const float weight = playable.GetInputWeight(i);
        if (weight <= 0.0f) continue;
        engine::Playable* input = playable.GetInput(i);
        auto* clip = input ? input->GetBehaviour<CineCharacterExpressionBehaviour>() : nullptr;
        const FacialExpression* expression = clip ? clip->facialExpression.Get() : nullptr;
        // One weighted clip without usable settings clears the face and ends the frame, even if
        // other clips have weight too.
        if (expression == nullptr || !expression->settings) {
            character->ClearCurrentFacialExpression();
            return;
        }
        // The start face is captured once, on the clip's first active frame.
        if (!clip->fromExpression) clip->fromExpression = character->GetCurrentFacialExpressionSettings();
        // Falls back from the current settings to ones read from the mesh, and last to default
        // ones, so `from` is not null when the blend below dereferences it.
        if (!clip->fromExpression)
            clip->fromExpression = character->GenerateFacialExpressionSettingsFromSkinnedMesh();
        if (!clip->fromExpression) clip->fromExpression = std::make_shared<FacialExpression::Settings>();
        weights.push_back({weight, clip->fromExpression, expression->settings});
    }
    if (weights.empty()) {
        character->ClearCurrentFacialExpression();
        return;
    }
    // A lone clip fades from its captured start face: a weight of 0.25 goes a quarter of the way
    // to its expression, and 1 reaches it.
    if (weights.size() == 1) {
        const WeightFacial& only = weights.front();
        character->SetCurrentFacialExpressionSettings(
            FacialExpression::Settings::Lerp(*only.from, *only.expression, only.weight));
        return;
    }
    // Further entries are reported but not blended; the first two in input order decide the face.
    if (weights.size() > 2)
        engine::Debug::LogError("More than two expressions to blend on character " +
                                character->GetSceneObject()->GetName());
    // Two clips blend directly into each other, without their start faces. Dividing by the sum
    // makes the shares add up to 1: weights of 0.3 and 0.6 give 0.6 / 0.9, about 0.67, towards the
    // second. The sum is above zero because the loop keeps only positive weights.
    const WeightFacial& first = weights[0];
    const WeightFacial& second = weights[1];
    character->SetCurrentFacialExpressionSettings(FacialExpression::Settings::Lerp(
        *first.expression, *second.expression, second.weight / (first.weight + second.weight)));
}

bool CineCharacterExpressionTrack::AcceptsClip(const engine::PlayableAsset& asset) const {
    return dynamic_cast<const CineCharacterExpressionClip*>(&asset) != nullptr;
}

engine::Playable* CineCharacterExpressionTrack::CreateMixer(engine::PlayableGraph& graph,
                                                            engine::SceneObject*, int inputCount) {
    return graph.Create<CineCharacterExpressionMixerBehaviour>(inputCount);
}

void CineCharacterPropsBehaviour::Describe(engine::FieldVisitor& v) {
    v.Field("leftHandProp", leftHandProp);
    v.Field("rightHandProp", rightHandProp);
}

void CineCharacterPropsMixerBehaviour::OnBehaviourCreated(engine::Playable&) {
    auto block = KTN::GameEventSystem::Context(this);
    KTN::EventHolder& events = block;
    events.cinematicSkipped.AddListener(KTN::Listener::Of([this] { DestroyAllProps(); }));
    events.destroyTimelineProps.AddListener(KTN::Listener::Of([this] { DestroyAllProps(); }));
}

void CineCharacterPropsMixerBehaviour::OnBehaviourDestroyed(engine::Playable&) {
    KTN::GameEventSystem::UnregisterFromAllEvents(this);
}

// Clearing both references marks the hands as empty, which is what lets MixFrame create props
// again for a later clip.
void CineCharacterPropsMixerBehaviour::DestroyProps() {
    if (engine::SceneObject* left = _currentLeftHandProp.Get()) engine::DestroyImmediate(left);
    if (engine::SceneObject* right = _currentRightHandProp.Get()) engine::DestroyImmediate(right);
    _currentLeftHandProp = nullptr;
    _currentRightHandProp = nullptr;
}

// The flag goes beyond DestroyProps: without it, the next MixFrame would recreate the props while
// their clip still had full weight.
void CineCharacterPropsMixerBehaviour::DestroyAllProps() {
    destroyed = true;
    DestroyProps();
}

void CineCharacterPropsMixerBehaviour::MixFrame(engine::Playable& playable, const engine::FrameData&,
                                                engine::Object* bound) {
    if (destroyed) return;
    auto* behaviour = dynamic_cast<CharacterBehaviour*>(bound);
    Character* character = behaviour ? behaviour->GetCharacter() : nullptr;
    if (character == nullptr) return;
    const int full = MixRules::FullWeightInput(playable);
    const engine::Playable* input = playable.GetInput(full);
    const auto* candidate = input ? input->GetBehaviour<CineCharacterPropsBehaviour>() : nullptr;
    // A prop is created under its hand only when that hand's reference is empty, so a clip that
    // lasts many frames makes one instance per hand instead of one a frame.
    if (candidate != nullptr && (candidate->leftHandProp || candidate->rightHandProp)) {
        if (candidate->leftHandProp && !_currentLeftHandProp)
            _currentLeftHandProp =
                engine::Instantiate(candidate->leftHandProp.Get(), character->leftHand.Get());
        if (candidate->rightHandProp && !_currentRightHandProp)
            _currentRightHandProp =
                engine::Instantiate(candidate->rightHandProp.Get(), character->rightHand.Get());
        return;
    }
    // Reached when the chosen input has no props behaviour, or one with both hands unset.
    DestroyProps();
}

bool CineCharacterPropsTrack::AcceptsClip(const engine::PlayableAsset& asset) const {
    return dynamic_cast<const CineCharacterPropsClip*>(&asset) != nullptr;
}

engine::Playable* CineCharacterPropsTrack::CreateMixer(engine::PlayableGraph& graph, engine::SceneObject*,
                                                       int inputCount) {
    return graph.Create<CineCharacterPropsMixerBehaviour>(inputCount);
}

void PauseAnimationSetterBehaviour::Describe(engine::FieldVisitor& v) {
    v.Field("hasMigrated", hasMigrated);
}

void PauseAnimationSetterClip::Describe(engine::FieldVisitor& v) {
    CharacterClip::Describe(v);
    if (v.BeginRecord("template")) {
        template_.Describe(v);
        v.EndRecord();
    }
    v.Field("AnimationToPlay", AnimationToPlay);
    v.Field("extraAnimations", extraAnimations);
    v.Field("options", options);
}

engine::Playable* PauseAnimationSetterClip::CreateClipBehaviour(engine::PlayableGraph& graph,
                                                                engine::SceneObject*) {
    template_.options = options;
    // Collects the clip's animations into the template's one list, the main one first if set, then
    // the extras in order: A with extras B and C gives A, B, C. The flag keeps later calls from
    // building the list again.
    if (!template_.hasMigrated) {
        template_.clips.clear();
        if (AnimationToPlay) template_.clips.push_back(AnimationToPlay.Get());
        for (const engine::Ref<engine::AnimationClip>& extra : extraAnimations)
            template_.clips.push_back(extra.Get());
        template_.hasMigrated = true;
    }
    // Each playable gets its own copy of the filled template, so this must come after the list is
    // built. The mixer tells clips apart by the address of that copy.
    auto behaviour = std::make_unique<PauseAnimationSetterBehaviour>(template_);
    behaviour->options = options;
    return graph.Create(std::move(behaviour), 0);
}

void PauseAnimationSetterMixerBehaviour::MixFrame(engine::Playable& playable, const engine::FrameData&,
                                                  engine::Object* bound) {
    BindCharacter(bound);
    CharacterBehaviour* behaviour = characterBehaviour.Get();
    Character* character = behaviour ? behaviour->GetCharacter() : nullptr;
    const int strongest = MixRules::GreatestWeightInput(playable);
    // With no strongest input, `inputToPlay` and the output weight stay as they were, so a gap
    // between clips does not count as a change of animation.
    if (strongest >= 0) {
        const engine::Playable* input = playable.GetInput(strongest);
        inputToPlay = input ? input->GetBehaviour<PauseAnimationSetterBehaviour>() : nullptr;
        if (character != nullptr) character->SetCineAnimationOutputWeight(playable.GetInputWeight(strongest));
    }
    // The weight above follows every frame, but the animation is changed only when another
    // behaviour takes over; otherwise the same request would be made again each frame.
    if (inputToPlay == lastInputPlayed) return;
    lastInputPlayed = inputToPlay;
    if (character != nullptr && inputToPlay != nullptr)
        character->ChangeCinematicAnimation(inputToPlay->clips, inputToPlay->options);
}

// The cast gives null for other kinds of asset, which are refused; classes derived from the clip
// are accepted too.
bool PauseAnimationSetterTrack::AcceptsClip(const engine::PlayableAsset& asset) const {
    return dynamic_cast<const PauseAnimationSetterClip*>(&asset) != nullptr;
}

engine::Playable* PauseAnimationSetterTrack::CreateMixer(engine::PlayableGraph& graph, engine::SceneObject*,
                                                         int inputCount) {
    return graph.Create<PauseAnimationSetterMixerBehaviour>(inputCount);
}
