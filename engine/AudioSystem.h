#pragma once
#include <string>
#include <vector>

#include "engine/Object.h"

namespace engine {

class AudioSource;
class AudioMixer;
class AudioMixerGroup;

// The audio state of one runtime: the sources that play and the mixers in a snapshot transition, stepped
// once a frame (in the animation phase) by the unscaled frame time. Idle sources are not listed, so a frame
// costs in proportion to what plays.
class AudioSystem {
public:
    // The current runtime's audio system, made and registered with the runtime on first use.
    static AudioSystem& Current();
    // None until something of the current runtime has used audio.
    static AudioSystem* TryCurrent();

    AudioSystem(const AudioSystem&) = delete;
    AudioSystem& operator=(const AudioSystem&) = delete;

    // One entry per clip that plays: a source's clip, then each of its one-shots.
    struct Sound {
        AudioSource* source;
        std::string clip;        // the clip's name
        float volume;            // the source's volume (times the scale for a one-shot)
        AudioMixerGroup* group;  // the source's output group; none when not routed
        bool oneShot;
        bool mute;
        bool held;  // held by the global pause
    };
    // What plays now, in the order the sources started.
    std::vector<Sound> Playing() const;

private:
    friend class AudioSource;
    friend class AudioMixer;
    AudioSystem() = default;
    void Step(float seconds);
    void Add(AudioSource* source);
    void Remove(AudioSource* source);
    void AddTransition(AudioMixer* mixer);

    std::vector<AudioSource*> sounding;
    std::vector<Ref<AudioMixer>> transitions;
    bool globalPause = false;
};

}  // namespace engine
