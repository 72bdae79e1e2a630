#pragma once
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Asset.h"
#include "engine/TypeInfo.h"

namespace engine {

class AudioMixer;

// A group of a mixer: sources routed to it play through the mixer. Owned by its mixer.
class AudioMixerGroup : public Asset {
public:
    AudioMixerGroup(AudioMixer& mixer, std::string name, AudioMixerGroup* parent);

    ENGINE_TYPE(AudioMixerGroup, Asset)

    AudioMixer* GetAudioMixer() const { return mixer; }
    AudioMixerGroup* GetParent() const { return parent; }
    // Names from the root group down to this one, joined by '/': "Master/SFX". Made once, when the group is
    // made (a group keeps its name and parent), so reading a long chain of groups stays linear.
    const std::string& Path() const { return path; }

    // The exposed parameter that sets this group's volume in decibels ("GlobalMusicVolume"); empty or a
    // name the mixer does not expose: 0 dB.
    std::string volumeParameter;
    // The linear gain of this group and every group above it: the product of 10^(dB / 20) of their
    // volumes, 0 at -80 dB or below.
    float ChainGain() const;

private:
    AudioMixer* mixer;
    AudioMixerGroup* parent;
    std::string path;
};

// A named set of target values for some of a mixer's exposed parameters. Owned by its mixer.
class AudioMixerSnapshot : public Asset {
public:
    AudioMixerSnapshot(AudioMixer& mixer, std::string name);

    ENGINE_TYPE(AudioMixerSnapshot, Asset)

    AudioMixer* GetAudioMixer() const { return mixer; }
    // The value this snapshot gives a parameter; names the mixer does not expose are skipped by transitions.
    void SetTarget(std::string parameter, float value);
    const std::map<std::string, float, std::less<>>& Targets() const { return targets; }

    // Moves the mixer's parameters linearly from their current values to this snapshot's over
    // `timeToReach` seconds of real time (time scale does not slow it); at once for 0 or less.
    void TransitionTo(float timeToReach);

private:
    AudioMixer* mixer;
    std::map<std::string, float, std::less<>> targets;
};

// A mixer: exposed parameters in decibels by name, a tree of groups under "Master", and snapshots.
class AudioMixer : public Asset {
public:
    explicit AudioMixer(std::string name = {});
    ~AudioMixer() override;

    ENGINE_TYPE(AudioMixer, Asset)
    // Parameters, groups (by parent path) and snapshots with their targets.
    void Describe(FieldVisitor& visitor) override;
    // A group by name or path, or a snapshot by name.
    Object* SubAsset(std::string_view name) override;

    // Adds a parameter (or resets an existing one) with its initial value.
    void ExposeParameter(std::string name, float initial);
    // False, changing nothing, when the mixer has no parameter of that name. A value set here wins over a
    // running snapshot transition: the transition no longer moves that parameter.
    bool SetFloat(std::string_view name, float value);
    // False, leaving `value` as it is, when the mixer has no parameter of that name.
    bool GetFloat(std::string_view name, float& value) const;
    // Linear gain of a level in decibels: 10^(dB / 20), 0 at -80 dB (the mixer's silence) or below.
    static float DecibelToGain(float decibels);

    AudioMixerGroup* Master() const { return groups.front().get(); }
    // A new group under `parent` (the master group when none).
    AudioMixerGroup* AddGroup(std::string name, AudioMixerGroup* parent = nullptr);
    // Every group whose path holds `subPath` as whole names ("Music", "Master/Music"), parents before their
    // children; every group for an empty path.
    std::vector<AudioMixerGroup*> FindMatchingGroups(std::string_view subPath) const;

    AudioMixerSnapshot* AddSnapshot(std::string name);
    // The first snapshot of that name; none when missing.
    AudioMixerSnapshot* FindSnapshot(std::string_view name) const;

    bool InTransition() const { return !moves.empty(); }

private:
    friend class AudioMixerSnapshot;
    friend class AudioSystem;
    void TransitionToSnapshot(const AudioMixerSnapshot& snapshot, float timeToReach);
    // Advances the running transition by `seconds` of real time; false once it has ended.
    bool StepTransition(float seconds);

    struct Move {
        float* value;  // in `parameters`, whose nodes never move
        float from;
        float to;
    };

    std::map<std::string, float, std::less<>> parameters;
    std::vector<std::unique_ptr<AudioMixerGroup>> groups;
    std::vector<std::unique_ptr<AudioMixerSnapshot>> snapshots;
    std::vector<Move> moves;  // of the running transition
    float transitionLength = 0.0f;
    float transitionElapsed = 0.0f;
};

}  // namespace engine
