/*
 * Plays effects on sources obtained from the audio manager and tracks each play as an entry of
 * effect, source and routine. Internal_Play gets a source, starts a routine that times the clip,
 * and records the entry. For a one-shot effect the routine gives the source back and drops the
 * entry; for a looping one it sets up the same source again until something stops it. The stop
 * methods must therefore deal with source, routine and entry together.
 */
#include "framework/SFXAbstractPlayer.h"

#include <string>

#include "engine/FieldVisitor.h"
#include "engine/Log.h"
#include "framework/AudioManager.h"
#include "framework/SFX.h"

namespace KTN {

namespace {

// A source without a clip counts as zero seconds long.
float ClipLength(const engine::AudioSource& source) {
    return source.clip ? source.clip->length : 0.0f;
}

}  // namespace

void SFXAbstractPlayer::OnCreated() {
    currentlyPlaying.clear();
}

void SFXAbstractPlayer::OnDisabled() {
    StopAll();
}

engine::AudioSource* SFXAbstractPlayer::GetAndSetupAudioSource(SFX* sfx,
                                                               engine::AudioMixerGroup* audioMixerGroup) {
    AudioManager* audio = AudioManager::Instance();
    if (!audio) return nullptr;
    const int index = sfx->GetSoundIndex();
    // Play already receives the clip, hence the false below: setup then only fills in the other
    // settings. Both calls use one index, so the settings match the clip.
    engine::AudioSource* source = audio->Play(sfx->GetAudioClip(index), audioMixerGroup);
    if (source) SetupAudioSource(source, sfx, index, false);
    return source;
}

void SFXAbstractPlayer::SetupAudioSource(engine::AudioSource* audioSource, SFX* sfx, int sfxSoundIndex,
                                         bool getAudioClip) {
    if (getAudioClip) audioSource->clip = sfx->GetAudioClip(sfxSoundIndex);
    // Repetition is the work of LoopingSound, which picks a new sound each time; a source looping
    // by itself would repeat the same clip.
    audioSource->loop = false;
    audioSource->volume = sfx->GetVolume(sfxSoundIndex);
    audioSource->pitch = sfx->GetPitch(sfxSoundIndex);
    audioSource->panStereo = sfx->GetPanStereo();
}

void SFXAbstractPlayer::Internal_Play(SFX* sfx, engine::AudioMixerGroup* audioMixerGroup) {
    if (!engine::IsAlive(sfx) || !engine::IsAlive(audioMixerGroup)) return;
    // Checked before a source is requested, since GetAndSetupAudioSource needs at least one sound
    // to index.
    if (sfx->sounds.empty()) {
        engine::Debug::LogError("SFX '" + sfx->GetName() + "' has no sound to play");
        return;
    }
    engine::AudioSource* source = GetAndSetupAudioSource(sfx, audioMixerGroup);
    // Without an audio manager or a source there is nothing to time, so no entry is recorded.
    if (!source) return;
    engine::RoutineHandle routine =
        sfx->GetLoop() ? StartRoutine(LoopingSound(source, sfx)) : StartRoutine(WaitForEndOfSound(source));
    currentlyPlaying.push_back({sfx, source, std::move(routine)});
}

void SFXAbstractPlayer::Internal_PlayNoOverlap(SFX* sfx, engine::AudioMixerGroup* audioMixerGroup) {
    // Stopping must come first, or it would silence the new sound too. A play that Internal_Play
    // then refuses still leaves everything stopped.
    StopAll();
    Internal_Play(sfx, audioMixerGroup);
}

engine::Routine SFXAbstractPlayer::WaitForEndOfSound(engine::Ref<engine::AudioSource> audioSource) {
    co_await engine::WaitForSeconds{audioSource ? ClipLength(*audioSource) : 0.0f};
    // The raw pointer is enough to find the entry, even if the source died during the wait;
    // StopAudioSource checks that it is alive before using it.
    StopAudioSource(audioSource.Raw());
}

engine::Routine SFXAbstractPlayer::LoopingSound(engine::Ref<engine::AudioSource> audioSource,
                                                engine::Ref<SFX> sfx) {
    for (;;) {
        co_await engine::WaitForSeconds{audioSource ? ClipLength(*audioSource) : 0.0f};
        // Either object can be destroyed during the wait, so both are checked again after each
        // one.
        if (!audioSource || !sfx) co_return;
        // The new clip is assigned before the next turn of the loop reads its length, so each wait
        // fits the clip now playing.
        SetupAudioSource(audioSource.Get(), sfx.Get(), sfx->GetSoundIndex(), true);
        audioSource->Play();
    }
}

void SFXAbstractPlayer::StopAll() {
    // Ends the waiting routines first, so none of them later acts on a source released below.
    StopAllRoutines();
    if (AudioManager* audio = AudioManager::Instance()) {
        for (auto it = currentlyPlaying.rbegin(); it != currentlyPlaying.rend(); ++it)
            if (it->audioSource) audio->Stop(it->audioSource.Get());
    }
    // Done even without an audio manager, so no entry outlives its stopped routine.
    currentlyPlaying.clear();
}

void SFXAbstractPlayer::Stop(SFX* sfx) {
    if (!sfx) return;
    AudioManager* audio = AudioManager::Instance();
    // Walking backwards keeps the remaining indices valid while erasing: with plays A, B, A,
    // stopping A erases index 2, skips 1, erases 0 and leaves B.
    for (size_t i = currentlyPlaying.size(); i-- > 0;) {
        SFXPlaying& playing = currentlyPlaying[i];
        if (playing.sfx.Raw() != sfx) continue;
        if (audio && playing.audioSource) audio->Stop(playing.audioSource.Get());
        // Left running, the routine would later stop or restart a source that may by then serve
        // another play.
        StopRoutine(playing.routine);
        currentlyPlaying.erase(currentlyPlaying.begin() + static_cast<std::ptrdiff_t>(i));
    }
}

// Releases one source and drops its entry. WaitForEndOfSound calls this from inside the routine
// whose handle that entry holds, so the routine is left to finish by itself.
void SFXAbstractPlayer::StopAudioSource(engine::AudioSource* audioSource) {
    if (AudioManager* audio = AudioManager::Instance(); audio && engine::IsAlive(audioSource))
        audio->Stop(audioSource);
    for (size_t i = currentlyPlaying.size(); i-- > 0;) {
        if (currentlyPlaying[i].audioSource.Raw() == audioSource) {
            currentlyPlaying.erase(currentlyPlaying.begin() + static_cast<std::ptrdiff_t>(i));
            return;
        }
    }
}

// Entries are appended as they start, so the first match from the back is the latest play. The
// pointer is into the vector and holds only until the list next changes.
SFXAbstractPlayer::SFXPlaying* SFXAbstractPlayer::Newest(SFX* sfx) {
    for (auto it = currentlyPlaying.rbegin(); it != currentlyPlaying.rend(); ++it)
        if (it->sfx.Raw() == sfx) return &*it;
    return nullptr;
}

// On a looping effect the change lasts until the next repetition, when SetupAudioSource computes
// the pitch afresh; SetVolume behaves likewise.
void SFXAbstractPlayer::SetPitch(SFX* sfx, float pitch) {
    if (SFXPlaying* playing = Newest(sfx); playing && playing->audioSource)
        playing->audioSource->pitch = pitch;
}

void SFXAbstractPlayer::SetVolume(SFX* sfx, float volume) {
    if (SFXPlaying* playing = Newest(sfx); playing && playing->audioSource)
        playing->audioSource->volume = volume;
}

void SFXPlayer::Describe(engine::FieldVisitor& v) {
    SFXAbstractPlayer::Describe(v);
    v.Field("audioMixerGroup", audioMixerGroup);
}

void SFXPlayer::Play(SFX* sfx) {
    Internal_Play(sfx, audioMixerGroup.Get());
}

void SFXPlayer::PlayNoOverlap(SFX* sfx) {
    // Everything this player plays is stopped, not just earlier plays of the same effect.
    StopAll();
    Internal_Play(sfx, audioMixerGroup.Get());
}

}  // namespace KTN
