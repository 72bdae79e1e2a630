/*
 * An audio manager is created against a test mixer and a preference store, and each volume is
 * followed to three places: the mixer in decibels, the stored linear value, and the file that is
 * written only on a flush. Volumes are read from the store when a manager starts, so tests that
 * need other levels write them before creating one. The remaining tests cover focus loss,
 * snapshots, lookup of mixers, pooled sources and the rule that one manager exists at a time.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "AudioTestFixture.h"
#include "engine/AudioClip.h"
#include "engine/AudioSystem.h"
#include "engine/Log.h"
#include "engine/SceneObject.h"
#include "engine/Time.h"
#include "framework/AudioManager.h"
#include "framework/AudioSourcePool.h"

using audiotest::kMaster;
using audiotest::kMusic;
using audiotest::kSfx;
using engine::LogCapture;
using engine::LogType;
using KTN::AudioManager;

namespace {

// Half volume in decibels: 20 * log10(0.5).
constexpr float kHalfDb = -6.0206f;

class AudioManagerTest : public audiotest::AudioFixture {};

TEST_F(AudioManagerTest, FirstStartStoresFullVolumesWithoutFlushAndSetsZeroDecibels) {
    AudioManager* manager = MakeAudioManager();
    EXPECT_EQ(AudioManager::Instance(), manager);
    EXPECT_TRUE(manager->initialized());
    EXPECT_EQ(manager->audioSourcePool->CurrentPoolSize(), 30);
    EXPECT_EQ(manager->GetSceneObject()->GetComponents<engine::AudioSource>().size(), 30u);
    for (const char* key : {kMaster, kMusic, kSfx}) {
        SCOPED_TRACE(key);
        // The fallback of -1 tells a stored full volume apart from a missing key.
        EXPECT_FLOAT_EQ(store.GetFloat(key, -1.0f), 1.0f);
        // The value is in the store but has not been written to the file yet.
        EXPECT_FALSE(FileHasKey(key));
        EXPECT_FLOAT_EQ(Param(key), 0.0f);
    }
}

TEST_F(AudioManagerTest, StoredVolumesReachTheMixerAsTwentyLog10) {
    struct Case {
        float stored;
        float decibels;
    };
    // One tenth gives 20 * log10(0.1) = -20. Zero and negative values have no usable logarithm and
    // end at the floor of -80.
    const Case cases[] = {{1.0f, 0.0f}, {0.5f, kHalfDb}, {0.1f, -20.0f}, {0.0f, -80.0f}, {-0.5f, -80.0f}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stored);
        for (const char* key : {kMaster, kMusic, kSfx}) store.SetFloat(key, c.stored);
        AudioManager* manager = MakeAudioManager(1);
        for (const char* key : {kMaster, kMusic, kSfx}) EXPECT_NEAR(Param(key), c.decibels, 1e-3f) << key;
        // Destroyed at once because a manager made while another exists removes itself, which
        // would spoil the next case.
        engine::DestroyImmediate(manager->GetSceneObject());
    }
}

TEST_F(AudioManagerTest, EachVolumeIsAppliedInDecibelsStoredLinearAndFlushed) {
    using Setter = void (AudioManager::*)(float);
    struct Case {
        const char* key;
        Setter change;
        float volume;
        float decibels;
    };
    // The master volume is changed twice and its last value is zero, which is what the getters
    // after the loop expect.
    const Case cases[] = {
        {kMusic, &AudioManager::ChangeGlobalMusicVolume, 0.0f, -80.0f},
        {kSfx, &AudioManager::ChangeGlobalSFXVolume, 0.5f, kHalfDb},
        {kMaster, &AudioManager::ChangeGlobalVolume, 0.5f, kHalfDb},
        {kMaster, &AudioManager::ChangeGlobalVolume, 0.0f, -80.0f},
    };
    AudioManager* manager = MakeAudioManager(1);
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.key) + " " + std::to_string(c.volume));
        (manager->*c.change)(c.volume);
        EXPECT_NEAR(Param(c.key), c.decibels, 1e-3f);
        // NAN compares unequal to everything, so the check below cannot pass unless the file
        // really supplied a value.
        float inFile = NAN;
        ASSERT_TRUE(FileHasKey(c.key, &inFile));
        EXPECT_FLOAT_EQ(inFile, c.volume);
    }
    EXPECT_FLOAT_EQ(manager->GetGlobalVolume(), 0.0f);
    EXPECT_FLOAT_EQ(manager->GetGlobalMusicVolume(), 0.0f);
    EXPECT_FLOAT_EQ(manager->GetGlobalSFXVolume(), 0.5f);
}

TEST_F(AudioManagerTest, MasterVolumeComesBackAtTheSameLevelAfterARestart) {
    AudioManager* first = MakeAudioManager(1);
    first->ChangeGlobalVolume(0.5f);
    const float before = Param(kMaster);
    EXPECT_NEAR(before, kHalfDb, 1e-3f);
    engine::DestroyImmediate(first->GetSceneObject());
    // Moves the mixer well away from the old level, so the final match can only come from the
    // stored volume.
    mixer.SetFloat(kMaster, 12.0f);
    Restart();  // what the next run finds
    MakeAudioManager(1);
    EXPECT_FLOAT_EQ(Param(kMaster), before);
}

TEST_F(AudioManagerTest, UnexposedParameterIsNeitherSetNorStored) {
    engine::AudioMixer bare("Bare");
    // Only the master parameter is exposed, so changes to music and effects have nowhere to go.
    bare.ExposeParameter(kMaster, 0.0f);
    AudioManager* manager = MakeAudioManager(1);
    manager->masterMixer = &bare;
    manager->ChangeGlobalMusicVolume(0.25f);
    manager->ChangeGlobalParameter(kSfx, 0.25f);
    // Still the full volume stored at first start; the refused 0.25 must not reach the store.
    EXPECT_FLOAT_EQ(manager->GetGlobalMusicVolume(), 1.0f);
    EXPECT_FLOAT_EQ(manager->GetGlobalSFXVolume(), 1.0f);
    // A raw parameter change goes to the mixer unconverted and is stored without a flush.
    manager->ChangeGlobalParameter(kMaster, -10.0f);
    float value = 0.0f;
    bare.GetFloat(kMaster, value);
    EXPECT_FLOAT_EQ(value, -10.0f);
    EXPECT_FLOAT_EQ(manager->GetGlobalParameter(kMaster), -10.0f);
    EXPECT_FALSE(FileHasKey(kMaster));
}

TEST_F(AudioManagerTest, MasterIsSilentWhileUnfocusedAndReturnsToTheStoredLevel) {
    AudioManager* manager = MakeAudioManager(1);
    runtime->SetFocus(false);
    EXPECT_FLOAT_EQ(Param(kMaster), -80.0f);
    runtime->SetFocus(true);
    EXPECT_FLOAT_EQ(Param(kMaster), 0.0f);

    // Repeated at half volume to show that regaining focus brings back the stored level and not
    // simply 0 dB.
    manager->ChangeGlobalVolume(0.5f);
    runtime->SetFocus(false);
    EXPECT_FLOAT_EQ(Param(kMaster), -80.0f);
    runtime->SetFocus(true);
    EXPECT_NEAR(Param(kMaster), kHalfDb, 1e-3f);
    EXPECT_NEAR(Param(kMusic), 0.0f, 1e-6f);  // the other volumes are untouched
}

TEST_F(AudioManagerTest, MusicLevelCanBeChangedForAWhileWithoutStoringIt) {
    AudioManager* manager = MakeAudioManager(1);
    // Changes the mixer only. The stored volume stays at 1, and that is what the resume call below
    // returns to.
    manager->SetMixerMusicVolume(0.5f);
    EXPECT_NEAR(Param(kMusic), kHalfDb, 1e-3f);
    EXPECT_FLOAT_EQ(manager->GetGlobalMusicVolume(), 1.0f);
    manager->ResumeMusicWithPreviousVolume();
    EXPECT_FLOAT_EQ(Param(kMusic), 0.0f);
}

TEST_F(AudioManagerTest, SnapshotTransitionsOnRealTimeAndAMissingOneChangesNothing) {
    AudioManager* manager = MakeAudioManager(1);
    // A snapshot gives the level a parameter moves to; music starts from 0 dB here.
    mixer.AddSnapshot("Paused")->SetTarget(kMusic, -20.0f);
    {
        LogCapture log;
        manager->ApplySnapshot(&mixer, "Missing", 1.0f);
        EXPECT_EQ(log.Count(LogType::Error, "Snapshot 'Missing' not found. Transition aborted."), 1);
        EXPECT_FALSE(mixer.InTransition());
        EXPECT_FLOAT_EQ(Param(kMusic), 0.0f);
    }
    // With game time stopped, only a transition on real time can still advance.
    engine::Time::SetTimeScale(0.0f);
    manager->ApplySnapshot(&mixer, "Paused", 1.0f);
    runtime->StepFrames(2, 0.25f);
    // Half of the 1 s transition has passed, and the level moves linearly in decibels: halfway
    // from 0 to -20.
    EXPECT_FLOAT_EQ(Param(kMusic), -10.0f);
    runtime->StepFrames(2, 0.25f);
    EXPECT_FLOAT_EQ(Param(kMusic), -20.0f);
}

TEST_F(AudioManagerTest, MixerByNameIsTheLastOfThatName) {
    AudioManager* manager = MakeAudioManager(1);
    engine::AudioMixer first("Ambience"), other("Voices"), second("Ambience");
    // Two mixers share a name with a different one between them, so first match and last match
    // give different answers.
    manager->childrenMixers = {&first, &other, &second};
    EXPECT_EQ(manager->GetMixerByName("Ambience"), &second);
    EXPECT_EQ(manager->GetMixerByName("Voices"), &other);
    EXPECT_EQ(manager->GetMixerByName("Music"), nullptr);
}

TEST_F(AudioManagerTest, PlayRoutesAPooledSourceAndStopReturnsIt) {
    AudioManager* manager = MakeAudioManager(2);
    engine::AudioClip clip("Click", 1.0f);
    engine::AudioSource* source = manager->Play(&clip, sfxGroup);
    ASSERT_NE(source, nullptr);
    // The source is looked for among the playing ones after a step has passed.
    runtime->Step(0.25f);
    auto playing = engine::AudioSystem::Current().Playing();
    ASSERT_EQ(playing.size(), 1u);
    EXPECT_EQ(playing[0].clip, "Click");
    EXPECT_EQ(playing[0].group, sfxGroup);

    manager->Stop(source);
    EXPECT_TRUE(engine::AudioSystem::Current().Playing().empty());
    // Stop clears the clip but keeps the source, which goes back to the pool for reuse, so the
    // pointer may still be read here.
    EXPECT_EQ(source->clip.Get(), nullptr);
    EXPECT_EQ(manager->audioSourcePool->ActiveObjects(), 0);
}

TEST_F(AudioManagerTest, SecondManagerDestroysItsOwnObject) {
    AudioManager* first = MakeAudioManager(1);
    // Held through a reference that can tell when its object is gone; a plain pointer would dangle
    // after the step.
    engine::Ref<AudioManager> second = MakeAudioManager(1);
    // The duplicate is gone only after a frame has run, so the check has to follow a step.
    runtime->Step(0.02f);
    EXPECT_EQ(AudioManager::Instance(), first);
    EXPECT_FALSE(second.IsAlive());
}

}  // namespace
