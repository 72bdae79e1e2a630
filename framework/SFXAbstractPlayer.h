#pragma once
#include <vector>

#include "engine/AudioMixer.h"
#include "engine/AudioSource.h"
#include "engine/Object.h"
#include "engine/Routine.h"
#include "engine/TypeInfo.h"
#include "framework/KTNComponent.h"

namespace KTN {

class SFX;

// Plays sound effects on pooled sources of the audio manager and keeps what it plays, oldest first, so
// that it can be stopped. A looping effect picks its clip again at every repetition.
class SFXAbstractPlayer : public KTNComponent {
    ENGINE_TYPE(SFXAbstractPlayer, KTNComponent)
    struct SFXPlaying {
        engine::Ref<SFX> sfx;
        engine::Ref<engine::AudioSource> audioSource;
        engine::RoutineHandle routine;
    };

    void OnCreated() override;
    // Silences everything the player plays.
    void OnDisabled() override;

    // A source playing one sound of `sfx`, set up with that sound's volume, pitch and the pan.
    virtual engine::AudioSource* GetAndSetupAudioSource(SFX* sfx, engine::AudioMixerGroup* audioMixerGroup);
    virtual void SetupAudioSource(engine::AudioSource* audioSource, SFX* sfx, int sfxSoundIndex,
                                  bool getAudioClip);
    // Skipped without an effect or a group (and, with an error line, for an effect without sounds).
    virtual void Internal_Play(SFX* sfx, engine::AudioMixerGroup* audioMixerGroup);
    virtual void Internal_PlayNoOverlap(SFX* sfx, engine::AudioMixerGroup* audioMixerGroup);
    // Gives the source back after its clip's length in scaled seconds.
    virtual engine::Routine WaitForEndOfSound(engine::Ref<engine::AudioSource> audioSource);
    // Plays another pick of the effect each time the current clip's length has passed, until stopped.
    virtual engine::Routine LoopingSound(engine::Ref<engine::AudioSource> audioSource, engine::Ref<SFX> sfx);
    virtual void StopAll();
    // Stops every play of that effect.
    virtual void Stop(SFX* sfx);
    virtual void StopAudioSource(engine::AudioSource* audioSource);

    // Pitch or volume of the newest play of that effect.
    void SetPitch(SFX* sfx, float pitch);
    void SetVolume(SFX* sfx, float volume);

    const std::vector<SFXPlaying>& CurrentlyPlaying() const { return currentlyPlaying; }

protected:
    SFXAbstractPlayer() = default;
    SFXPlaying* Newest(SFX* sfx);
    std::vector<SFXPlaying> currentlyPlaying;
};

// A player routed to its own mixer group.
class SFXPlayer : public SFXAbstractPlayer {
public:
    ENGINE_TYPE(SFXPlayer, SFXAbstractPlayer)
    void Describe(engine::FieldVisitor& v) override;

    void Play(SFX* sfx);
    void PlayNoOverlap(SFX* sfx);

    engine::Ref<engine::AudioMixerGroup> audioMixerGroup;
};

}  // namespace KTN
