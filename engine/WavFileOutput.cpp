/*
 * Turns blocks of float samples into 16-bit PCM and appends them to a file whose header is written
 * twice. Open writes the header with a data size of 0 to take up its 44 bytes, Write counts the
 * bytes it appends, and Close goes back to put in the real size.
 */
#include "engine/WavFileOutput.h"

#include <algorithm>
#include <cmath>

#include "engine/AudioClip.h"
#include "engine/LogCheck.h"

namespace engine {

namespace {

constexpr uint16_t kChannels = 2;
constexpr uint16_t kBits = 16;
constexpr uint32_t kHeaderBytes = 44;
// A WAV file gives its sizes in 32 bits: the data ends before the RIFF size would overflow.
constexpr uint64_t kLargestData = 0xFFFFFFFFull - kHeaderBytes;

// Lowest byte first, as WAV needs: 0x1234 in 2 bytes gives 0x34, 0x12.
void Put(std::vector<unsigned char>& out, uint32_t value, int bytes) {
    for (int i = 0; i < bytes; ++i) out.push_back(static_cast<unsigned char>(value >> (8 * i)));
}

}  // namespace

WavFileOutput::WavFileOutput(std::filesystem::path to) : file(std::move(to)) {}

std::unique_ptr<WavFileOutput> WavFileOutput::Open(const std::filesystem::path& file) {
    std::unique_ptr<WavFileOutput> out(new WavFileOutput(file));
    out->stream.open(file, std::ios::binary | std::ios::trunc);
    ENGINE_FAIL_IF_V(!out->stream, nullptr, "The sound file " + file.string() + " could not be created");
    out->WriteHeader(0);
    return out;
}

WavFileOutput::~WavFileOutput() {
    Close();
}

void WavFileOutput::WriteHeader(uint32_t data) {
    buffer.clear();
    buffer.insert(buffer.end(), {'R', 'I', 'F', 'F'});
    // The RIFF size leaves out its own 8-byte tag and size field, so an empty file says 36.
    Put(buffer, kHeaderBytes - 8 + data, 4);
    buffer.insert(buffer.end(), {'W', 'A', 'V', 'E', 'f', 'm', 't', ' '});
    Put(buffer, 16, 4);
    Put(buffer, 1, 2);  // PCM
    Put(buffer, kChannels, 2);
    Put(buffer, AudioClip::kRate, 4);
    Put(buffer, AudioClip::kRate * kChannels * kBits / 8, 4);
    Put(buffer, kChannels * kBits / 8, 2);
    Put(buffer, kBits, 2);
    buffer.insert(buffer.end(), {'d', 'a', 't', 'a'});
    Put(buffer, data, 4);
    stream.write(reinterpret_cast<const char*>(buffer.data()), static_cast<std::streamsize>(buffer.size()));
}

void WavFileOutput::Write(std::span<const float> stereo) {
    if (closed || full) return;
    size_t count = stereo.size() & ~size_t{1};  // whole frames
    if (dataBytes + count * 2 > kLargestData) {
        // A frame is 4 bytes and 2 samples, and only whole ones are kept: 10 bytes left give 2
        // frames, so 4 samples.
        count = static_cast<size_t>((kLargestData - dataBytes) / 4) * 2;
        full = true;
        Debug::LogWarning("The sound file " + file.string() + " is full: the rest of the run is not written");
    }
    buffer.resize(count * 2);
    for (size_t i = 0; i < count; ++i) {
        // Clamping first keeps loud samples from wrapping around in 16 bits; 0.5 becomes 16384,
        // stored as 0x00, 0x40.
        const auto v = static_cast<int16_t>(std::lrintf(std::clamp(stereo[i], -1.0f, 1.0f) * 32767.0f));
        buffer[2 * i] = static_cast<unsigned char>(static_cast<uint16_t>(v) & 0xFF);
        buffer[2 * i + 1] = static_cast<unsigned char>(static_cast<uint16_t>(v) >> 8);
    }
    stream.write(reinterpret_cast<const char*>(buffer.data()), static_cast<std::streamsize>(buffer.size()));
    dataBytes += buffer.size();
}

bool WavFileOutput::Close() {
    // The destructor closes again after an explicit Close, and must not write a second time.
    if (closed) return true;
    closed = true;
    stream.seekp(0);
    WriteHeader(static_cast<uint32_t>(dataBytes));
    stream.close();
    // Stream errors stay set, so this one test also catches a Write that failed earlier.
    ENGINE_FAIL_IF_V(!stream, false, "The sound file " + file.string() + " could not be written whole");
    return true;
}

}  // namespace engine
