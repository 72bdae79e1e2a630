#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/Component.h"
#include "engine/TimelineAsset.h"
#include "engine/TypeInfo.h"

namespace engine {

class DirectorSystem;

enum class PlayState { Paused, Playing };
// What a director does when its time reaches the timeline's duration: None stops it (time back to 0),
// Hold keeps it playing at the duration, Loop wraps its time to the start.
enum class DirectorWrapMode { None, Hold, Loop };
// Which clock advances a director: scaled game time (held by time scale 0) or unscaled time.
enum class DirectorUpdateMode { GameTime, UnscaledGameTime };

// Plays a timeline: its time advances once a frame, in the animation phase, while it plays and its
// object is active and it is enabled; an inactive or disabled director holds its time.
// Playing builds a graph: per output track one mixer (TrackAsset::CreateMixer) with one input per clip,
// per clip one behaviour (TrackAsset::CreateClipBehaviour); each advance evaluates it at the new time:
// input weights from the clips' timing, OnClipStarted and OnClipPaused as clips begin and end, MixFrame
// on each mixer and on the behaviours of active clips with the track's bound object.
class PlayableDirector : public Component {
public:
    using Callback = std::function<void(PlayableDirector&)>;

    ENGINE_TYPE(PlayableDirector, Component)
    void Describe(FieldVisitor& visitor) override;

    Ref<TimelineAsset> playableAsset;
    DirectorWrapMode extrapolationMode = DirectorWrapMode::None;
    DirectorUpdateMode timeUpdateMode = DirectorUpdateMode::GameTime;
    double time = 0.0;  // seconds from the timeline's start
    // The speed of the timeline's playback (the root of its graph): 0 holds its time while it plays.
    double speed = 1.0;

    // Writes the time and, while the graph plays, evaluates it there: clips active there start, clips
    // passed over do not.
    void SetTime(double seconds);
    // Evaluates the graph at `time` (nothing without one).
    void Evaluate(double deltaTime = 0.0);
    // The graph of the timeline being played; none before Play and after Stop.
    PlayableGraph* GetGraph() const { return graph.get(); }
    // The mixer node made for `track` in the current graph; none when there is none.
    Playable* GetMixer(const TrackAsset* track) const;

    PlayState state() const { return playState; }
    // The timeline's duration in seconds; 0 without one.
    double duration() const;

    // Plays the timeline from `time`; a timeline other than the one played last starts from 0.
    // Warns and plays nothing without a timeline; nothing while it already plays.
    void Play();
    // Makes `asset` the timeline, then plays.
    void Play(TimelineAsset* asset);
    // Holds the time where it is.
    void Pause();
    // Plays on after Pause; nothing once stopped.
    void Resume();
    // Ends the playback: time back to 0.
    void Stop();

    // The object that a track's output drives (the track is the key); none when unbound or destroyed.
    void SetGenericBinding(const Object* key, Object* value);
    Object* GetGenericBinding(const Object* key) const;
    // The objects that clips' exposed references resolve to, by name.
    void SetReferenceValue(const std::string& name, Object* value);
    Object* GetReferenceValue(const std::string& name) const;
    void OnDestroyed() override;

    // Called when the director starts playing (Play) and when its playback ends (Stop, or the end of the
    // timeline under DirectorWrapMode::None).
    std::vector<Callback> played;
    std::vector<Callback> stopped;
    // Whatever binds this director's tracks to the scene (a game's controller beside it) listens here;
    // RebindTracks asks each to bind them again, as before a timeline is played.
    std::vector<Callback> rebinding;
    void RebindTracks();

private:
    friend class DirectorSystem;
    struct ExposedEntry {
        std::string name;
        Ref<Object> value;
        void Describe(FieldVisitor& visitor);
    };
    // One clip's timing as evaluated (ease lengths 0 for a clip that does not blend), beside its node.
    struct ClipSlot {
        double start = 0.0;
        double end = 0.0;
        double in = 0.0;
        double out = 0.0;
        double clipIn = 0.0;
        Playable* node = nullptr;
        bool playing = false;  // OnClipStarted sent, OnClipPaused not yet
        bool mixes = true;     // the node's behaviour has a MixFrame of its own, kept here for the pass
    };
    // One output track in the graph: its mixer and its clips, in clip order.
    struct TrackNodes {
        TrackAsset* track = nullptr;
        Playable* mixer = nullptr;
        Ref<Object> bound;  // the track's binding, kept in step with SetGenericBinding
        std::vector<ClipSlot> clips;
        // The clips active at the last pass, in clip order, and the times around it in which no clip starts
        // or ends (none after a pause or a disturbed pass).
        std::vector<uint32_t> active;
        double stableFrom = 0.0;
        double stableUntil = -1.0;
    };
    void Advance(double seconds);
    void BuildGraph(const TimelineAsset& asset);
    // Pauses playing clips with their current weight, then tells every behaviour the graph stopped.
    void StopGraph();
    void DestroyGraph();
    void Raise(void (*hook)(PlayableBehaviour&, Playable&));

    std::vector<ExposedEntry> exposedReferences;
    std::unique_ptr<PlayableGraph> graph;
    std::vector<TrackNodes> trackNodes;

    PlayState playState = PlayState::Paused;
    bool started = false;  // played and not stopped since
    const TimelineAsset* playedAsset = nullptr;
    uint64_t evaluations = 0;  // passes begun and pauses, so a pass can tell a hook disturbed it
    std::unordered_map<const Object*, Ref<Object>> bindings;
};

}  // namespace engine
