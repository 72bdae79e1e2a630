/*
 * Tracks what one source plays and keeps the audio system's list in step with it. Play, pause,
 * stop and one-shot calls change the state and then run UpdateListing, which adds or removes the
 * source. While it is listed and not held, the system calls Advance each step and takes it off the
 * list itself once that returns false.
 */
#include "engine/AudioSource.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/AudioSystem.h"
#include "engine/LogCheck.h"
#include "engine/SceneObject.h"

namespace engine {

AudioSource::~AudioSource() {
    // The system lists raw pointers, so a listed source must leave before it goes. `system` is set
    // whenever `listed` is.
    if (listed) system->Remove(this);
}

namespace {
std::string OwnerName(const AudioSource& source) {
    return source.GetSceneObject() ? source.GetSceneObject()->GetName() : std::string("?");
}
}  // namespace

void AudioSource::Play() {
    ENGINE_WARN_IF(!IsActiveAndEnabled(),
                   "Cannot play a disabled audio source on '" + OwnerName(*this) + "'");
    ENGINE_WARN_IF(!clip, "Audio source on '" + OwnerName(*this) + "' has no clip to play");
    playing = true;
    paused = false;
    time = 0.0f;
    frame = 0.0;
    frameTime = 0.0f;
    UpdateListing();
}

void AudioSource::Pause() {
    // An idle source stays unpaused; otherwise the flag would also hold back a later PlayOneShot,
    // which does not clear it.
    if (!playing && oneShots.empty()) return;
    paused = true;
    UpdateListing();
}

void AudioSource::UnPause() {
    paused = false;
    UpdateListing();
}

void AudioSource::Stop() {
    playing = false;
    paused = false;
    time = 0.0f;
    frame = 0.0;
    frameTime = 0.0f;
    oneShots.clear();
    UpdateListing();
}

void AudioSource::PlayOneShot(AudioClip* oneShotClip, float volumeScale) {
    ENGINE_WARN_IF(!IsActiveAndEnabled(),
                   "Cannot play a disabled audio source on '" + OwnerName(*this) + "'");
    ENGINE_WARN_IF(!engine::IsAlive(oneShotClip),
                   "Audio source on '" + OwnerName(*this) + "' was given no clip to play once");
    oneShots.push_back({oneShotClip, volumeScale, 0.0f});
    UpdateListing();
}

void AudioSource::SetGlobalPause(bool value) {
    AudioSystem::Current().globalPause = value;
}

bool AudioSource::GlobalPause() {
    AudioSystem* audio = AudioSystem::TryCurrent();
    return audio && audio->globalPause;
}

void AudioSource::OnEnabled() {
    if (playOnAwake) Play();
}

void AudioSource::OnDisabled() {
    Stop();
}

bool AudioSource::Advance(float seconds) {
    const float step = seconds * std::max(pitch, 0.0f);
    if (playing) {
        const AudioClip* current = clip.Get();
        if (!current) {
            playing = false;
            time = 0.0f;
        } else if (loop) {
            // At 1.9 s in a 2 s clip, a step of 0.3 s wraps to 0.2 s. The length test keeps fmod
            // from a divisor of 0, which gives NaN.
            time = current->length > 0.0f ? std::fmod(time + step, current->length) : 0.0f;
        } else {
            time += step;
            if (time >= current->length) {
                playing = false;
                time = 0.0f;
            }
        }
    }
    // Marks `time` as the mix knows it; a later write to `time` differs and is taken as a seek.
    frameTime = time;
    std::erase_if(oneShots, [step](OneShot& shot) {
        shot.time += step;
        return !shot.clip || shot.time >= shot.clip->length;
    });
    return Sounding();
}

void AudioSource::UpdateListing() {
    const bool sounding = Sounding();
    // Acts on a change only, so a source is in the list at most once.
    if (sounding == listed) return;
    if (!system) system = &AudioSystem::Current();
    if (sounding) {
        system->Add(this);
    } else {
        system->Remove(this);
    }
    listed = sounding;
}

}  // namespace engine
