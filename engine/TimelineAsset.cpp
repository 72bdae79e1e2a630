/*
 * Reads and writes a timeline as a tree of tracks holding clips, and makes the playables that run
 * them. Reading goes from TimelineAsset::Describe through TrackList to each track, its clips and
 * its child tracks; an entry with an unknown type, or a clip that cannot play, is reported and
 * left out while the rest is kept. For playback, GetOutputTracks flattens the tree, and a track
 * supplies its mixer and its clips' behaviours to a PlayableGraph. Activation does its work in the
 * mixer, animation in the clip behaviours, so an animation track keeps the base mixer.
 */
#include "engine/TimelineAsset.h"

#include <cmath>

#include "engine/Animator.h"
#include "engine/FieldVisitor.h"
#include "engine/Log.h"
#include "engine/SceneObject.h"
#include "engine/TypeRegistry.h"

namespace engine {

namespace {

// A new track of a registered track type; none for any other name.
std::unique_ptr<TrackAsset> MakeTrack(const std::string& type) {
    TypeRegistry& registry = TypeRegistry::Global();
    if (!registry.IsA(type, "TrackAsset")) return nullptr;
    std::unique_ptr<Object> made = registry.Create(type);
    // The cast is tested while `made` still owns the object, so one of the wrong class is freed
    // here and ownership moves only on success.
    if (!dynamic_cast<TrackAsset*>(made.get())) return nullptr;
    return std::unique_ptr<TrackAsset>(static_cast<TrackAsset*>(made.release()));
}

void CollectOutputTracks(const std::vector<std::unique_ptr<TrackAsset>>& tracks,
                         std::vector<TrackAsset*>& out) {
    for (const auto& track : tracks) {
        // A parent goes in ahead of its children, and a group without output is still searched for
        // tracks below it.
        if (track->HasOutput()) out.push_back(track.get());
        CollectOutputTracks(track->GetChildTracks(), out);
    }
}

bool Valid(double seconds) {
    return std::isfinite(seconds) && seconds >= 0.0;
}

// Why a clip read for `track` cannot be played; empty when it can.
std::string ClipProblem(const TimelineClip& clip, const TrackAsset& track) {
    if (!Valid(clip.start) || !Valid(clip.duration) || !Valid(clip.easeInDuration) ||
        !Valid(clip.easeOutDuration) || !Valid(clip.clipIn))
        return "a negative or non-finite time";
    // Eases may meet but not overlap: for a 2 s clip, 1 + 1 is accepted and 1.5 + 1 = 2.5 is
    // refused.
    if (clip.easeInDuration + clip.easeOutDuration > clip.duration) return "eases longer than the clip";
    if (clip.asset && !track.AcceptsClip(*clip.asset))
        return std::string("a clip asset ") + clip.asset->TypeName() + " of another track's kind";
    return {};
}

// The activation track's mixer: its object is active while a clip has weight.
class ActivationMixer : public PlayableBehaviour {
public:
    void MixFrame(Playable& playable, const FrameData&, Object* bound) override {
        auto* object = dynamic_cast<SceneObject*>(bound);
        if (!object) return;
        // The first bound object is kept with the state it had before the mixer touched it,
        // because OnBehaviourDestroyed is given no bound object to restore.
        if (!target) {
            target = object;
            before = object->ActiveSelf();
        }
        bool active = false;
        // One input with weight above 0 is enough, so the object stays on across overlapping
        // clips; with no inputs it is switched off.
        for (int i = 0; i < playable.GetInputCount(); ++i)
            active = active || playable.GetInputWeight(i) > 0.0f;
        if (object->ActiveSelf() != active) object->SetActive(active);
    }
    void OnBehaviourDestroyed(Playable&) override {
        if (SceneObject* object = target.Get()) object->SetActive(before);
    }

private:
    Ref<SceneObject> target;
    bool before = false;
};

// An animation clip: plays its state on the bound animator when the clip starts.
class AnimationClipBehaviour : public PlayableBehaviour {
public:
    explicit AnimationClipBehaviour(std::string state) : stateName(std::move(state)) {}
    // The start call carries no bound object, so it only leaves a mark for MixFrame to act on.
    void OnClipStarted(Playable&, const FrameData&) override { pending = true; }
    void MixFrame(Playable&, const FrameData&, Object* bound) override {
        if (!pending) return;
        auto* object = dynamic_cast<SceneObject*>(bound);
        Animator* animator = object ? object->GetComponent<Animator>() : dynamic_cast<Animator*>(bound);
        if (!animator) return;
        // Cleared only once an animator is found: until then each mixed frame tries again, and
        // afterwards the state plays once per start.
        pending = false;
        animator->Play(stateName);
    }

private:
    std::string stateName;
    bool pending = false;
};

}  // namespace

void TimelineClip::Describe(FieldVisitor& v) {
    v.Field("start", start);
    v.Field("duration", duration);
    v.Field("easeInDuration", easeInDuration);
    v.Field("easeOutDuration", easeOutDuration);
    v.Field("clipIn", clipIn);
    v.Field("displayName", displayName);
    const bool reading = v.IsReading();
    // Writing leaves the record out for a clip without an asset. Returning here also skips
    // EndRecord, which pairs only with a BeginRecord that succeeded.
    if ((!reading && !asset) || !v.BeginRecord("asset")) return;
    TypeRegistry& registry = TypeRegistry::Global();
    std::string type = reading ? std::string() : std::string(registry.NameOf(*asset));
    v.String("type", type);
    if (reading) {
        asset.reset();
        if (registry.IsA(type, "PlayableAsset")) {
            std::unique_ptr<Object> made = registry.Create(type);
            if (auto* typed = dynamic_cast<PlayableAsset*>(made.get())) {
                made.release();
                asset.reset(typed);
            }
        }
        if (!asset) {
            v.Invalid("type", "unknown clip type '" + type + "'; the clip is left out");
            // Tells TrackAsset::Describe to drop the clip without a second error line; a missing
            // asset alone would let it pass as a plain clip.
            unreadable = true;
        }
    }
    if (asset) asset->Describe(v);
    v.EndRecord();
}

void TrackList::Describe(FieldVisitor& v, Object* owner) {
    size_t count = tracks.size();
    if (!v.BeginArray("tracks", count)) return;
    const bool reading = v.IsReading();
    // A refused list keeps the tracks it had, because this check comes before the clear below.
    if (reading && count > kMaxTracks && v.RefuseTooMany(detail::TooMany(count, kMaxTracks))) {
        v.EndArray();
        return;
    }
    if (reading) tracks.clear();
    for (size_t i = 0; i < count; ++i) {
        if (!v.BeginRecord({})) continue;
        std::string type = reading ? "TrackAsset" : std::string(TypeRegistry::Global().NameOf(*tracks[i]));
        v.String("type", type);
        if (!reading) {
            tracks[i]->Describe(v);
        } else if (std::unique_ptr<TrackAsset> track = MakeTrack(type)) {
            track->parent = owner;
            track->Describe(v);
            tracks.push_back(std::move(track));
        } else {
            v.Invalid("type",
                      "Unknown track type " + type + " in '" + owner->GetName() + "'; the track is left out");
            // Its fields are read into a track that is dropped, so they are not reported one by one.
            TrackAsset ignored;
            ignored.Describe(v);
        }
        v.EndRecord();
    }
    v.EndArray();
}

// Creates a node without a behaviour but with all its inputs, so that the clips' playables have
// somewhere to connect.
Playable* TrackAsset::CreateMixer(PlayableGraph& graph, SceneObject*, int inputCount) {
    return graph.Create(nullptr, inputCount);
}

Playable* TrackAsset::CreateClipBehaviour(PlayableGraph& graph, SceneObject* owner,
                                          const TimelineClip& clip) {
    return clip.asset ? clip.asset->CreateClipBehaviour(graph, owner) : graph.Create(nullptr, 0);
}

void TrackAsset::Describe(FieldVisitor& v) {
    Asset::Describe(v);
    std::string trackName = GetName();
    v.Field("name", trackName);
    if (v.IsReading()) SetName(std::move(trackName));
    v.Field("clips", clips, TrackList::kMaxClips);
    if (v.IsReading()) {
        // Clips that cannot play are left out, each with its error line; a clip without an asset read
        // with an unknown type was reported by its own description.
        std::vector<TimelineClip> kept;
        for (size_t i = 0; i < clips.size(); ++i) {
            TimelineClip& clip = clips[i];
            // Clips are judged here and not in TimelineClip::Describe because the asset kinds
            // allowed depend on the track. `i` counts the clips as read, so a reported index still
            // matches the data after earlier clips were dropped.
            const std::string problem = clip.unreadable ? std::string() : ClipProblem(clip, *this);
            if (clip.unreadable) continue;
            if (!problem.empty())
                v.Invalid("clips[" + std::to_string(i) + "]",
                          "track '" + GetName() + "' has " + problem + "; the clip is left out");
            else
                kept.push_back(std::move(clip));
        }
        clips = std::move(kept);
    }
    childTracks.Describe(v, this);
}

bool ActivationTrack::AcceptsClip(const PlayableAsset& asset) const {
    return dynamic_cast<const ActivationPlayableAsset*>(&asset) != nullptr;
}

Playable* ActivationTrack::CreateMixer(PlayableGraph& graph, SceneObject*, int inputCount) {
    return graph.Create<ActivationMixer>(inputCount);
}

void AnimationPlayableAsset::Describe(FieldVisitor& v) {
    PlayableAsset::Describe(v);
    v.Field("stateName", stateName);
}

Playable* AnimationPlayableAsset::CreateClipBehaviour(PlayableGraph& graph, SceneObject*) {
    // The behaviour gets its own copy of the state name, so a later change to the asset does not
    // reach a graph already built.
    return graph.Create(std::make_unique<AnimationClipBehaviour>(stateName), 0);
}

bool AnimationTrack::AcceptsClip(const PlayableAsset& asset) const {
    return dynamic_cast<const AnimationPlayableAsset*>(&asset) != nullptr;
}

void TimelineAsset::Describe(FieldVisitor& v) {
    Asset::Describe(v);
    v.Field("duration", duration);
    v.Field("frameRate", frameRate);
    if (v.IsReading()) {
        // A NaN compares false with every number, so the sign test alone would let it through.
        // Zero is accepted as a duration but not as a frame rate.
        if (!std::isfinite(duration) || duration < 0.0) {
            v.Invalid("duration", "a negative or non-finite duration; 0 is used");
            duration = 0.0;
        }
        if (!std::isfinite(frameRate) || frameRate <= 0.0) {
            v.Invalid("frameRate", "a frame rate of 0 or less; 60 is used");
            frameRate = 60.0;
        }
    }
    rootTracks.Describe(v, this);
}

// The pointers do not own their tracks and hold only as long as the timeline keeps them.
std::vector<TrackAsset*> TimelineAsset::GetOutputTracks() const {
    std::vector<TrackAsset*> out;
    CollectOutputTracks(rootTracks.Tracks(), out);
    return out;
}

}  // namespace engine
