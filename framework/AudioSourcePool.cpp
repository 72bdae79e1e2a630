/*
 * Keeps reused audio sources neutral: settings changed by one user are reset before the next, and
 * returned sources let go of their sound.
 */
#include "framework/AudioSourcePool.h"

namespace KTN {

engine::AudioSource* AudioSourcePool::CreateObject() {
    engine::AudioSource* source = AbstractBehaviourPool::CreateObject();
    // The flag is cleared at creation, so a new source does not start sounding by itself.
    if (source) source->playOnAwake = false;
    return source;
}

void AudioSourcePool::OnObjectSpawned(engine::AudioSource* theObject) {
    theObject->loop = false;
    theObject->volume = 1.0f;
    theObject->pitch = 1.0f;
    theObject->panStereo = 0.0f;
    theObject->time = 0.0f;
}

void AudioSourcePool::OnObjectDespawned(engine::AudioSource* theObject) {
    theObject->Stop();
    theObject->clip = nullptr;
}

void AudioSourcePool::OnObjectDeactivated(engine::AudioSource* theObject) {
    OnObjectDespawned(theObject);
}

}  // namespace KTN
