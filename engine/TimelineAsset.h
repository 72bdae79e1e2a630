#pragma once
#include <memory>
#include <string>
#include <type_traits>
#include <vector>

#include "engine/Asset.h"
#include "engine/Playable.h"
#include "engine/TypeInfo.h"

namespace engine {

class TrackAsset;

// One clip on a track: where it sits on the timeline, in seconds, how long it eases in and out, where in
// its content it starts (clip-in), and its clip asset, read inline with its fields.
struct TimelineClip {
    double start = 0.0;
    double duration = 0.0;
    double easeInDuration = 0.0;
    double easeOutDuration = 0.0;
    double clipIn = 0.0;
    std::string displayName;
    std::shared_ptr<PlayableAsset> asset;
    bool unreadable = false;  // its asset's type was unknown when read: the track leaves it out

    double end() const { return start + duration; }
    ClipCaps clipCaps() const { return asset ? asset->clipCaps() : ClipCaps::None; }
    void Describe(FieldVisitor& visitor);
    // The asset when it is a T, else none.
    template <class T>
    T* Asset() const {
        return dynamic_cast<T*>(asset.get());
    }
};

// Owns a list of tracks and describes it as "tracks": each entry names its registered track type in
// "type" ("TrackAsset" when absent) beside the track's own fields.
class TrackList {
public:
    // Tracks of one list (a timeline's, or a group's): a cinematic has tens; every track is evaluated each
    // frame, so a list past this is refused as it is read.
    static constexpr size_t kMaxTracks = 1000;
    // Clips of one track.
    static constexpr size_t kMaxClips = 10000;
    const std::vector<std::unique_ptr<TrackAsset>>& Tracks() const { return tracks; }
    // Adds a new track of type T under `owner` (the timeline or a track).
    template <class T>
    T* Add(std::string name, Object* owner);
    // `owner` becomes the parent of every track read.
    void Describe(FieldVisitor& visitor, Object* owner);

private:
    std::vector<std::unique_ptr<TrackAsset>> tracks;
};

// A track of a timeline: its clips, and the tracks it holds. Its parent is the group track it sits in,
// or the timeline itself for a track at the top level. The track itself is the key of its output binding
// on a director (PlayableDirector::SetGenericBinding). Track kinds derive from it and register under
// their own type names; a played timeline gets one mixer per output track with one input per clip.
class TrackAsset : public Asset {
public:
    ENGINE_TYPE(TrackAsset, Asset)
    void Describe(FieldVisitor& visitor) override;

    // The group track or timeline this track sits in.
    Object* GetParent() const { return parent; }
    const std::vector<std::unique_ptr<TrackAsset>>& GetChildTracks() const { return childTracks.Tracks(); }
    template <class T = TrackAsset>
    T* CreateTrack(std::string name) {
        return childTracks.Add<T>(std::move(name), this);
    }
    // Adds a clip with a new asset of type C (a plain clip without one) and returns it.
    template <class C = PlayableAsset>
    TimelineClip& CreateClip(double start, double duration);
    // True for tracks whose output a director binds; group tracks have none.
    virtual bool HasOutput() const { return true; }
    // Whether a clip asset of this kind belongs on the track; a clip read with another is left out.
    virtual bool AcceptsClip(const PlayableAsset& /*asset*/) const { return true; }

    // The track's mixer, with `inputCount` inputs; the base mixes nothing.
    virtual Playable* CreateMixer(PlayableGraph& graph, SceneObject* owner, int inputCount);
    // One clip's behaviour: the clip asset's, or a plain one without an asset.
    virtual Playable* CreateClipBehaviour(PlayableGraph& graph, SceneObject* owner, const TimelineClip& clip);

    std::vector<TimelineClip> clips;

private:
    friend class TrackList;
    Object* parent = nullptr;
    TrackList childTracks;
};

// A track that only groups other tracks; its name names what they drive.
class GroupTrack : public TrackAsset {
public:
    ENGINE_TYPE(GroupTrack, TrackAsset)
    bool HasOutput() const override { return false; }
};

// The clip of an activation track: its object is active while it plays.
class ActivationPlayableAsset : public PlayableAsset {
public:
    ENGINE_TYPE(ActivationPlayableAsset, PlayableAsset)
};

// Holds its bound scene object active during its clips and inactive between them; the object gets its
// state of before back when the timeline's graph goes.
class ActivationTrack : public TrackAsset {
public:
    ENGINE_TYPE(ActivationTrack, TrackAsset)
    bool AcceptsClip(const PlayableAsset& asset) const override;
    Playable* CreateMixer(PlayableGraph& graph, SceneObject* owner, int inputCount) override;
};

// The clip of an animation track: the animator state it plays when it starts.
class AnimationPlayableAsset : public PlayableAsset {
public:
    ENGINE_TYPE(AnimationPlayableAsset, PlayableAsset)
    void Describe(FieldVisitor& visitor) override;
    ClipCaps clipCaps() const override { return ClipCaps::All; }
    Playable* CreateClipBehaviour(PlayableGraph& graph, SceneObject* owner) override;
    std::string stateName;
};

// Plays its clips' states on the animator it is bound to.
class AnimationTrack : public TrackAsset {
public:
    ENGINE_TYPE(AnimationTrack, TrackAsset)
    bool AcceptsClip(const PlayableAsset& asset) const override;
};

// A timeline: a duration in seconds, a frame rate and a tree of tracks, played by a PlayableDirector.
class TimelineAsset : public Asset {
public:
    ENGINE_TYPE(TimelineAsset, Asset)
    void Describe(FieldVisitor& visitor) override;

    const std::vector<std::unique_ptr<TrackAsset>>& GetRootTracks() const { return rootTracks.Tracks(); }
    // Every track with an output, depth first in the order of the tracks.
    std::vector<TrackAsset*> GetOutputTracks() const;
    // Adds a track at the top level, or under `parent` when given.
    template <class T = TrackAsset>
    T* CreateTrack(std::string name, TrackAsset* parent = nullptr) {
        return parent ? parent->CreateTrack<T>(std::move(name)) : rootTracks.Add<T>(std::move(name), this);
    }

    double duration = 0.0;    // seconds
    double frameRate = 60.0;  // frames a second; a skip stops two frames before the end

private:
    TrackList rootTracks;
};

template <class T>
T* TrackList::Add(std::string name, Object* owner) {
    static_assert(std::is_base_of_v<TrackAsset, T>);
    auto track = std::make_unique<T>();
    T* raw = track.get();
    raw->SetName(std::move(name));
    raw->parent = owner;
    tracks.push_back(std::move(track));
    return raw;
}

template <class C>
TimelineClip& TrackAsset::CreateClip(double start, double duration) {
    TimelineClip& clip = clips.emplace_back();
    clip.start = start;
    clip.duration = duration;
    if constexpr (!std::is_same_v<C, PlayableAsset>) clip.asset = std::make_shared<C>();
    return clip;
}

}  // namespace engine
