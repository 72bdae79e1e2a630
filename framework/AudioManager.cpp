/*
 * Plays clips on pooled sources and turns linear volumes into mixer decibels. OnCreated claims the
 * single instance and starts Initialize, which builds the pool and sends the stored volumes to the
 * mixer; playing needs that pool. Each volume parameter's name is both the mixer parameter and the
 * settings key. The settings hold linear values, and temporary changes touch the mixer alone, so
 * the player's volume can be read back afterwards.
 */
#include "framework/AudioManager.h"

#include <cmath>

#include "engine/FieldVisitor.h"
#include "engine/Log.h"
#include "engine/SceneObject.h"
#include "engine/SettingsStore.h"
#include "engine/Transform.h"
#include "framework/AudioSourcePool.h"

namespace KTN {

namespace {
// Decibels used for a volume of zero, whose logarithm would be minus infinity, and while the focus
// is lost.
constexpr float kSilence = -80.0f;
}

AudioManager::AudioManager() = default;
AudioManager::~AudioManager() = default;

void AudioManager::Describe(engine::FieldVisitor& v) {
    Component::Describe(v);
    v.Field("masterMixer", masterMixer);
    v.Field("childrenMixers", childrenMixers);
    v.Field("globalMasterVolumeParameter", globalMasterVolumeParameter);
    v.Field("globalMusicVolumeParameter", globalMusicVolumeParameter);
    v.Field("globalSFXVolumeParameter", globalSFXVolumeParameter);
    v.Field("audioSourcePoolSize", audioSourcePoolSize);
    v.Field("audioSourcePoolParent", audioSourcePoolParent);
}

float AudioManager::ValueToDecibel(float value) {
    if (!(value > 0.0f)) return kSilence;  // NaN too
    // A value of 1 gives 0 dB, 0.5 about -6 dB and 0.1 gives -20 dB.
    return 20.0f * std::log10(value);
}

void AudioManager::OnCreated() {
    if (instance) {
        // A second manager removes its whole scene object and leaves before Initialize, so it
        // builds no pool and the first one stays the instance.
        engine::Destroy(GetSceneObject());
        return;
    }
    instance = this;
    StartRoutine(Initialize());
}

engine::Routine AudioManager::Initialize() {
    GetSceneObject()->KeepAcrossLoads();
    engine::Transform* parent = audioSourcePoolParent ? audioSourcePoolParent.Get() : GetTransform();
    audioSourcePool = std::make_unique<AudioSourcePool>();
    audioSourcePool->InitWithSize(audioSourcePoolSize, parent);
    // Initialization goes on without a mixer: the pool is ready and missing settings still get
    // their defaults.
    if (!masterMixer) engine::Debug::LogError("AudioManager has no master mixer: volumes are not applied");
    InitGlobalParameter(globalMasterVolumeParameter);
    InitGlobalParameter(globalMusicVolumeParameter);
    InitGlobalParameter(globalSFXVolumeParameter);
    isInitialized = true;
    // All the work is done by now; the await is what makes this function a coroutine.
    co_await engine::WaitForNextFrame{};
}

void AudioManager::InitGlobalParameter(const std::string& paramName) {
    engine::SettingsStore& store = engine::SettingsStore::Current();
    float value = 1.0f;
    if (store.HasKey(paramName))
        value = store.GetFloat(paramName);
    else
        store.SetFloat(paramName, value);
    // With no stored value, 1 is saved and the mixer gets 0 dB. A saved 0.1 is sent as -20 dB and
    // stays 0.1 in the settings.
    SetMixerFloat(paramName, ValueToDecibel(value));
}

bool AudioManager::SetMixerFloat(std::string_view paramName, float value) {
    // False without a mixer or when the mixer does not take the value; callers that save rely on
    // this.
    return masterMixer && masterMixer->SetFloat(paramName, value);
}

engine::AudioSource* AudioManager::Play(engine::AudioClip* clip, engine::AudioMixerGroup* mixerGroup) {
    engine::AudioSource* source = GetAndSetupAudioSource(clip, mixerGroup);
    if (source) source->Play();
    return source;
}

engine::AudioSource* AudioManager::GetAndSetupAudioSource(engine::AudioClip* clip,
                                                          engine::AudioMixerGroup* mixerGroup) {
    if (!audioSourcePool) {
        engine::Debug::LogError("AudioManager is not initialized: no audio source to play on");
        return nullptr;
    }
    engine::AudioSource* source = audioSourcePool->Spawn();
    if (!source) return nullptr;
    // Sources are reused, so group and clip are set on every request, even to null, to replace
    // those of the previous use.
    source->outputAudioMixerGroup = mixerGroup;
    source->clip = clip;
    return source;
}

void AudioManager::Stop(engine::AudioSource* source) {
    // The source belongs to the pool again and a later Play may hand it to someone else, so the
    // caller should drop its pointer.
    if (audioSourcePool && source) audioSourcePool->Despawn(source);
}

void AudioManager::ApplySnapshot(engine::AudioMixer* mixer, std::string_view snapshotName, float delay) {
    // A null or destroyed mixer ends in the same error line as an unknown snapshot name.
    engine::AudioMixerSnapshot* snapshot =
        engine::IsAlive(mixer) ? mixer->FindSnapshot(snapshotName) : nullptr;
    if (!snapshot) {
        engine::Debug::LogError("Snapshot '" + std::string(snapshotName) +
                                "' not found. Transition aborted.");
        return;
    }
    snapshot->TransitionTo(delay);
}

engine::AudioMixer* AudioManager::GetMixerByName(std::string_view mixerName) {
    // Searched from the end, so of two mixers with the same name the later entry wins; entries
    // whose mixer is gone are skipped.
    for (auto it = childrenMixers.rbegin(); it != childrenMixers.rend(); ++it)
        if (*it && (*it)->GetName() == mixerName) return it->Get();
    return nullptr;
}

void AudioManager::ChangeGlobalParameter(const std::string& paramName, float value) {
    // The value goes unconverted to both mixer and settings: 0.5 here means 0.5 in the mixer, not
    // -6 dB. Volumes go through ChangeGlobalSoundVolumeParameter instead.
    if (SetMixerFloat(paramName, value)) engine::SettingsStore::Current().SetFloat(paramName, value);
}

float AudioManager::GetGlobalParameter(const std::string& paramName) const {
    // A missing key reads as 0, which is silence for a volume; Initialize stores 1 for volume keys
    // that are absent.
    return engine::SettingsStore::Current().GetFloat(paramName, 0.0f);
}

void AudioManager::ChangeGlobalVolume(float volume) {
    ChangeGlobalSoundVolumeParameter(globalMasterVolumeParameter, volume);
}

float AudioManager::GetGlobalVolume() const {
    return GetGlobalParameter(globalMasterVolumeParameter);
}

void AudioManager::ChangeGlobalMusicVolume(float volume) {
    ChangeGlobalSoundVolumeParameter(globalMusicVolumeParameter, volume);
}

void AudioManager::ChangeGlobalSFXVolume(float volume) {
    ChangeGlobalSoundVolumeParameter(globalSFXVolumeParameter, volume);
}

float AudioManager::GetGlobalMusicVolume() const {
    return GetGlobalParameter(globalMusicVolumeParameter);
}

float AudioManager::GetGlobalSFXVolume() const {
    return GetGlobalParameter(globalSFXVolumeParameter);
}

void AudioManager::ChangeGlobalSoundVolumeParameter(const std::string& paramName, float volume) {
    // The mixer comes first: if it does not take the value, the settings keep the old volume.
    if (!SetMixerFloat(paramName, ValueToDecibel(volume))) return;
    engine::SettingsStore& store = engine::SettingsStore::Current();
    // Saves the linear volume, not the decibels, so the getters return the number that was set
    // here.
    store.SetFloat(paramName, volume);
    store.Flush();
}

void AudioManager::SetMixerMusicVolume(float value) {
    // Leaves the setting alone, which is what lets ResumeMusicWithPreviousVolume bring back the
    // player's own volume.
    SetMixerFloat(globalMusicVolumeParameter, ValueToDecibel(value));
}

void AudioManager::ResumeMusicWithPreviousVolume() {
    SetMixerFloat(globalMusicVolumeParameter, ValueToDecibel(GetGlobalMusicVolume()));
}

void AudioManager::OnFocusChanged(bool hasFocus) {
    // Losing focus mutes only the mixer; on return the master volume is computed again from the
    // untouched setting.
    if (!hasFocus)
        SetMixerFloat(globalMasterVolumeParameter, kSilence);
    else
        SetMixerFloat(globalMasterVolumeParameter, ValueToDecibel(GetGlobalVolume()));
}

}  // namespace KTN
