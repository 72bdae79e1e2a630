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

void AudioClip::SetSamples(std::vector<float> stereo) {
    samples = std::move(stereo);
    samples.resize(Frames() * 2);  // a half frame is dropped
    length = static_cast<float>(static_cast<double>(Frames()) / kRate);
}

bool AudioClip::LoadFile() {
    samples.clear();
    length = 0.0f;
    loadedFile = file;
    Runtime* runtime = Runtime::TryCurrent();
    ENGINE_FAIL_IF_V(
        !runtime || runtime->GetResources().ContentDir().empty(), false,
        "The sound file " + file + " of the clip " + GetName() + " has no content folder to be read from");
    // The refusal of a path that leaves the content folder is its own error line.
    const auto where = ContentFile(runtime->GetResources().ContentDir(), file, "", "Sound file");
    if (!where) return false;
    const FileText read = ReadFile(*where, SoundFile::kLargestFile);
    std::string error = read.reason;
    std::vector<float> decoded;
    if (read && SoundFile::Decode(
                    std::span(reinterpret_cast<const unsigned char*>(read.text.data()), read.text.size()),
                    kRate, decoded, error)) {
        SetSamples(std::move(decoded));
        return true;
    }
    Debug::LogError("The sound file " + where->string() + " " + error + ": the clip " + GetName() +
                    " plays as silence");
    return false;
}

}  // namespace engine
