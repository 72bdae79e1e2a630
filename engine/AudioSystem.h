#pragma once
#include <string>
#include <vector>

#include "engine/Object.h"

namespace engine {

class AudioClip;
class AudioOutput;
class AudioSource;
class AudioMixer;
class AudioMixerGroup;

// The audio state of one runtime: the sources that play and the mixers in a snapshot transition, stepped
// once a frame (in the animation phase) by the unscaled frame time. Idle sources are not listed, so a frame
// costs in proportion to what plays.
//
// With an output, each step first mixes as many frames as the step's time holds (counted from the start,
// so steps of any length add up to the clock's time exactly): every playing source's clip and one-shots
// from their playback positions, stepped by the pitch, at the source's volume times its output group's
// chain of volumes (the mixer's parameters as they stand at the step), balanced by its stereo pan; a muted
// source goes on silently, a source held by the global pause neither sounds nor moves. The sum is clipped
// softly into -1..1 and written to the output. Without one nothing is mixed.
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

    // Where later steps' mix goes; none (the default) mixes nothing. The output outlives the runtime or is
    // taken away first.
    void SetOutput(AudioOutput* output);
    AudioOutput* Output() const { return output; }
    // Frames mixed since the output was set.
    long long MixedFrames() const { return mixedFrames; }

    // Adds `count` frames of `clip` from `frame` (advanced past them) into `stereo`, stepping `rate` clip
    // frames per frame, wrapping when `loop`; gains per side. The mixer's inner loop.
    static void MixClip(const AudioClip& clip, double& frame, double rate, bool loop, float left, float right,
                        float* stereo, size_t count);
    // Soft clipping: values up to the knee pass unchanged, louder ones bend towards (never past) 1.
    static void SoftClip(float* samples, size_t count);

private:
    friend class AudioSource;
    friend class AudioMixer;
    AudioSystem() = default;
    void Step(float seconds);
    void Add(AudioSource* source);
    void Remove(AudioSource* source);
    void AddTransition(AudioMixer* mixer);
    void Mix(size_t count);

    std::vector<AudioSource*> sounding;
    AudioOutput* output = nullptr;
    std::vector<float> mix;  // the step's frames
    double mixedSeconds = 0.0;
    long long mixedFrames = 0;
    std::vector<Ref<AudioMixer>> transitions;
    bool globalPause = false;
};

}  // namespace engine
