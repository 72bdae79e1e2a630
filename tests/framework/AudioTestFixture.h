#pragma once
// A runtime with a temporary settings store, a master mixer exposing the three volumes, and helpers to
// make an audio manager the way a start-up scene does (fields set before its hooks run).
#include <gtest/gtest.h>

#include <cmath>

#include "TempStoreFixture.h"
#include "engine/AudioMixer.h"
#include "engine/Runtime.h"
#include "engine/SettingsStore.h"
#include "framework/AudioManager.h"

namespace audiotest {

inline constexpr const char* kMaster = "GlobalMasterVolume";
inline constexpr const char* kMusic = "GlobalMusicVolume";
inline constexpr const char* kSfx = "GlobalSFXVolume";

class AudioFixture : public TempStoreFixture {
protected:
    void SetUp() override {
        TempStoreFixture::SetUp();
        for (const char* name : {kMaster, kMusic, kSfx}) mixer.ExposeParameter(name, 12.0f);
        sfxGroup = mixer.AddGroup("SFX");
        musicGroup = mixer.AddGroup("Music");
    }

    KTN::AudioManager* MakeAudioManager(int poolSize = 30) {
        engine::SceneObject* object = engine::SceneObject::Create("AudioManager");
        object->SetActive(false);
        auto* manager = object->AddComponent<KTN::AudioManager>();
        manager->masterMixer = &mixer;
        manager->audioSourcePoolSize = poolSize;
        object->SetActive(true);
        return manager;
    }
    float Param(const char* name) const {
        float value = NAN;
        mixer.GetFloat(name, value);
        return value;
    }
    // What a second process would read from the file: only flushed values.
    bool FileHasKey(const char* key, float* value = nullptr) {
        engine::SettingsStore reader;
        reader.Open(file);
        if (value) *value = reader.GetFloat(key, NAN);
        return reader.HasKey(key);
    }

    engine::AudioMixer mixer{"Master"};
    engine::AudioMixerGroup* sfxGroup = nullptr;
    engine::AudioMixerGroup* musicGroup = nullptr;
};

}  // namespace audiotest
