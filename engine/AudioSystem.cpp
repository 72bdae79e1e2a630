#include "engine/AudioSystem.h"

#include <algorithm>
#include <memory>

#include "engine/AudioMixer.h"
#include "engine/AudioSource.h"
#include "engine/PerRuntime.h"

namespace engine {

AudioSystem* AudioSystem::TryCurrent() {
    return PerRuntime<AudioSystem>::TryCurrent();
}

AudioSystem& AudioSystem::Current() {
    return PerRuntime<AudioSystem>::Current(
        Runtime::Phase::Animation, [] { return std::shared_ptr<AudioSystem>(new AudioSystem()); },
        [](AudioSystem& system, Runtime& runtime) { system.Step(runtime.Time().unscaledDeltaTime); });
}

void AudioSystem::Step(float seconds) {
    std::erase_if(sounding, [&](AudioSource* source) {
        if (globalPause && !source->ignoreListenerPause) return false;
        if (source->Advance(seconds)) return false;
        source->listed = false;
        return true;
    });
    std::erase_if(transitions,
                  [seconds](Ref<AudioMixer>& mixer) { return !mixer || !mixer->StepTransition(seconds); });
}

void AudioSystem::Add(AudioSource* source) {
    sounding.push_back(source);
}

void AudioSystem::Remove(AudioSource* source) {
    std::erase(sounding, source);
}

void AudioSystem::AddTransition(AudioMixer* mixer) {
    if (std::find(transitions.begin(), transitions.end(), mixer) == transitions.end())
        transitions.emplace_back(mixer);
}

std::vector<AudioSystem::Sound> AudioSystem::Playing() const {
    std::vector<Sound> out;
    for (AudioSource* source : sounding) {
        const bool held = globalPause && !source->ignoreListenerPause;
        AudioMixerGroup* group = source->outputAudioMixerGroup.Get();
        if (source->playing && source->clip)
            out.push_back(
                {source, source->clip->GetName(), source->volume, group, false, source->mute, held});
        for (const auto& shot : source->oneShots)
            if (shot.clip)
                out.push_back({source, shot.clip->GetName(), source->volume * shot.volumeScale, group, true,
                               source->mute, held});
    }
    return out;
}

}  // namespace engine
