#pragma once
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <memory>
#include <span>
#include <vector>

#include "engine/AudioOutput.h"

namespace engine {

// Writes the mix into a WAV file: 16-bit PCM, stereo, at the mix's rate. The same mix writes the same
// bytes. The header's sizes are set when the file is closed; a file that could not be written whole is
// said in an error line then.
class WavFileOutput : public AudioOutput {
public:
    // A new file (replacing one there); none, with an error line naming it, when it cannot be created.
    static std::unique_ptr<WavFileOutput> Open(const std::filesystem::path& file);
    ~WavFileOutput() override;

    void Write(std::span<const float> stereo) override;
    // Ends the file; false (with its error line) when it was not written whole. Once only.
    bool Close();

private:
    explicit WavFileOutput(std::filesystem::path file);
    void WriteHeader(uint32_t dataBytes);

    std::filesystem::path file;
    std::ofstream stream;
    std::vector<unsigned char> buffer;
    uint64_t dataBytes = 0;
    bool full = false;  // past the largest size a WAV header can give
    bool closed = false;
};

}  // namespace engine
