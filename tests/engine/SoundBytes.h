#pragma once
// WAV files made in tests: a header of any shape (true or lying) before the given sample bytes.
#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

namespace soundbytes {

inline void Put(std::string& out, uint32_t value, int bytes) {
    for (int i = 0; i < bytes; ++i) out.push_back(static_cast<char>(value >> (8 * i) & 0xFF));
}

inline std::string Pcm16(const std::vector<int16_t>& samples) {
    std::string out;
    for (int16_t s : samples) Put(out, static_cast<uint16_t>(s), 2);
    return out;
}

inline std::string Floats(const std::vector<float>& samples) {
    std::string out(samples.size() * 4, '\0');
    std::memcpy(out.data(), samples.data(), out.size());
    return out;
}

// RIFF, a format chunk (an extensible one, of PCM, for format 0xFFFE) and the data chunk.
inline std::string Wav(uint16_t format, uint16_t channels, uint32_t rate, uint16_t bits,
                       const std::string& data) {
    std::string fmt;
    Put(fmt, format, 2);
    Put(fmt, channels, 2);
    Put(fmt, rate, 4);
    Put(fmt, rate * channels * bits / 8, 4);
    Put(fmt, static_cast<uint32_t>(channels * bits / 8), 2);
    Put(fmt, bits, 2);
    if (format == 0xFFFE) {
        Put(fmt, 22, 2);
        Put(fmt, bits, 2);
        Put(fmt, 0, 4);
        Put(fmt, 1, 2);  // the sub-format: PCM
        fmt.append(14, '\0');
    }
    std::string out = "RIFF";
    Put(out, static_cast<uint32_t>(4 + 8 + fmt.size() + 8 + data.size()), 4);
    out += "WAVEfmt ";
    Put(out, static_cast<uint32_t>(fmt.size()), 4);
    out += fmt;
    out += "data";
    Put(out, static_cast<uint32_t>(data.size()), 4);
    return out + data;
}

}  // namespace soundbytes
