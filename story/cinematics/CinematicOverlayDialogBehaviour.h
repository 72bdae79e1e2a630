#pragma once
#include <memory>
#include <string>

#include "engine/Object.h"
#include "engine/Playable.h"
#include "engine/TypeInfo.h"
#include "stations/StartGameWithClient.h"
#include "story/tracks/CustomTrack.h"

class DerezivaMinigamePreset;
class OverlayDialog;
class StartGame;
namespace engine {
class PlayableDirector;
}

// Holds the timeline while an overlay dialogue (or, without one, a photo minigame) plays, once a graph;
// the dialogue's close or the minigame's close resumes it. Its class-wide flag says an overlay dialogue
// clip is active (the camera fader holds still meanwhile).
class CinematicOverlayDialogBehaviour : public CharacterTrackBehaviour {
public:
    CinematicOverlayDialogBehaviour() = default;
    CinematicOverlayDialogBehaviour(const CinematicOverlayDialogBehaviour& other);
    CinematicOverlayDialogBehaviour& operator=(const CinematicOverlayDialogBehaviour&) = delete;
    ~CinematicOverlayDialogBehaviour() override;

    static bool OverlayDialogOn();
    static void OverlayDialogOn(bool value);

    // The first start pauses the director and summons the dialogue, else starts the minigame; with
    // neither (or no manager for the dialogue) an error line naming the clip, and the director resumes.
    void OnClipStarted(engine::Playable& playable, const engine::FrameData& info) override;
    void OnClipPaused(engine::Playable& playable, const engine::FrameData& info) override;

    std::string clipName;
    const OverlayDialog* Dialog = nullptr;
    const DerezivaMinigamePreset* DerezivaPreset = nullptr;
    const StartGame* DerezivaGame = nullptr;
    bool ShowSkipAfterDialog = true;
    std::unique_ptr<StartGameWithClient> aGame;
    bool dialogPlayed = false;
    engine::Ref<engine::PlayableDirector> director;
};

class CinematicOverlayDialogClip : public CharacterClip {
public:
    ENGINE_TYPE(CinematicOverlayDialogClip, CharacterClip)
    void Describe(engine::FieldVisitor& visitor) override;
    engine::Playable* CreateClipBehaviour(engine::PlayableGraph& graph, engine::SceneObject* owner) override;

    CinematicOverlayDialogBehaviour template_;
    engine::Ref<OverlayDialog> Dialog;
    engine::Ref<DerezivaMinigamePreset> MinigamePreset;
    bool ShowSkipAfterDialog = true;
    CinematicOverlayDialogBehaviour* theBehaviour = nullptr;
};

// Does nothing of its own.
class CinematicOverlayDialogMixerBehaviour : public CharacterTrackBehaviour {};

class CinematicOverlayDialogTrack : public CharacterTrack {
public:
    ENGINE_TYPE(CinematicOverlayDialogTrack, CharacterTrack)
    bool AcceptsClip(const engine::PlayableAsset& asset) const override;
    engine::Playable* CreateMixer(engine::PlayableGraph& graph, engine::SceneObject* owner,
                                  int inputCount) override;
};
