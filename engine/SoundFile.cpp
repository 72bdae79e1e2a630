#include "engine/SoundFile.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <memory>

// The Vorbis decoder is compiled here, private to this file, reading from memory only.
#define STB_VORBIS_NO_STDIO
#define STB_VORBIS_NO_PUSHDATA_API
#include <stb/stb_vorbis.h>

namespace engine {

namespace {

uint32_t Le32(const unsigned char* p) {
    return uint32_t(p[0]) | uint32_t(p[1]) << 8 | uint32_t(p[2]) << 16 | uint32_t(p[3]) << 24;
}
uint16_t Le16(const unsigned char* p) {
    return static_cast<uint16_t>(p[0] | p[1] << 8);
}

bool Fail(std::string& error, std::string reason) {
    error = std::move(reason);
    return false;
}

// The checks every format shares: mono or stereo, a rate the mixer can take, no longer than the longest
// sound.
bool CheckShape(int channels, long long rate, uint64_t frames, std::string& error) {
    if (channels <= 0) return Fail(error, "has no channels");
    if (channels > 2) return Fail(error, fmt::format("has {} channels; only mono and stereo play", channels));
    if (rate <= 0 || rate > SoundFile::kHighestRate)
        return Fail(error,
                    fmt::format("has a rate of {} Hz (1 to {} Hz play)", rate, SoundFile::kHighestRate));
    if (static_cast<double>(frames) / static_cast<double>(rate) > SoundFile::kLongestSeconds)
        return Fail(error, fmt::format("is longer than {:.0f} s", SoundFile::kLongestSeconds));
    return true;
}

// How many frames at `rate` the resampling of `frames` source frames at `sourceRate` makes.
uint64_t ResampledFrames(uint64_t frames, int sourceRate, int rate) {
    return (frames * static_cast<uint64_t>(rate) + static_cast<uint64_t>(sourceRate) - 1) /
           static_cast<uint64_t>(sourceRate);
}

// `frames` source frames at `sourceRate`, each read by `sample(frame, channel)`, as stereo frames at `rate`:
// a mono source goes to both sides; between two source frames the value is interpolated linearly.
template <class Sample>
void Resample(uint64_t frames, int channels, int sourceRate, int rate, const Sample& sample,
              std::vector<float>& stereo) {
    stereo.clear();
    if (frames == 0) return;
    const uint64_t out = ResampledFrames(frames, sourceRate, rate);
    stereo.resize(out * 2);
    const int right = channels > 1 ? 1 : 0;
    if (sourceRate == rate) {
        for (uint64_t i = 0; i < frames; ++i) {
            stereo[2 * i] = sample(i, 0);
            stereo[2 * i + 1] = sample(i, right);
        }
        return;
    }
    const double step = static_cast<double>(sourceRate) / rate;
    for (uint64_t j = 0; j < out; ++j) {
        const double at = static_cast<double>(j) * step;
        const uint64_t i0 = std::min(static_cast<uint64_t>(at), frames - 1);
        const uint64_t i1 = std::min(i0 + 1, frames - 1);
        const float f = static_cast<float>(at - static_cast<double>(i0));
        for (int c = 0; c < 2; ++c) {
            const int from = c == 0 ? 0 : right;
            const float a = sample(i0, from), b = sample(i1, from);
            stereo[2 * j + c] = a + (b - a) * f;
        }
    }
}

// Reads the file's shape, and its samples into `stereo` unless it is null; `out` is the frame count at
// `rate`.
bool DecodeWav(std::span<const unsigned char> bytes, int rate, std::vector<float>* stereo, uint64_t& out,
               std::string& error) {
    if (bytes.size() < 12 || std::memcmp(bytes.data() + 8, "WAVE", 4) != 0)
        return Fail(error, "is not a WAV file");
    const unsigned char* fmtChunk = nullptr;
    const unsigned char* data = nullptr;
    uint32_t fmtSize = 0, dataSize = 0;
    size_t at = 12;
    while (at + 8 <= bytes.size() && !data) {
        const unsigned char* chunk = bytes.data() + at;
        const uint32_t size = Le32(chunk + 4);
        const size_t left = bytes.size() - at - 8;
        if (std::memcmp(chunk, "fmt ", 4) == 0) {
            if (size > left) return Fail(error, "has a format chunk larger than the file");
            fmtChunk = chunk + 8;
            fmtSize = size;
        } else if (std::memcmp(chunk, "data", 4) == 0) {
            if (size > left) return Fail(error, "has a data chunk larger than the file");
            data = chunk + 8;
            dataSize = size;
        }
        if (size > left) break;
        at += 8 + static_cast<size_t>(size) + (size & 1u);
    }
    if (!fmtChunk || fmtSize < 16) return Fail(error, "has no format chunk before its data");
    if (!data) return Fail(error, "has no data chunk");
    uint16_t tag = Le16(fmtChunk);
    const int channels = Le16(fmtChunk + 2);
    const uint32_t sourceRate = Le32(fmtChunk + 4);
    const int bits = Le16(fmtChunk + 14);
    if (tag == 0xFFFE && fmtSize >= 26) tag = Le16(fmtChunk + 24);  // the sub-format of an extensible header
    const bool pcm = tag == 1 && (bits == 8 || bits == 16 || bits == 24);
    const bool floats = tag == 3 && bits == 32;
    if (!pcm && !floats) return Fail(error, fmt::format("has samples of format {} with {} bits", tag, bits));
    const uint64_t frameBytes =
        static_cast<uint64_t>(std::max(channels, 1)) * static_cast<uint64_t>(bits / 8);
    const uint64_t frames = dataSize / frameBytes;
    if (!CheckShape(channels, sourceRate, frames, error)) return false;
    out = frames == 0 ? 0 : ResampledFrames(frames, static_cast<int>(sourceRate), rate);
    if (!stereo) return true;
    const auto sample = [&](uint64_t frame, int channel) -> float {
        const unsigned char* p = data + frame * frameBytes + static_cast<uint64_t>(channel) * (bits / 8);
        switch (bits) {
            case 8:
                return (static_cast<float>(p[0]) - 128.0f) / 128.0f;
            case 16:
                return static_cast<float>(static_cast<int16_t>(Le16(p))) / 32768.0f;
            case 24: {
                const int32_t v =
                    static_cast<int32_t>(uint32_t(p[0]) << 8 | uint32_t(p[1]) << 16 | uint32_t(p[2]) << 24) >>
                    8;
                return static_cast<float>(v) / 8388608.0f;
            }
            default: {
                float v = 0.0f;
                std::memcpy(&v, p, sizeof v);
                return std::isfinite(v) ? std::clamp(v, -1.0f, 1.0f) : 0.0f;
            }
        }
    };
    Resample(frames, channels, static_cast<int>(sourceRate), rate, sample, *stereo);
    return true;
}

// Whether the stream's last page is whole and marks the end of the stream: a cut file loses it.
bool EndsWhole(std::span<const unsigned char> bytes) {
    static constexpr unsigned char kCapture[] = {'O', 'g', 'g', 'S'};
    const auto found = std::find_end(bytes.begin(), bytes.end(), std::begin(kCapture), std::end(kCapture));
    if (found == bytes.end()) return false;
    const size_t at = static_cast<size_t>(found - bytes.begin());
    if (bytes.size() - at < 27) return false;
    const unsigned char* page = bytes.data() + at;
    const size_t segments = page[26];
    if (bytes.size() - at < 27 + segments) return false;
    size_t body = 0;
    for (size_t i = 0; i < segments; ++i) body += page[27 + i];
    return (page[5] & 4) != 0 && bytes.size() - at >= 27 + segments + body;
}

// The stream's second packet, its comment header, as the decoder reads it: from the pages that follow one
// another from the start, segment by segment. The decoder of this stb version takes the header's counts as
// they stand, and on a count that its memory cannot hold it later reads a list it never made, so the header
// must be whole and small before the decoder sees it. Empty when the pages end first.
std::vector<unsigned char> CommentHeader(std::span<const unsigned char> bytes) {
    std::vector<unsigned char> packet;
    int packets = 0;
    for (size_t at = 0; at + 27 <= bytes.size();) {
        const unsigned char* page = bytes.data() + at;
        if (std::memcmp(page, "OggS", 4) != 0) break;
        const size_t segments = page[26];
        if (bytes.size() - at < 27 + segments) break;
        size_t body = at + 27 + segments;
        for (size_t i = 0; i < segments; ++i) {
            const size_t length = page[27 + i];
            if (bytes.size() < body + length) return {};
            if (packets == 1)
                packet.insert(packet.end(), bytes.begin() + body, bytes.begin() + body + length);
            body += length;
            if (length < 255 && ++packets == 2) return packet;
        }
        at = body;
    }
    return {};
}

// Whether the comment header holds its vendor and its comments within itself, and is small.
bool CommentsFit(std::span<const unsigned char> bytes) {
    constexpr size_t kLargestHeader = 64u << 10;
    const std::vector<unsigned char> header = CommentHeader(bytes);
    if (header.size() < 7 + 4 || header.size() > kLargestHeader) return false;
    size_t at = 7;  // the packet type and "vorbis"
    const auto length = [&](uint64_t& value) {
        if (header.size() - at < 4) return false;
        value = Le32(header.data() + at);
        at += 4;
        return true;
    };
    uint64_t vendor = 0, count = 0;
    if (!length(vendor) || vendor > header.size() - at) return false;
    at += vendor;
    if (!length(count) || count > (header.size() - at) / 4) return false;
    for (uint64_t i = 0; i < count; ++i) {
        uint64_t comment = 0;
        if (!length(comment) || comment > header.size() - at) return false;
        at += comment;
    }
    return true;
}

// As DecodeWav. A Vorbis stream's length is known only once it is decoded, so measuring decodes it too,
// counting the frames without keeping them.
bool DecodeVorbis(std::span<const unsigned char> bytes, int rate, std::vector<float>* stereo, uint64_t& out,
                  std::string& error) {
    if (bytes.size() > static_cast<size_t>(INT32_MAX)) return Fail(error, "is too large");
    if (!EndsWhole(bytes)) return Fail(error, "is a Vorbis stream cut short");
    if (!CommentsFit(bytes)) return Fail(error, "has a damaged or oversized Vorbis comment header");
    // The decoder works in memory of ours, of a fixed size: a stream whose tables would need more is refused
    // rather than allocated for, and nothing of a failed open is left behind.
    constexpr int kDecoderBytes = 4 << 20;
    const std::unique_ptr<char[]> memory(new char[kDecoderBytes]);
    stb_vorbis_alloc alloc{memory.get(), kDecoderBytes};
    int code = 0;
    stb_vorbis* vorbis = stb_vorbis_open_memory(bytes.data(), static_cast<int>(bytes.size()), &code, &alloc);
    if (!vorbis) return Fail(error, fmt::format("is not a readable Vorbis stream (error {})", code));
    struct Close {
        stb_vorbis* v;
        ~Close() { stb_vorbis_close(v); }
    } close{vorbis};
    const stb_vorbis_info info = stb_vorbis_get_info(vorbis);
    if (!CheckShape(info.channels, info.sample_rate, 0, error)) return false;
    const int channels = info.channels;
    const uint64_t longest = static_cast<uint64_t>(SoundFile::kLongestSeconds * info.sample_rate);
    std::vector<float> decoded;
    uint64_t frames = 0;
    constexpr int kChunk = 4096;
    float chunk[kChunk * 2];
    for (;;) {
        const int got = stb_vorbis_get_samples_float_interleaved(vorbis, channels, chunk, kChunk * channels);
        if (got <= 0) break;
        if (stereo) decoded.insert(decoded.end(), chunk, chunk + static_cast<ptrdiff_t>(got) * channels);
        frames += static_cast<uint64_t>(got);
        if (frames > longest)
            return Fail(error, fmt::format("is longer than {:.0f} s", SoundFile::kLongestSeconds));
    }
    out = frames == 0 ? 0 : ResampledFrames(frames, info.sample_rate, rate);
    if (!stereo) return true;
    const auto sample = [&](uint64_t frame, int channel) {
        const float v = decoded[frame * static_cast<uint64_t>(channels) + static_cast<uint64_t>(channel)];
        return std::isfinite(v) ? std::clamp(v, -1.0f, 1.0f) : 0.0f;
    };
    Resample(frames, channels, info.sample_rate, rate, sample, *stereo);
    return true;
}

// Decode and Measure in one: the file told apart by its first bytes.
bool Read(std::span<const unsigned char> bytes, int rate, std::vector<float>* stereo, uint64_t& frames,
          std::string& error) {
    frames = 0;
    if (stereo) stereo->clear();
    bool read = false;
    if (bytes.size() >= 4 && std::memcmp(bytes.data(), "RIFF", 4) == 0)
        read = DecodeWav(bytes, rate, stereo, frames, error);
    else if (bytes.size() >= 4 && std::memcmp(bytes.data(), "OggS", 4) == 0)
        read = DecodeVorbis(bytes, rate, stereo, frames, error);
    else
        error = "is neither a WAV file nor an Ogg Vorbis stream";
    if (!read) {
        frames = 0;
        if (stereo) stereo->clear();
    }
    return read;
}

}  // namespace

bool SoundFile::Decode(std::span<const unsigned char> bytes, int rate, std::vector<float>& stereo,
                       std::string& error) {
    uint64_t frames = 0;
    return Read(bytes, rate, &stereo, frames, error);
}

bool SoundFile::Measure(std::span<const unsigned char> bytes, int rate, uint64_t& frames,
                        std::string& error) {
    return Read(bytes, rate, nullptr, frames, error);
}

}  // namespace engine
