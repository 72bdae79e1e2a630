#pragma once
#include <span>

namespace engine {

// Where the mix goes: a device that plays it, or a file. Given each step's frames (interleaved stereo
// floats at AudioClip::kRate), in order; the audio system mixes nothing while it has no output.
class AudioOutput {
public:
    virtual ~AudioOutput() = default;
    virtual void Write(std::span<const float> stereo) = 0;
};

}  // namespace engine
