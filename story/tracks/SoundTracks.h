#pragma once
#include "engine/Object.h"
#include "engine/Playable.h"
#include "engine/TimelineAsset.h"
#include "engine/TypeInfo.h"

namespace KTN {
class Music;
class SFX;
}  // namespace KTN

// A sound effect started when its clip starts; a looping one stops when its clip ends (not on a pause).
class TimeLineSFXBehaviour : public engine::PlayableBehaviour {
public:
    void Describe(engine::FieldVisitor& visitor) override;
    void OnClipStarted(engine::Playable& playable, const engine::FrameData& info) override;
    void OnClipPaused(engine::Playable& playable, const engine::FrameData& info) override;
    engine::Ref<KTN::SFX> sfx;
    bool playing = false;
    bool played = false;
};

// The sound-effect track's mixer: nothing of its own.
class TimeLineSFXMixerBehaviour : public engine::PlayableBehaviour {};

class TimeLineSFXClip : public engine::PlayableAssetOf<TimeLineSFXBehaviour> {
public:
    ENGINE_TYPE(TimeLineSFXClip, engine::PlayableAsset)
};

// Plays sound effects through the scene-wide player and the timeline's mixer group; bound to nothing.
class TimeLineSFXTrack : public engine::TrackAsset {
public:
    ENGINE_TYPE(TimeLineSFXTrack, engine::TrackAsset)
    bool AcceptsClip(const engine::PlayableAsset& asset) const override;
    engine::Playable* CreateMixer(engine::PlayableGraph& graph, engine::SceneObject* owner,
                                  int inputCount) override;
};

// Switches the game's music when its clip starts (once a graph): none stops the music; raises
// timelineMusicPlay. Nothing after a skip.
class TimelineMusicBehaviour : public engine::PlayableBehaviour {
public:
    void Describe(engine::FieldVisitor& visitor) override;
    void OnClipStarted(engine::Playable& playable, const engine::FrameData& info) override;
    engine::Ref<KTN::Music> music;
    bool playing = false;
};

class TimelineMusicClip : public engine::PlayableAssetOf<TimelineMusicBehaviour> {
public:
    ENGINE_TYPE(TimelineMusicClip, engine::PlayableAsset)
    engine::ClipCaps clipCaps() const override { return engine::ClipCaps::ClipIn; }
};

// The music track: the default mixer, bound to nothing (the director controller passes it over).
class TimelineMusicTrack : public engine::TrackAsset {
public:
    ENGINE_TYPE(TimelineMusicTrack, engine::TrackAsset)
    bool AcceptsClip(const engine::PlayableAsset& asset) const override;
};
