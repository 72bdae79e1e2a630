#pragma once
#include <memory>
#include <string>
#include <vector>

#include "characters/FacialExpression.h"
#include "engine/FieldCopy.h"
#include "engine/Object.h"
#include "engine/Playable.h"
#include "engine/TimelineAsset.h"
#include "engine/TypeInfo.h"
#include "story/cinematics/CineAnimClipInfo.h"

namespace engine {
class AnimationClip;
class PlayableDirector;
class SceneObject;
}  // namespace engine
class CharacterBehaviour;

// The base of the game's own tracks: the director controller binds each to the scene object named by the
// track's parent, and the track binds the first component of its bound type there.
class CustomTrack : public engine::TrackAsset {
public:
    ENGINE_TYPE(CustomTrack, engine::TrackAsset)
    // The first component of the bound type on `objectToBind` or its active descendants, depth first, becomes
    // the track's binding; none found: "Custom track <name> couldn't bind <type> type." and it is unbound.
    virtual void Bind(engine::SceneObject* objectToBind, engine::PlayableDirector* director);
    // The bound type's name, and its component on an object and its active descendants.
    virtual const char* BoundTypeName() const { return "Component"; }
    virtual engine::Object* FindBound(engine::SceneObject* object) const;
};

// A custom track bound to a component of type T.
template <class T>
class CustomTrackOf : public CustomTrack {
public:
    const char* BoundTypeName() const override { return engine::DeclaredTypeName<T>(); }
    engine::Object* FindBound(engine::SceneObject* object) const override;
};

// The base of the tracks that drive one character.
class CharacterTrack : public CustomTrack {
public:
    ENGINE_TYPE(CharacterTrack, CustomTrack)
    const char* BoundTypeName() const override { return "CharacterBehaviour"; }
    engine::Object* FindBound(engine::SceneObject* object) const override;
};

// The base of character tracks' clips; each kind makes its own behaviour.
class CharacterClip : public engine::PlayableAsset {
public:
    ENGINE_TYPE(CharacterClip, engine::PlayableAsset)
    engine::ClipCaps clipCaps() const override { return engine::ClipCaps::None; }
    // Throws KTN::NotImplementedException.
    engine::Playable* CreateClipBehaviour(engine::PlayableGraph& graph, engine::SceneObject* owner) override;
};

// A clip kind whose behaviour takes the clip's own fields through their one description. The kind (`Self`)
// describes them once, in `template <class R> static void DescribeShared(R& record, FieldVisitor&)`, over
// records that hold them under the same names: the clip itself, read from its timeline, and each behaviour
// it makes, filled by engine::CopyFields. A field added to that description reaches the behaviour with no
// other line. `theBehaviour` is the last behaviour made.
template <class Self, class Behaviour, class Base = CharacterClip>
class DescribedClip : public Base {
public:
    void Describe(engine::FieldVisitor& visitor) override {
        Base::Describe(visitor);
        SharedFields<Self>{static_cast<Self&>(*this)}.Describe(visitor);
    }
    engine::Playable* CreateClipBehaviour(engine::PlayableGraph& graph,
                                          engine::SceneObject* /*owner*/) override {
        auto behaviour = std::make_unique<Behaviour>();
        SharedFields<Self> from{static_cast<Self&>(*this)};
        SharedFields<Behaviour> to{*behaviour};
        engine::CopyFields(from, to);
        theBehaviour = behaviour.get();
        return graph.Create(std::move(behaviour), 0);
    }

    Behaviour* theBehaviour = nullptr;

private:
    // The shared fields of a clip or of a behaviour, as one record.
    template <class R>
    struct SharedFields {
        R& record;
        void Describe(engine::FieldVisitor& visitor) { Self::DescribeShared(record, visitor); }
    };
};

// A track that takes the clips of one kind and mixes them with a plain mixer.
template <class Clip, class Base = CharacterTrack>
class ClipTrack : public Base {
public:
    bool AcceptsClip(const engine::PlayableAsset& asset) const override {
        return dynamic_cast<const Clip*>(&asset) != nullptr;
    }
    engine::Playable* CreateMixer(engine::PlayableGraph& graph, engine::SceneObject* /*owner*/,
                                  int inputCount) override {
        return graph.template Create<engine::PlayableBehaviour>(inputCount);
    }
};

// The base of character tracks' behaviours and mixers: the character bound on the first frame that has one,
// kept for the graph's life.
class CharacterTrackBehaviour : public engine::PlayableBehaviour {
public:
    void MixFrame(engine::Playable& playable, const engine::FrameData& info, engine::Object* bound) override;
    // Takes the bound object when no character is held yet and it is one; answers whether one is held.
    bool BindCharacter(engine::Object* bound);
    engine::Ref<CharacterBehaviour> characterBehaviour;
};

// Who speaks in an overlay dialogue; the name is also the name panel's text.
enum class OverlayCharacterType : int {
    Vinna = 0,
    Froggy = 1,
    Abigail = 2,
    Luciano = 3,
    Missahanna = 4,
    Mirror = 5,
    Zozuzer = 6,
    Donald = 7,
    Rezizev = 8,
    Sandra = 9
};

// What one character does during a step of an overlay dialogue.
struct DialogAnimation {
    std::vector<engine::Ref<engine::AnimationClip>> Clips;
    std::vector<CineAnimClipInfo> AnimClipOptions;
    OverlayCharacterType Character = OverlayCharacterType::Vinna;
    int MouthMoves = 0;
    engine::Ref<FacialExpression> FacialExpressions;
    void Describe(engine::FieldVisitor& visitor);
};

// One step of an overlay dialogue: who speaks, the animations played, the text.
struct CharacterDialogStep {
    OverlayCharacterType Character = OverlayCharacterType::Vinna;
    std::vector<DialogAnimation> DialogAnimations;
    std::string Text;
    void Describe(engine::FieldVisitor& visitor);
};

// The mixer rules of the game's tracks, over a mixer's inputs.
namespace MixRules {
// Weighted sum: Σ value(i) × weight(i) over inputs of positive weight, and the weights' total.
template <class V>
struct Sum {
    V value{};
    float total = 0.0f;
    // The sum with the default taking the weight the inputs leave (none when they reach 1).
    template <class D>
    V WithDefault(const D& defaultValue) const {
        return total < 1.0f ? value + defaultValue * (1.0f - total) : value;
    }
};
template <class V, class ValueOf>
Sum<V> WeightedSum(const engine::Playable& mixer, ValueOf&& valueOf) {
    Sum<V> sum;
    for (int i = 0; i < mixer.GetInputCount(); ++i) {
        const float weight = mixer.GetInputWeight(i);
        if (weight <= 0.0f) continue;
        sum.value = sum.value + valueOf(i) * weight;
        sum.total += weight;
    }
    return sum;
}
// Full weight: the last input whose weight is 1 (within `tolerance`); -1 when none.
int FullWeightInput(const engine::Playable& mixer, float tolerance = 0.0f);
// Greatest weight: the input with the greatest positive weight, the first on a tie; -1 when none.
int GreatestWeightInput(const engine::Playable& mixer);
}  // namespace MixRules

#include "engine/SceneObject.h"

template <class T>
engine::Object* CustomTrackOf<T>::FindBound(engine::SceneObject* object) const {
    return object ? object->GetComponentInChildren<T>() : nullptr;
}

// "<track> on <object>" for a line about a clip that `playable`'s director plays: the director's object,
// "no director" for a graph played without one.
std::string TrackWhere(const char* track, const engine::Playable& playable);
