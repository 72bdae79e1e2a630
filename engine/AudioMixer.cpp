/*
 * Keeps a mixer's parameters in decibels by name and turns them into linear gains for the groups.
 * A group stores only the name of its volume parameter, so a changed value counts from the next
 * ChainGain on. Transitions write to the same map: a snapshot's targets become moves, each
 * pointing at a map value, which the audio system steps until they end or are replaced.
 */
#include "engine/AudioMixer.h"

#include <algorithm>
#include <cmath>

#include "engine/AudioSystem.h"
#include "engine/Runtime.h"

namespace engine {

AudioMixerGroup::AudioMixerGroup(AudioMixer& owner, std::string name, AudioMixerGroup* parentGroup)
    : mixer(&owner), parent(parentGroup), path(parentGroup ? parentGroup->Path() + "/" + name : name) {
    SetName(std::move(name));
}

float AudioMixerGroup::ChainGain() const {
    float gain = 1.0f;
    // Gains multiply up the chain, so two groups at -20 dB each give 0.1 × 0.1 = 0.01. A gain of 0
    // ends the walk, as no parent can raise it.
    for (const AudioMixerGroup* group = this; group && gain > 0.0f; group = group->parent) {
        float decibels = 0.0f;
        if (!group->volumeParameter.empty() && mixer->GetFloat(group->volumeParameter, decibels))
            gain *= AudioMixer::DecibelToGain(decibels);
    }
    return gain;
}

AudioMixerSnapshot::AudioMixerSnapshot(AudioMixer& owner, std::string name) : mixer(&owner) {
    SetName(std::move(name));
}

void AudioMixerSnapshot::SetTarget(std::string parameter, float value) {
    targets[std::move(parameter)] = value;
}

void AudioMixerSnapshot::TransitionTo(float timeToReach) {
    mixer->TransitionToSnapshot(*this, timeToReach);
}

AudioMixer::AudioMixer(std::string name) {
    SetName(std::move(name));
    // Made directly, not through AddGroup, whose default parent Master() reads the first group,
    // and there is none yet.
    groups.push_back(std::make_unique<AudioMixerGroup>(*this, "Master", nullptr));
}

AudioMixer::~AudioMixer() = default;

void AudioMixer::ExposeParameter(std::string name, float initial) {
    parameters[std::move(name)] = initial;
}

bool AudioMixer::SetFloat(std::string_view name, float value) {
    auto it = parameters.find(name);
    if (it == parameters.end()) return false;
    it->second = value;
    // A move is found by the address of the value it drives. With the last one gone, the next step
    // reports the transition ended.
    std::erase_if(moves, [&](const Move& m) { return m.value == &it->second; });
    return true;
}

bool AudioMixer::GetFloat(std::string_view name, float& value) const {
    auto it = parameters.find(name);
    if (it == parameters.end()) return false;
    value = it->second;
    return true;
}

float AudioMixer::DecibelToGain(float decibels) {
    if (!(decibels > -80.0f)) return 0.0f;  // NaN too
    return std::pow(10.0f, decibels / 20.0f);
}

AudioMixerGroup* AudioMixer::AddGroup(std::string name, AudioMixerGroup* parent) {
    groups.push_back(std::make_unique<AudioMixerGroup>(*this, std::move(name), parent ? parent : Master()));
    return groups.back().get();
}

std::vector<AudioMixerGroup*> AudioMixer::FindMatchingGroups(std::string_view subPath) const {
    std::vector<AudioMixerGroup*> out;
    // Slashes on both sides make only whole names match: "Music" is found in "/Master/Music/" but
    // not in "/Master/Musical/".
    const std::string needle = "/" + std::string(subPath) + "/";
    for (auto& group : groups)
        if (subPath.empty() || ("/" + group->Path() + "/").find(needle) != std::string::npos)
            out.push_back(group.get());
    return out;
}

AudioMixerSnapshot* AudioMixer::AddSnapshot(std::string name) {
    snapshots.push_back(std::make_unique<AudioMixerSnapshot>(*this, std::move(name)));
    return snapshots.back().get();
}

AudioMixerSnapshot* AudioMixer::FindSnapshot(std::string_view name) const {
    for (auto& snapshot : snapshots)
        if (snapshot->GetName() == name) return snapshot.get();
    return nullptr;
}

void AudioMixer::TransitionToSnapshot(const AudioMixerSnapshot& snapshot, float timeToReach) {
    // Replaces a running transition; parameters stay where it had brought them and start the new
    // one from there.
    moves.clear();
    for (auto& [name, target] : snapshot.Targets()) {
        auto it = parameters.find(name);
        if (it != parameters.end()) moves.push_back({&it->second, it->second, target});
    }
    transitionLength = timeToReach;
    transitionElapsed = 0.0f;
    // Without a runtime nothing would step the transition: it lands at once.
    if (timeToReach <= 0.0f || !Runtime::TryCurrent()) {
        StepTransition(0.0f);
        return;
    }
    if (!moves.empty()) AudioSystem::Current().AddTransition(this);
}

bool AudioMixer::StepTransition(float seconds) {
    transitionElapsed += seconds;
    // The end writes the targets themselves, free of rounding. A length of 0 also ends here,
    // before the division below.
    if (transitionElapsed >= transitionLength) {
        for (Move& m : moves) *m.value = m.to;
        moves.clear();
        return false;
    }
    const float t = transitionElapsed / transitionLength;
    // From -20 to 0 dB over 2 s, 0.5 s in: t is 0.25 and the value -15 dB.
    for (Move& m : moves) *m.value = m.from + (m.to - m.from) * t;
    return !moves.empty();
}

}  // namespace engine
