#pragma once
#include <vector>

#include "engine/Asset.h"
#include "engine/AudioClip.h"
#include "engine/Object.h"
#include "engine/TypeInfo.h"
#include "framework/MinMaxRange.h"

namespace KTN {

// A sound effect: clips with their volumes and pitches, one picked at random for each play, with optional
// random offsets on volume and pitch.
class SFX : public engine::Asset {
public:
    struct Sound {
        engine::Ref<engine::AudioClip> clip;
        float volume = 1.0f;
        float pitch = 1.0f;
        bool initialized = false;

        // Full volume and normal pitch, marked as set.
        void ReInitValues();
        void Describe(engine::FieldVisitor& v);
    };

    ENGINE_TYPE(SFX, engine::Asset)
    void Describe(engine::FieldVisitor& v) override;

    // 0 for a single sound, else a uniform random index.
    int GetSoundIndex();
    engine::AudioClip* GetAudioClip(int soundIndex) const;
    // The sound's volume × globalVolume, plus the random offset when enabled, clamped to 0..1.
    float GetVolume(int soundIndex) const;
    // The sound's pitch × globalPitch, plus the random offset when enabled, clamped to 0.05..10.
    float GetPitch(int soundIndex) const;
    float GetPanStereo() const { return panStereo; }
    bool GetLoop() const { return loop; }
    // Draws one sound and gives its clip, volume and pitch, and the pan.
    void GetSound(engine::AudioClip*& clip, float& volume, float& pitch, float& thePanStereo);

    std::vector<Sound> sounds;
    float globalVolume = 1.0f;
    bool randomizeVolume = false;
    Core::MinMaxRange randomVolumeRange;
    float globalPitch = 1.0f;
    bool randomizePitch = false;
    Core::MinMaxRange randomPitchRange;
    float panStereo = 0.0f;
    bool loop = false;
    bool onlyOneSound = false;
};

}  // namespace KTN
