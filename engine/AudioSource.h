#pragma once
#include <vector>

#include "engine/AudioClip.h"
#include "engine/AudioMixer.h"
#include "engine/Component.h"
#include "engine/TypeInfo.h"

namespace engine {

class AudioSystem;

// Plays a clip. Playback advances by the unscaled frame time times the pitch (time scale does not touch
// audio): a non-looping source stops at the clip's end, a looping one wraps. While the audio system has an
// output, each step also mixes the clip's samples from the playback position (see AudioSystem).
class AudioSource : public Component {
public:
    AudioSource() = default;
    ~AudioSource() override;

    ENGINE_TYPE(AudioSource, Component)
    void Describe(FieldVisitor& visitor) override;

    Ref<AudioClip> clip;
    Ref<AudioMixerGroup> outputAudioMixerGroup;
    bool loop = false;
    float volume = 1.0f;
    float pitch = 1.0f;                // playback speed; 0 or less holds the position
    float panStereo = 0.0f;            // -1 left to 1 right
    float time = 0.0f;                 // playback position of the clip, seconds
    bool mute = false;                 // silent, but playback goes on
    bool playOnAwake = false;          // plays each time the source is enabled
    bool ignoreListenerPause = false;  // keeps playing through SetGlobalPause(true)

    // The clip plays (started and not paused); one-shots do not count.
    bool IsPlaying() const { return playing && !paused; }

    // Plays the clip from its start. Warns and plays nothing without a clip or on a disabled source.
    void Play();
    // Holds the clip and the one-shots where they are.
    void Pause();
    void UnPause();
    // Ends the clip (back to time 0) and every one-shot.
    void Stop();
    // Plays `oneShotClip` once beside the clip, at volume × `volumeScale`, until it has played its length.
    void PlayOneShot(AudioClip* oneShotClip, float volumeScale = 1.0f);

    struct OneShot {
        Ref<AudioClip> clip;
        float volumeScale;
        float time;
        double frame = 0.0;  // position in the clip's frames, for the mix
    };
    const std::vector<OneShot>& OneShots() const { return oneShots; }

    // Holds every source that does not ignore the pause, in the current runtime.
    static void SetGlobalPause(bool paused);
    static bool GlobalPause();

    void OnEnabled() override;
    void OnDisabled() override;

private:
    friend class AudioSystem;
    // Advances playback; false once nothing plays any more.
    bool Advance(float seconds);
    bool Sounding() const { return (playing || !oneShots.empty()) && !paused; }
    // Puts the source in or out of the audio system's list of what plays.
    void UpdateListing();

    std::vector<OneShot> oneShots;
    // The mix's position in the clip's frames, and the playback time it stands for: a `time` set from
    // outside (a seek) no longer matches, and the mix takes the position from it.
    double frame = 0.0;
    float frameTime = 0.0f;
    bool playing = false;
    bool paused = false;
    bool listed = false;
    AudioSystem* system = nullptr;  // from the first play on
};

}  // namespace engine
