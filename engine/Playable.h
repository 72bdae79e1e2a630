#pragma once
#include <memory>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/Asset.h"
#include "engine/Object.h"
#include "engine/TypeInfo.h"

namespace engine {

class FieldVisitor;
class Playable;
class PlayableGraph;
class PlayableDirector;
class SceneObject;
struct TimelineClip;

// What a clip of a track can do: blend with overlapping clips and ease in and out, start inside its
// content (clip-in). Tracks read them from their clips' assets.
enum class ClipCaps : unsigned { None = 0, ClipIn = 1, Blending = 2, All = 3 };
constexpr bool HasCap(ClipCaps caps, ClipCaps cap) {
    return (static_cast<unsigned>(caps) & static_cast<unsigned>(cap)) != 0;
}

// What one evaluation tells a behaviour: the time step, and the weight its clip has in its track (0 once
// the clip has ended).
struct FrameData {
    double deltaTime = 0.0;
    float weight = 1.0f;
};

// The runtime side of a clip or a track in a played timeline. A clip's behaviour is a copy of its clip
// asset's template; a track's mixer sees one input per clip. The hooks run on the director's time.
class PlayableBehaviour {
public:
    virtual ~PlayableBehaviour() = default;
    // Fields a clip's template reads inline from its clip asset ("template": {...}).
    virtual void Describe(FieldVisitor& /*visitor*/) {}

    virtual void OnBehaviourCreated(Playable& /*playable*/) {}
    virtual void OnBehaviourDestroyed(Playable& /*playable*/) {}
    virtual void OnTimelineStarted(Playable& /*playable*/) {}
    virtual void OnTimelineStopped(Playable& /*playable*/) {}
    virtual void OnClipStarted(Playable& /*playable*/, const FrameData& /*info*/) {}
    virtual void OnClipPaused(Playable& /*playable*/, const FrameData& /*info*/) {}
    // Each evaluated frame: on a track's mixer, and on the behaviours of its active clips. `bound` is the
    // track's bound object, none when unbound.
    virtual void MixFrame(Playable& /*playable*/, const FrameData& /*info*/, Object* /*bound*/) {}
};

// One node of a graph: its behaviour, its inputs with their weights, its local time and duration, and
// for a clip's node the timeline clip it plays.
class Playable {
public:
    PlayableBehaviour* GetBehaviour() const { return behaviour.get(); }
    template <class T>
    T* GetBehaviour() const {
        return dynamic_cast<T*>(behaviour.get());
    }
    int GetInputCount() const { return static_cast<int>(inputs.size()); }
    // None (weight 0) outside 0..count-1.
    Playable* GetInput(int index) const {
        return index >= 0 && index < GetInputCount() ? inputs[static_cast<size_t>(index)] : nullptr;
    }
    float GetInputWeight(int index) const {
        return index >= 0 && index < GetInputCount() ? weights[static_cast<size_t>(index)] : 0.0f;
    }
    void SetInputWeight(int index, float weight) {
        if (index >= 0 && index < GetInputCount()) weights[static_cast<size_t>(index)] = weight;
    }
    double GetTime() const { return localTime; }
    double GetDuration() const { return duration; }
    void SetDuration(double seconds) { duration = seconds; }
    PlayableGraph& GetGraph() const { return *graph; }
    // The clip this node plays; none for a mixer.
    const TimelineClip* GetClip() const { return clip; }
    // False when its behaviour is known to keep PlayableBehaviour's empty MixFrame: the director then
    // calls none.
    bool MixesFrames() const { return mixesFrames; }

private:
    friend class PlayableGraph;
    friend class PlayableDirector;
    PlayableGraph* graph = nullptr;
    std::unique_ptr<PlayableBehaviour> behaviour;
    std::vector<Playable*> inputs;
    std::vector<float> weights;
    const TimelineClip* clip = nullptr;
    double localTime = 0.0;
    double duration = 0.0;
    bool mixesFrames = true;
};

// Whether behaviours of exactly type B have a MixFrame of their own (B's or a base's other than
// PlayableBehaviour's): naming the member through B gives a pointer of the class that declares it.
template <class B>
constexpr bool kOwnMixFrame = !std::is_same_v<decltype(&B::MixFrame), decltype(&PlayableBehaviour::MixFrame)>;

// The nodes of one played timeline, in creation order; the director that plays it resolves references.
class PlayableGraph {
public:
    explicit PlayableGraph(PlayableDirector* director) : director(director) {}
    // A node of `behaviour` (a plain one when none) with `inputCount` inputs, each of weight 0.
    Playable* Create(std::unique_ptr<PlayableBehaviour> behaviour, int inputCount = 0);
    // A node of a new behaviour of type B made from `args`.
    template <class B, class... Args>
    Playable* Create(int inputCount = 0, Args&&... args) {
        Playable* node = Create(std::make_unique<B>(std::forward<Args>(args)...), inputCount);
        node->mixesFrames = kOwnMixFrame<B>;
        return node;
    }
    void Connect(Playable* input, Playable* mixer, int slot);
    PlayableDirector* GetResolver() const { return director; }
    const std::vector<std::unique_ptr<Playable>>& Nodes() const { return nodes; }

private:
    PlayableDirector* director;
    std::vector<std::unique_ptr<Playable>> nodes;
};

// The asset of one clip, read inline in its timeline clip ("asset": {"type": ..., fields}). Each clip kind
// registers under its own type name.
class PlayableAsset : public Asset {
public:
    ENGINE_TYPE(PlayableAsset, Asset)
    virtual ClipCaps clipCaps() const { return ClipCaps::None; }
    // The clip's behaviour node; the base makes a plain behaviour.
    virtual Playable* CreateClipBehaviour(PlayableGraph& graph, SceneObject* owner);
};

// A clip asset whose behaviour is a copy of its `template` (behaviour type B).
template <class B>
class PlayableAssetOf : public PlayableAsset {
public:
    void Describe(FieldVisitor& visitor) override;
    Playable* CreateClipBehaviour(PlayableGraph& graph, SceneObject* /*owner*/) override {
        return graph.Create<B>(0, template_);
    }
    B template_;
};

// A reference a clip keeps by name; the director playing it gives the object (PlayableDirector's
// SetReferenceValue), else the default value the clip holds.
struct ExposedReference {
    std::string exposedName;
    Ref<Object> defaultValue;
    void Describe(FieldVisitor& visitor);
    Object* Resolve(const PlayableDirector* resolver) const;
};

}  // namespace engine

#include "engine/FieldVisitor.h"

template <class B>
void engine::PlayableAssetOf<B>::Describe(FieldVisitor& visitor) {
    PlayableAsset::Describe(visitor);
    if (visitor.BeginRecord("template")) {
        template_.Describe(visitor);
        visitor.EndRecord();
    }
}
