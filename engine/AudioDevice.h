#pragma once
#include <memory>
#include <string>

#include "engine/AudioOutput.h"

namespace engine {

// Plays the mix on the machine's default audio device through SDL2: each step's frames are queued, and
// the queue is kept short (a few steps), so that the sound stays with the frames that made it. When the
// game runs ahead of the device (a queue longer than that), a step's frames are left out rather than
// heard late; when it falls behind, the device plays silence until the next step arrives.
//
// Built with the window into its own library: SDL is loaded when the device is opened.
class AudioDevice : public AudioOutput {
public:
    ~AudioDevice() override;
    AudioDevice(const AudioDevice&) = delete;
    AudioDevice& operator=(const AudioDevice&) = delete;

    // The default device, playing; none when SDL cannot be loaded or the machine has no audio device
    // (`reason` says which).
    static std::unique_ptr<AudioDevice> Open(std::string& reason);

    void Write(std::span<const float> stereo) override;

private:
    explicit AudioDevice(unsigned id);
    unsigned id;
    bool started = false;
};

}  // namespace engine
