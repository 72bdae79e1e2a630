#pragma once
#include <string>

#include "engine/Asset.h"
#include "engine/TypeInfo.h"

namespace engine {

// A sound asset. There is no audio output: a clip is known by its name and its length, which is all
// that playback tracking needs.
class AudioClip : public Asset {
public:
    AudioClip() = default;
    AudioClip(std::string name, float length);

    ENGINE_TYPE(AudioClip, Asset)
    void Describe(FieldVisitor& visitor) override;

    float length = 0.0f;  // seconds
};

}  // namespace engine
