#pragma once
#include <memory>
#include <string>
#include <type_traits>
#include <vector>

#include "engine/Asset.h"
#include "engine/TypeInfo.h"

namespace engine {

class TrackAsset;

// One clip on a track: where it sits on the timeline, in seconds.
struct TimelineClip {
    double start = 0.0;
    double duration = 0.0;
    std::string displayName;

    double end() const { return start + duration; }
    void Describe(FieldVisitor& visitor);
};

// Owns a list of tracks and describes it as "tracks": each entry names its registered track type in
// "type" ("TrackAsset" when absent) beside the track's own fields.
class TrackList {
public:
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
// their own type names.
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
    // True for tracks whose output a director binds; group tracks have none.
    virtual bool HasOutput() const { return true; }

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

// A timeline: a duration in seconds and a tree of tracks, played by a PlayableDirector.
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

    double duration = 0.0;  // seconds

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

}  // namespace engine
