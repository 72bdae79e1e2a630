#include "engine/AudioClip.h"

#include <span>

#include "engine/FileRead.h"
#include "engine/LogCheck.h"
#include "engine/Resources.h"
#include "engine/Runtime.h"
#include "engine/SoundFile.h"

namespace engine {

AudioClip::AudioClip(std::string name, float clipLength) : length(clipLength) {
    SetName(std::move(name));
}

namespace {
std::span<const unsigned char> Bytes(const std::string& text) {
    return {reinterpret_cast<const unsigned char*>(text.data()), text.size()};
}
}  // namespace

void AudioClip::SetSamples(std::vector<float> stereo) {
    samples = std::move(stereo);
    encoded.clear();
    encoded.shrink_to_fit();
    frames = samples.size() / 2;
    samples.resize(frames * 2);  // a half frame is dropped
    length = static_cast<float>(static_cast<double>(frames) / kRate);
}

const std::vector<float>& AudioClip::Samples() const {
    if (encoded.empty()) return samples;
    std::string error;
    SoundFile::Decode(Bytes(encoded), kRate, samples, error);
    // The bytes were checked when they were read, so they decode to the frames measured then; the size is
    // held to that count whatever happens, as the mixer steps by it.
    samples.resize(frames * 2);
    encoded.clear();
    encoded.shrink_to_fit();
    return samples;
}

bool AudioClip::LoadFile() {
    samples.clear();
    samples.shrink_to_fit();
    encoded.clear();
    frames = 0;
    length = 0.0f;
    loadedFile = file;
    Runtime* runtime = Runtime::TryCurrent();
    ENGINE_FAIL_IF_V(
        !runtime || runtime->GetResources().ContentDir().empty(), false,
        "The sound file " + file + " of the clip " + GetName() + " has no content folder to be read from");
    // The refusal of a path that leaves the content folder is its own error line.
    const auto where = ContentFile(runtime->GetResources().ContentDir(), file, "", "Sound file");
    if (!where) return false;
    FileText read = ReadFile(*where, SoundFile::kLargestFile);
    std::string error = read.reason;
    uint64_t measured = 0;
    if (read && SoundFile::Measure(Bytes(read.text), kRate, measured, error)) {
        frames = static_cast<size_t>(measured);
        length = static_cast<float>(static_cast<double>(frames) / kRate);
        if (frames > 0) encoded = std::move(read.text);
        return true;
    }
    Debug::LogError("The sound file " + where->string() + " " + error + ": the clip " + GetName() +
                    " plays as silence");
    return false;
}

}  // namespace engine
