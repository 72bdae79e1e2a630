#pragma once
#include <string_view>
#include <vector>

#include "engine/AudioSource.h"
#include "engine/Object.h"
#include "engine/Routine.h"
#include "engine/TypeInfo.h"
#include "framework/Singleton.h"

namespace KTN {

class Music;

// Plays one music at a time on a pooled source of the audio manager: cross-fades to another on a second
// source, fades in from silence, fades out, pauses, and interrupts the current music with another one
// before resuming it where it was. Cross-fades and fade-ins end on real time, whatever the time scale.
class MusicManager : public Singleton<MusicManager> {
public:
    ENGINE_TYPE(MusicManager, Singleton<MusicManager>)
    void Describe(engine::FieldVisitor& v) override;

    // Keeps the manager across scene loads.
    engine::Routine Init() override;

    // Index of the last listed music of that name; -1 when none.
    int GetIndexOfMusic(std::string_view musicName) const;
    void Play(std::string_view musicName, bool crossFade);
    void Play(int musicIndex, bool crossFade);
    void Play(Music* music, bool crossFade);
    void Internal_Play(Music* music, bool crossFade, bool skipIntro);
    // A started source with the music's intro (unless skipped) or main clip, volume, pitch and pan.
    engine::AudioSource* SetupAudioSourceForMusic(Music* music, bool skipIntro);
    // From silence to the music's volume; a cross-fade when a music plays.
    void FadeIn(Music* music);
    void Stop(bool fadeOut);
    void Pause();
    void UnPause();
    void Resume() { UnPause(); }
    // Plays `music` once, then resumes the current music (without its intro) where it was.
    void InterruptWithMusic(Music* music, bool crossFade);
    void ChangeMusicVolume(float volume);
    // Lowers the playing source to silence in 20 steps over 0.5 s of game time, without stopping it.
    engine::Routine FadeOutMusic();

    bool DebugSounds = false;
    std::vector<engine::Ref<Music>> musics;
    int crossFadeDuration = 500;  // milliseconds
    int fadeOutDuration = 500;    // milliseconds

    engine::Ref<Music> currentMusic;
    engine::Ref<engine::AudioSource> sourcePlaying;
    engine::Ref<engine::AudioSource> sourceNext;
    bool musicPaused = false;

private:
    engine::Routine MusicPlaying(engine::Ref<Music> music, bool skipIntro);
    engine::Routine StartPlayingNextMusic(engine::Ref<Music> music, bool skipIntro);
    engine::Routine FadeInRoutine();
    engine::Routine StopWithFadeOut(engine::Ref<engine::AudioSource> audioSource, engine::Ref<Music> music);
    engine::Routine InterruptCurrentMusic(engine::Ref<Music> newMusic, bool crossFade);
    void ReturnSource(engine::Ref<engine::AudioSource>& source);

    engine::RoutineHandle musicPlayingRoutine;
    engine::RoutineHandle crossFadeRoutine;  // also the fade-in, so that a stop or a cross-fade ends it
    engine::RoutineHandle interruptRoutine;
};

}  // namespace KTN
