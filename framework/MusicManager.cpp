/*
 * Starts, cross-fades, pauses, interrupts and stops music through routines that share two sources.
 * The Play overloads lead to Internal_Play, which either starts the music on sourcePlaying at once
 * or sets it up on sourceNext and lets StartPlayingNextMusic move it to sourcePlaying when the
 * fade ends. MusicPlaying switches from intro to main clip and stops a music that does not loop.
 * currentMusic goes with sourcePlaying, so during a cross-fade it is still the outgoing music.
 */
#include "framework/MusicManager.h"

#include <string>

#include "engine/FieldVisitor.h"
#include "engine/Log.h"
#include "engine/SceneObject.h"
#include "engine/Time.h"
#include "framework/AudioManager.h"
#include "framework/Music.h"

namespace KTN {

namespace {

std::string NameOf(const Music* music) {
    return engine::IsAlive(music) ? music->GetName() : std::string("null");
}
const char* FlagText(bool flag) {
    return flag ? "True" : "False";
}
float ClipLength(const engine::Ref<engine::AudioClip>& clip) {
    return clip ? clip->length : 0.0f;
}

}  // namespace

void MusicManager::Describe(engine::FieldVisitor& v) {
    Singleton::Describe(v);
    v.Field("DebugSounds", DebugSounds);
    v.Field("musics", musics);
    v.Field("crossFadeDuration", crossFadeDuration);
    v.Field("fadeOutDuration", fadeOutDuration);
}

engine::Routine MusicManager::Init() {
    GetSceneObject()->KeepAcrossLoads();
    co_return;
}

int MusicManager::GetIndexOfMusic(std::string_view musicName) const {
    for (int i = static_cast<int>(musics.size()) - 1; i >= 0; --i)
        if (musics[i] && musics[i]->GetName() == musicName) return i;
    return -1;
}

void MusicManager::Play(std::string_view musicName, bool crossFade) {
    if (DebugSounds) engine::Debug::LogError("Play " + std::string(musicName));
    Play(GetIndexOfMusic(musicName), crossFade);
}

void MusicManager::Play(int musicIndex, bool crossFade) {
    if (musicIndex < 0 || musicIndex >= static_cast<int>(musics.size())) return;
    Music* music = musics[musicIndex].Get();
    if (DebugSounds) engine::Debug::LogError("Play " + NameOf(music));
    Play(music, crossFade);
}

void MusicManager::Play(Music* music, bool crossFade) {
    if (DebugSounds) engine::Debug::LogError("Play " + NameOf(music) + " " + FlagText(crossFade));
    Internal_Play(music, crossFade, false);
}

// Clears the caller's own reference as well, so a source handed back to the audio manager is no
// longer driven through it.
void MusicManager::ReturnSource(engine::Ref<engine::AudioSource>& source) {
    if (AudioManager* audio = AudioManager::Instance(); audio && source) audio->Stop(source.Get());
    source.Reset();
}

void MusicManager::Internal_Play(Music* music, bool crossFade, bool skipIntro) {
    if (!engine::IsAlive(music)) return;
    musicPaused = false;
    if (crossFade && sourcePlaying) {
        ReturnSource(sourceNext);  // the incoming source of an unfinished cross-fade
        sourceNext = SetupAudioSourceForMusic(music, skipIntro);
        if (!sourceNext) return;
        sourceNext->volume = 0.0f;
        StopRoutine(crossFadeRoutine);
        crossFadeRoutine = StartRoutine(StartPlayingNextMusic(music, skipIntro));
        return;
    }
    // Stop also clears currentMusic, so it has to run before the new music is recorded below.
    if (sourcePlaying) Stop(false);
    sourcePlaying = SetupAudioSourceForMusic(music, skipIntro);
    if (!sourcePlaying) return;
    currentMusic = music;
    musicPlayingRoutine = StartRoutine(MusicPlaying(music, skipIntro));
}

// Expects a non-null music. Returns null when there is no audio manager or it gives no source, and
// Internal_Play then starts no routine.
engine::AudioSource* MusicManager::SetupAudioSourceForMusic(Music* music, bool skipIntro) {
    AudioManager* audio = AudioManager::Instance();
    if (!audio) return nullptr;
    const bool useIntro = !skipIntro && music->intro;
    engine::AudioSource* source =
        audio->Play(useIntro ? music->intro.Get() : music->main.Get(), music->audioMixerGroup.Get());
    if (!source) return nullptr;
    // The intro does not loop; the music's own flag is applied when the clip changes to main.
    source->loop = !useIntro && music->loop;
    source->volume = music->volume;
    source->pitch = music->pitch;
    source->panStereo = music->panStereo;
    return source;
}

engine::Routine MusicManager::MusicPlaying(engine::Ref<Music> music, bool skipIntro) {
    if (!music) co_return;
    if (!skipIntro && music->intro) {
        co_await engine::WaitForSeconds{ClipLength(music->intro)};
        // The source may have been returned or the music destroyed during the wait.
        if (!sourcePlaying || !music) co_return;
        sourcePlaying->clip = music->main;
        sourcePlaying->loop = music->loop;
        sourcePlaying->Play();
    }
    // A looping music is left playing until something else stops it; otherwise the wait below
    // lasts one pass of the main clip.
    if (!music || music->loop) co_return;
    co_await engine::WaitForSeconds{ClipLength(music->main)};
    // An interrupting music that ends leaves the resume to the interrupt, which may come later this frame.
    if (interruptRoutine.IsRunning()) co_return;
    // Reached only with no interrupt running, as Stop would end that routine and with it the
    // resume.
    Stop(false);
}

engine::Routine MusicManager::StartPlayingNextMusic(engine::Ref<Music> music, bool skipIntro) {
    const float duration = static_cast<float>(crossFadeDuration) / 1000.0f;
    if (sourceNext) sourceNext->volume = 0.0f;
    // A music resumed without its intro has its main clip on already.
    bool introDone = skipIntro;
    const double end = engine::Time::RealTimeSinceStart() + duration;
    for (;;) {
        if (musicPaused) co_await engine::WaitForNextFrame{};
        if (duration > 0.0f) {
            const float frameTime = engine::Time::DeltaTime();
            if (sourceNext && music) sourceNext->volume += frameTime * music->volume / duration;
            if (sourcePlaying && currentMusic)
                sourcePlaying->volume -= frameTime * currentMusic->volume / duration;
        }
        // The end comes from real time while the steps above use DeltaTime, so the exact volume is
        // set here whatever the steps added up to. A duration of 0 swaps on the first pass.
        if (engine::Time::RealTimeSinceStart() >= end || !sourcePlaying) {
            ReturnSource(sourcePlaying);
            sourcePlaying = sourceNext;
            if (sourcePlaying && music) sourcePlaying->volume = music->volume;
            sourceNext.Reset();
            currentMusic = music;
            // The outgoing music's routine would otherwise act on the new sourcePlaying, changing
            // its clip or stopping it.
            StopRoutine(musicPlayingRoutine);
            if (music) musicPlayingRoutine = StartRoutine(MusicPlaying(music, introDone));
            co_return;
        }
        // The intro ended during the fade (a paused source has not ended).
        if (music && music->intro && !introDone && sourceNext && !sourceNext->IsPlaying() && !musicPaused) {
            sourceNext->clip = music->main;
            sourceNext->loop = music->loop;
            sourceNext->Play();
            introDone = true;
        }
        co_await engine::WaitForNextFrame{};
    }
}

void MusicManager::FadeIn(Music* music) {
    if (DebugSounds) engine::Debug::LogError("FadeIn " + NameOf(music));
    if (!engine::IsAlive(music)) return;
    if (sourcePlaying) {
        Play(music, true);
        return;
    }
    Play(music, false);
    if (!sourcePlaying) return;
    // Play has just set the music's full volume, so silence has to come after it.
    sourcePlaying->volume = 0.0f;
    StopRoutine(crossFadeRoutine);
    crossFadeRoutine = StartRoutine(FadeInRoutine());
}

engine::Routine MusicManager::FadeInRoutine() {
    const float duration = static_cast<float>(crossFadeDuration) / 1000.0f;
    const double end = engine::Time::RealTimeSinceStart() + duration;
    for (;;) {
        if (!sourcePlaying || !currentMusic) co_return;
        // Tested before the division below, so a duration of 0 sets the full volume and returns.
        if (engine::Time::RealTimeSinceStart() >= end) {
            sourcePlaying->volume = currentMusic->volume;
            co_return;
        }
        sourcePlaying->volume += engine::Time::DeltaTime() * currentMusic->volume / duration;
        co_await engine::WaitForNextFrame{};
    }
}

void MusicManager::Stop(bool fadeOut) {
    if (DebugSounds) engine::Debug::LogError(std::string("Stop ") + FlagText(fadeOut));
    musicPaused = false;
    StopRoutine(musicPlayingRoutine);
    StopRoutine(crossFadeRoutine);
    StopRoutine(interruptRoutine);
    ReturnSource(sourceNext);
    // The fade gets its own copies of the source and music, since both members are cleared right
    // after. Its handle is not kept, so a later Play or Stop does not cut it short.
    if (fadeOut)
        StartRoutine(StopWithFadeOut(sourcePlaying, currentMusic));
    else
        ReturnSource(sourcePlaying);
    currentMusic.Reset();
    sourcePlaying.Reset();
}

engine::Routine MusicManager::StopWithFadeOut(engine::Ref<engine::AudioSource> audioSource,
                                              engine::Ref<Music> music) {
    if (!audioSource || !music) co_return;
    const float duration = static_cast<float>(fadeOutDuration) / 1000.0f;
    for (;;) {
        if (!audioSource) co_return;
        // A volume of 0 or less ends the fade, and a duration of 0 does not reach the division.
        if (audioSource->volume <= 0.0f || duration <= 0.0f) {
            ReturnSource(audioSource);
            co_return;
        }
        audioSource->volume -= engine::Time::DeltaTime() * (music ? music->volume : 1.0f) / duration;
        co_await engine::WaitForNextFrame{};
    }
}

void MusicManager::Pause() {
    musicPaused = true;
    if (sourcePlaying) sourcePlaying->Pause();
    if (sourceNext) sourceNext->Pause();
}

void MusicManager::UnPause() {
    musicPaused = false;
    if (sourcePlaying) sourcePlaying->UnPause();
    if (sourceNext) sourceNext->UnPause();
}

void MusicManager::InterruptWithMusic(Music* music, bool crossFade) {
    if (!engine::IsAlive(music)) return;
    if (!sourcePlaying) {
        Play(music, crossFade);
        return;
    }
    // A second interrupt ends the wait of the first; the music returned to is the one current at
    // that moment.
    StopRoutine(interruptRoutine);
    interruptRoutine = StartRoutine(InterruptCurrentMusic(music, crossFade));
}

engine::Routine MusicManager::InterruptCurrentMusic(engine::Ref<Music> newMusic, bool crossFade) {
    // The music and its position are read before Play, which replaces what is playing.
    engine::Ref<Music> interrupted = currentMusic;
    const float position = sourcePlaying ? sourcePlaying->time : 0.0f;
    Play(newMusic.Get(), crossFade);
    if (!newMusic) co_return;
    if (newMusic->intro) co_await engine::WaitForSeconds{ClipLength(newMusic->intro)};
    float mainWait = ClipLength(newMusic->main);
    // The resume starts one fade early so that it overlaps the end: a 10 s main clip with a 500 ms
    // fade waits 9.5 s.
    if (crossFade) mainWait -= static_cast<float>(crossFadeDuration) / 1000.0f;
    co_await engine::WaitForSeconds{mainWait};
    if (!interrupted) co_return;
    Internal_Play(interrupted.Get(), crossFade, true);
    // During a cross-fade the resumed music is still on sourceNext.
    engine::AudioSource* resumed = crossFade ? sourceNext.Get() : sourcePlaying.Get();
    if (resumed) resumed->time = position;
}

void MusicManager::ChangeMusicVolume(float volume) {
    if (AudioManager* audio = AudioManager::Instance()) audio->ChangeGlobalMusicVolume(volume);
}

engine::Routine MusicManager::FadeOutMusic() {
    if (!sourcePlaying) co_return;
    // Fixed from the starting volume so that the steps are equal: 0.8 gives 20 steps of 0.04. This
    // routine leaves sourcePlaying and currentMusic set.
    const float step = sourcePlaying->volume / 20.0f;
    for (int i = 0; i < 20; ++i) {
        if (!sourcePlaying) co_return;
        sourcePlaying->volume -= step;
        co_await engine::WaitForSeconds{0.025f};
    }
}

}  // namespace KTN
