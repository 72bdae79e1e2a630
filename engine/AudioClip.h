#pragma once
#include <string>
#include <vector>

#include "engine/Asset.h"
#include "engine/TypeInfo.h"

namespace engine {

// A sound asset: its samples, interleaved stereo frames at the mixer's rate, from a sound file of the
// content folder (`file`, "Sounds/Door.wav"). Loading the asset reads the file and checks it, which gives
// the clip its length; the samples are decoded when they are first asked for (the mixer's first mix of the
// clip), so a run that never mixes a clip never holds its samples. A clip whose file cannot be read says so
// in one error line naming the file, and plays as silence of length 0, so that nothing waits on its end. A
// clip without a file is silence of the given `length` (made in code, or named by old content).
class AudioClip : public Asset {
public:
    // The rate of every clip's samples and of the mix, frames per second.
    static constexpr int kRate = 48000;

    AudioClip() = default;
    AudioClip(std::string name, float length);

    ENGINE_TYPE(AudioClip, Asset)
    void Describe(FieldVisitor& visitor) override;

    float length = 0.0f;  // seconds
    std::string file;     // content-relative sound file (WAV or Ogg Vorbis); empty: silence

    // Stereo frames at kRate: left, right, left, right... (decoded from the file on the first call).
    const std::vector<float>& Samples() const;
    size_t Frames() const { return frames; }
    // Whether the samples are held: set, or decoded since the file was read.
    bool SamplesHeld() const { return encoded.empty(); }
    // Takes these frames as the clip's sound; its length becomes theirs.
    void SetSamples(std::vector<float> stereo);
    // Reads `file` from the current runtime's content folder; false (an error line, no samples, length 0)
    // when it cannot be read.
    bool LoadFile();

private:
    mutable std::vector<float> samples;
    mutable std::string encoded;  // the file's bytes, checked, until the samples are decoded from them
    size_t frames = 0;
    std::string loadedFile;  // the file the samples were read from
};

}  // namespace engine
