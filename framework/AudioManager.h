#pragma once
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/AudioClip.h"
#include "engine/AudioMixer.h"
#include "engine/AudioSource.h"
#include "engine/Component.h"
#include "engine/Object.h"
#include "engine/Routine.h"
#include "engine/TypeInfo.h"

namespace engine {
class Transform;
}

namespace KTN {

class AudioSourcePool;

// The game's audio: the master mixer, the pool of sources every sound plays on, and the three volumes
// the player sets. Volumes are stored linear (0..1) under global keys named like the mixer parameters
// they drive, and reach the mixer in decibels. The first manager lives for the run; later copies destroy
// their own scene object.
class AudioManager : public engine::Component {
public:
    AudioManager();
    ~AudioManager() override;

    ENGINE_TYPE(AudioManager, engine::Component)
    void Describe(engine::FieldVisitor& v) override;

    static AudioManager* Instance() { return instance.Get(); }
    bool initialized() const { return isInitialized; }

    // -80 for 0 or less, else 20 × log10(value).
    static float ValueToDecibel(float value);

    // Starts `clip` on a pooled source routed to `mixerGroup`; none before initialisation.
    virtual engine::AudioSource* Play(engine::AudioClip* clip, engine::AudioMixerGroup* mixerGroup);
    // A pooled source with the clip and the group, not started; none before initialisation.
    virtual engine::AudioSource* GetAndSetupAudioSource(engine::AudioClip* clip,
                                                        engine::AudioMixerGroup* mixerGroup);
    // Gives the source back to the pool, which stops it and clears its clip.
    virtual void Stop(engine::AudioSource* source);
    // Transition of `mixer` to its snapshot `snapshotName` over `delay` seconds of real time.
    virtual void ApplySnapshot(engine::AudioMixer* mixer, std::string_view snapshotName, float delay);
    // The last of `childrenMixers` named `mixerName`.
    virtual engine::AudioMixer* GetMixerByName(std::string_view mixerName);
    // Sets the exposed parameter to `value` as it is and, when the mixer has it, stores it (no flush).
    virtual void ChangeGlobalParameter(const std::string& paramName, float value);
    // The master volume, linear: applied in decibels, stored and flushed like the other two volumes.
    virtual void ChangeGlobalVolume(float volume);

    float GetGlobalParameter(const std::string& paramName) const;
    float GetGlobalVolume() const;
    void ChangeGlobalMusicVolume(float volume);
    void ChangeGlobalSFXVolume(float volume);
    float GetGlobalMusicVolume() const;
    float GetGlobalSFXVolume() const;
    // Changes the music level on the mixer only, not the stored volume.
    void SetMixerMusicVolume(float value);
    // Back to the stored music volume.
    void ResumeMusicWithPreviousVolume();

    void OnCreated() override;
    // Silences the master while the application has no focus.
    void OnFocusChanged(bool hasFocus) override;

    std::unique_ptr<AudioSourcePool> audioSourcePool;
    engine::Ref<engine::AudioMixer> masterMixer;
    std::vector<engine::Ref<engine::AudioMixer>> childrenMixers;
    std::string globalMasterVolumeParameter = "GlobalMasterVolume";
    std::string globalMusicVolumeParameter = "GlobalMusicVolume";
    std::string globalSFXVolumeParameter = "GlobalSFXVolume";
    int audioSourcePoolSize = 30;
    engine::Ref<engine::Transform> audioSourcePoolParent;

private:
    engine::Routine Initialize();
    // Applies the stored volume (1, stored without a flush, when missing) to the parameter of that name.
    void InitGlobalParameter(const std::string& paramName);
    // Applies a linear volume in decibels and, when the mixer has the parameter, stores it and flushes.
    void ChangeGlobalSoundVolumeParameter(const std::string& paramName, float volume);
    bool SetMixerFloat(std::string_view paramName, float value);

    bool isInitialized = false;
    static inline engine::Ref<AudioManager> instance;
};

}  // namespace KTN
