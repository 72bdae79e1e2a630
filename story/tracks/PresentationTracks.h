#pragma once
#include <memory>
#include <vector>

#include "characters/FacialExpression.h"
#include "engine/Object.h"
#include "engine/Playable.h"
#include "engine/TypeInfo.h"
#include "story/cinematics/CineAnimClipInfo.h"
#include "story/tracks/CustomTrack.h"

namespace engine {
class AnimationClip;
class Material;
}  // namespace engine
class HeadGroup;

// A clip of the unflatten track: the character drawn with depth (and no outline) while `isUnflatten`.
class CineUnflattenBehaviour : public engine::PlayableBehaviour {
public:
    void Describe(engine::FieldVisitor& visitor) override;
    bool placeHolderAutoBlink = false;
    bool isUnflatten = false;
    engine::Ref<engine::Material> characterMaterial;
};

class CineUnflattenClip : public engine::PlayableAssetOf<CineUnflattenBehaviour> {
public:
    ENGINE_TYPE(CineUnflattenClip, engine::PlayableAsset)
};

// Draws the bound character flat (z scale 0.0005, outline 0.03) or, while a clip above 0.9 unflattens it,
// with depth (z scale 1, outline 0).
class CineUnflattenMixerBehaviour : public CharacterTrackBehaviour {
public:
    void MixFrame(engine::Playable& playable, const engine::FrameData& info, engine::Object* bound) override;
    engine::Ref<engine::Material> _material;
    engine::Ref<HeadGroup> headGroup;
};

class CineUnflattenTrack : public CharacterTrack {
public:
    ENGINE_TYPE(CineUnflattenTrack, CharacterTrack)
    static int outlineWidthHash();
    bool AcceptsClip(const engine::PlayableAsset& asset) const override;
    engine::Playable* CreateMixer(engine::PlayableGraph& graph, engine::SceneObject* owner,
                                  int inputCount) override;
};

// A clip of the expression track: the face it blends the character to, from the face it found on its
// first active frame.
class CineCharacterExpressionBehaviour : public engine::PlayableBehaviour {
public:
    void Describe(engine::FieldVisitor& visitor) override;
    engine::Ref<FacialExpression> facialExpression;
    std::shared_ptr<FacialExpression::Settings> fromExpression;
};

class CineCharacterExpressionClip : public engine::PlayableAssetOf<CineCharacterExpressionBehaviour> {
public:
    ENGINE_TYPE(CineCharacterExpressionClip, engine::PlayableAsset)
    engine::ClipCaps clipCaps() const override { return engine::ClipCaps::All; }
};

// Blends the bound character's face: one clip from its start face by its weight, two from the first's
// face to the second's by their weights; a skip clears the face.
class CineCharacterExpressionMixerBehaviour : public CharacterTrackBehaviour {
public:
    struct WeightFacial {
        float weight = 0.0f;
        std::shared_ptr<FacialExpression::Settings> from;
        std::shared_ptr<FacialExpression::Settings> expression;
    };
    void OnTimelineStarted(engine::Playable& playable) override;
    void OnBehaviourCreated(engine::Playable& playable) override;
    void OnBehaviourDestroyed(engine::Playable& playable) override;
    void MixFrame(engine::Playable& playable, const engine::FrameData& info, engine::Object* bound) override;
    std::vector<WeightFacial> weights;
};

class CineCharacterExpressionTrack : public CharacterTrack {
public:
    ENGINE_TYPE(CineCharacterExpressionTrack, CharacterTrack)
    bool AcceptsClip(const engine::PlayableAsset& asset) const override;
    engine::Playable* CreateMixer(engine::PlayableGraph& graph, engine::SceneObject* owner,
                                  int inputCount) override;
};

// A clip of the props track: the templates shown in the character's hands while it weighs exactly 1.
class CineCharacterPropsBehaviour : public engine::PlayableBehaviour {
public:
    void Describe(engine::FieldVisitor& visitor) override;
    engine::Ref<engine::SceneObject> leftHandProp;
    engine::Ref<engine::SceneObject> rightHandProp;
};

class CineCharacterPropsClip : public engine::PlayableAssetOf<CineCharacterPropsBehaviour> {
public:
    ENGINE_TYPE(CineCharacterPropsClip, engine::PlayableAsset)
};

// Shows the props of the clip at full weight in the bound character's hands and takes them away on the
// first frame below; a skip or the end of the timeline's props ends it for the graph's life.
class CineCharacterPropsMixerBehaviour : public engine::PlayableBehaviour {
public:
    void OnBehaviourCreated(engine::Playable& playable) override;
    void OnBehaviourDestroyed(engine::Playable& playable) override;
    void MixFrame(engine::Playable& playable, const engine::FrameData& info, engine::Object* bound) override;
    void DestroyAllProps();

    engine::Ref<engine::SceneObject> _currentLeftHandProp;
    engine::Ref<engine::SceneObject> _currentRightHandProp;
    bool destroyed = false;

private:
    void DestroyProps();
};

class CineCharacterPropsTrack : public CustomTrackOf<CharacterBehaviour> {
public:
    ENGINE_TYPE(CineCharacterPropsTrack, CustomTrack)
    bool AcceptsClip(const engine::PlayableAsset& asset) const override;
    engine::Playable* CreateMixer(engine::PlayableGraph& graph, engine::SceneObject* owner,
                                  int inputCount) override;
};

// A clip of the pause-animation track: the cinematic animations the character plays while it is the
// strongest clip, and after it until another one is.
class PauseAnimationSetterBehaviour : public CharacterTrackBehaviour {
public:
    void Describe(engine::FieldVisitor& visitor) override;
    std::vector<const engine::AnimationClip*> clips;
    bool hasMigrated = false;
    std::vector<CineAnimClipInfo> options;
};

class PauseAnimationSetterClip : public CharacterClip {
public:
    ENGINE_TYPE(PauseAnimationSetterClip, CharacterClip)
    void Describe(engine::FieldVisitor& visitor) override;
    engine::ClipCaps clipCaps() const override { return engine::ClipCaps::Blending; }
    // Moves the single-animation fields into the template's list once, then copies the template.
    engine::Playable* CreateClipBehaviour(engine::PlayableGraph& graph, engine::SceneObject* owner) override;

    PauseAnimationSetterBehaviour template_;
    engine::Ref<engine::AnimationClip> AnimationToPlay;
    std::vector<engine::Ref<engine::AnimationClip>> extraAnimations;
    std::vector<CineAnimClipInfo> options;
};

class PauseAnimationSetterMixerBehaviour : public CharacterTrackBehaviour {
public:
    void MixFrame(engine::Playable& playable, const engine::FrameData& info, engine::Object* bound) override;
    PauseAnimationSetterBehaviour* lastInputPlayed = nullptr;
    PauseAnimationSetterBehaviour* inputToPlay = nullptr;
};

class PauseAnimationSetterTrack : public CharacterTrack {
public:
    ENGINE_TYPE(PauseAnimationSetterTrack, CharacterTrack)
    bool AcceptsClip(const engine::PlayableAsset& asset) const override;
    engine::Playable* CreateMixer(engine::PlayableGraph& graph, engine::SceneObject* owner,
                                  int inputCount) override;
};
