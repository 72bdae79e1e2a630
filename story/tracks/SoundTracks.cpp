/*
 * Turns timeline clips into sound: a clip's start plays its sound effect or switches the music,
 * and a pause callback can stop a looping effect. The flags on each behaviour are latches that
 * nothing here clears, so repeated callbacks act once per behaviour.
 */
#include "story/tracks/SoundTracks.h"

#include "app/data/GameParameters.h"
#include "engine/FieldVisitor.h"
#include "framework/EventHolder.h"
#include "framework/GameEventSystem.h"
#include "framework/Music.h"
#include "framework/MusicManager.h"
#include "framework/SFX.h"
#include "framework/SFXSingletonPlayer.h"
#include "story/cinematics/CineDirectorController.h"

void TimeLineSFXBehaviour::Describe(engine::FieldVisitor& v) {
    v.Field("sfx", sfx);
}

void TimeLineSFXBehaviour::OnClipStarted(engine::Playable&, const engine::FrameData&) {
    if (playing || !sfx) return;
    playing = true;
    GameParameters* parameters = GameParameters::Instance();
    // Without GameParameters the effect is still handed to the player, with a null mixer group.
    KTN::SFXSingletonPlayer::StaticPlay(sfx.Get(), parameters ? parameters->timelineSFXAMG : nullptr);
}

void TimeLineSFXBehaviour::OnClipPaused(engine::Playable&, const engine::FrameData& info) {
    // A weight above 0 means the clip is only paused partway, so its loop goes on. A one-shot
    // effect is left to run out, and `played` limits the stop to one call.
    if (!sfx || !sfx->GetLoop() || !playing || played || info.weight > 0.0f) return;
    played = true;
    KTN::SFXSingletonPlayer::StaticStop(sfx.Get());
}

bool TimeLineSFXTrack::AcceptsClip(const engine::PlayableAsset& asset) const {
    return dynamic_cast<const TimeLineSFXClip*>(&asset) != nullptr;
}

engine::Playable* TimeLineSFXTrack::CreateMixer(engine::PlayableGraph& graph, engine::SceneObject*,
                                                int inputCount) {
    return graph.Create<TimeLineSFXMixerBehaviour>(inputCount);
}

void TimelineMusicBehaviour::Describe(engine::FieldVisitor& v) {
    v.Field("music", music);
}

void TimelineMusicBehaviour::OnClipStarted(engine::Playable&, const engine::FrameData&) {
    const CineDirectorController* director = CineDirectorController::Instance();
    if ((director && director->skipped) || playing) return;
    KTN::MusicManager* manager = KTN::MusicManager::Instance();
    // A clip without music asks for silence. The event below is raised in either case, even when
    // there is no manager.
    if (!music && manager) manager->Stop(false);
    playing = true;
    if (music && manager) manager->Play(music.Get(), true);
    KTN::GameEventSystem::Events().timelineMusicPlay.Invoke();
}

bool TimelineMusicTrack::AcceptsClip(const engine::PlayableAsset& asset) const {
    return dynamic_cast<const TimelineMusicClip*>(&asset) != nullptr;
}
