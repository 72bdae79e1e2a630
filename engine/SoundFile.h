#pragma once
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

namespace engine {

// Reading sound files into the samples the mixer plays. Two formats, told apart by their first bytes:
// WAV (PCM of 8, 16 or 24 bits, or 32-bit float; mono or stereo; 1 Hz to 384 kHz) and Ogg Vorbis (mono or
// stereo). Whatever the file holds comes out as interleaved stereo frames (left, right) at one given rate,
// resampled linearly once here so that playback only steps through them.
struct SoundFile {
    // Longest sound read, in seconds: a header that claims more is refused before anything is allocated.
    static constexpr double kLongestSeconds = 180.0;
    // Largest sound file read, in bytes.
    static constexpr size_t kLargestFile = 64u << 20;
    static constexpr int kHighestRate = 384000;

    // The frames of `bytes` at `rate` into `stereo`; false, with the reason in `error` ("the data chunk is
    // larger than the file") and `stereo` empty, for anything that is not such a sound or is damaged.
    static bool Decode(std::span<const unsigned char> bytes, int rate, std::vector<float>& stereo,
                       std::string& error);
    // What Decode would answer, and the stereo frames it would make, without making them: a WAV file's
    // header says it all; a Vorbis stream is decoded to be counted.
    static bool Measure(std::span<const unsigned char> bytes, int rate, uint64_t& frames, std::string& error);
};

}  // namespace engine
