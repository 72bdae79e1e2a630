#include "engine/AudioSystem.h"

#include <algorithm>
#include <memory>
#include <utility>

#include "engine/AudioMixer.h"
#include "engine/AudioSource.h"
#include "engine/Runtime.h"

namespace engine {

namespace {
// Each runtime's audio system lives in the step registered with that runtime, so it ends with the
// runtime; these weak links answer "none" from then on, even for a new runtime at the same address.
std::vector<std::pair<Runtime*, std::weak_ptr<AudioSystem>>>& Systems() {
    static std::vector<std::pair<Runtime*, std::weak_ptr<AudioSystem>>> systems;
    return systems;
}
}  // namespace

AudioSystem* AudioSystem::TryCurrent() {
    Runtime* runtime = Runtime::TryCurrent();
    auto& systems = Systems();
    std::erase_if(systems, [](auto& entry) { return entry.second.expired(); });
    for (auto& [owner, system] : systems)
        if (owner == runtime) return system.lock().get();
    return nullptr;
}

AudioSystem& AudioSystem::Current() {
    if (AudioSystem* existing = TryCurrent()) return *existing;
    Runtime& runtime = Runtime::Current();
    std::shared_ptr<AudioSystem> system(new AudioSystem());
    Systems().emplace_back(&runtime, system);
    runtime.AddSystem(Runtime::Phase::Animation,
                      [system, &runtime] { system->Step(runtime.Time().unscaledDeltaTime); });
    return *system;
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
