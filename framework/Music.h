#pragma once
#include "engine/Asset.h"
#include "engine/AudioClip.h"
#include "engine/AudioMixer.h"
#include "engine/Object.h"
#include "engine/TypeInfo.h"

namespace KTN {

// A music track: an optional intro played once, then the main clip, routed to a mixer group.
class Music : public engine::Asset {
public:
    ENGINE_TYPE(Music, engine::Asset)
    void Describe(engine::FieldVisitor& v) override;

    engine::Ref<engine::AudioClip> intro;
    engine::Ref<engine::AudioClip> main;
    engine::Ref<engine::AudioMixerGroup> audioMixerGroup;
    bool loop = false;
    float volume = 1.0f;
    float pitch = 1.0f;
    float panStereo = 0.0f;
};

}  // namespace KTN
