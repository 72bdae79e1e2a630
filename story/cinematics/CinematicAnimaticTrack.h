#pragma once
#include <memory>
#include <string>

#include "engine/Object.h"
#include "engine/Playable.h"
#include "engine/TypeInfo.h"
#include "story/tracks/CustomTrack.h"

namespace engine {
class PlayableDirector;
}
class AnimaticInfo;

// The scene's timeline director whose object is "CinematicDirector", for the clips that are given none;
// the first look-up warns "<where>: _director not set".
engine::PlayableDirector* FindCinematicDirector(engine::Ref<engine::PlayableDirector>& director,
                                                const std::string& where);

// Holds the timeline while the game's animatic player plays a video, once a graph; the video's end
// resumes it, or after a skip of the timeline reports the cinematic's end.
class CinematicAnimaticBehaviour : public CharacterTrackBehaviour {
public:
    CinematicAnimaticBehaviour() = default;
    CinematicAnimaticBehaviour(const CinematicAnimaticBehaviour& other);
    CinematicAnimaticBehaviour& operator=(const CinematicAnimaticBehaviour&) = delete;
    ~CinematicAnimaticBehaviour() override;

    void OnClipStarted(engine::Playable& playable, const engine::FrameData& info) override;
    void OnAnimaticEnd();

    std::string AnimaticName;
    const AnimaticInfo* animaticInfo = nullptr;
    bool animaticPlayed = false;
    engine::Ref<engine::PlayableDirector> director;

private:
    bool animaticPlaying = false;
    // Lets the player's end callback outlive the graph safely.
    std::shared_ptr<bool> alive = std::make_shared<bool>(true);
};

class CinematicAnimaticClip : public CharacterClip {
public:
    ENGINE_TYPE(CinematicAnimaticClip, CharacterClip)
    void Describe(engine::FieldVisitor& visitor) override;
    engine::Playable* CreateClipBehaviour(engine::PlayableGraph& graph, engine::SceneObject* owner) override;

    CinematicAnimaticBehaviour template_;
    std::string animaticName;
    engine::Ref<::AnimaticInfo> AnimaticInfo;
    CinematicAnimaticBehaviour* theBehaviour = nullptr;
};

// Does nothing of its own.
class CinematicAnimaticMixerBehaviour : public CharacterTrackBehaviour {};

class CinematicAnimaticTrack : public CharacterTrack {
public:
    ENGINE_TYPE(CinematicAnimaticTrack, CharacterTrack)
    bool AcceptsClip(const engine::PlayableAsset& asset) const override;
    engine::Playable* CreateMixer(engine::PlayableGraph& graph, engine::SceneObject* owner,
                                  int inputCount) override;
};
