// Sound file bytes as a clip's file could hold them (WAV or Ogg Vorbis), decoded into the mixer's frames.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "engine/AudioClip.h"
#include "engine/SoundFile.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::vector<float> stereo;
    std::string error;
    const bool read = engine::SoundFile::Decode(std::span<const unsigned char>(data, size),
                                                engine::AudioClip::kRate, stereo, error);
    // Whole frames of finite samples in -1..1 when read; nothing and a reason when not.
    if (read != error.empty() || (!read && !stereo.empty()) || stereo.size() % 2 != 0) __builtin_trap();
    for (float sample : stereo)
        if (!std::isfinite(sample) || sample < -1.0f || sample > 1.0f) __builtin_trap();
    return 0;
}
