/*
 * Plays clips on audio sources and drives a mixer while stepping a Runtime by hand, then checks
 * positions, listed sounds and parameter values. The clips last 1.0 and 0.5 seconds and a frame is
 * 0.25, so a clip ends or wraps on a frame boundary that can be counted. Sound state is read in
 * two ways, from the source itself and from the list in AudioSystem::Current(). Mixer transitions
 * advance with the same frame steps, which is why the mixer fixtures build on the source fixture.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/AudioClip.h"
#include "engine/AudioMixer.h"
#include "engine/AudioSource.h"
#include "engine/AudioSystem.h"
#include "engine/Log.h"
#include "engine/Runtime.h"
#include "engine/Time.h"

using namespace engine;

namespace {

// Frame times are exact binary fractions so positions compare exactly.
constexpr float kFrame = 0.25f;

class AudioSourceTest : public ::testing::Test {
protected:
    AudioSource* MakeSource(AudioClip* withClip = nullptr) {
        auto* source = SceneObject::Create("Speaker")->AddComponent<AudioSource>();
        source->clip = withClip;
        return source;
    }
    std::vector<AudioSystem::Sound> Playing() { return AudioSystem::Current().Playing(); }

    // Declared before the clips, so it is constructed before them and destroyed after them.
    Runtime runtime;
    AudioClip second{"Second", 1.0f};
    AudioClip half{"Half", 0.5f};
};

struct PlaybackCase {
    const char* name;
    bool loop;
    float pitch;
    float timeScale;
    int frames;
    bool playing;
    float time;
};

TEST_F(AudioSourceTest, PlaybackAdvancesByUnscaledTimeTimesPitch) {
    // The position after n frames is n * 0.25 * pitch. A looping source keeps the remainder: five
    // frames at pitch 1 give 1.25, which wraps to 0.25, and three at pitch 2 give 1.5, which wraps
    // to 0.5. Without looping, reaching 1.0 stops the source and sets its time back to 0.
    const PlaybackCase cases[] = {
        {"mid clip", false, 1.0f, 1.0f, 3, true, 0.75f},
        {"ends at the clip's length", false, 1.0f, 1.0f, 4, false, 0.0f},
        {"loop wraps", true, 1.0f, 1.0f, 5, true, 0.25f},
        {"pitch 2 ends in half the time", false, 2.0f, 1.0f, 2, false, 0.0f},
        {"pitch 2 loop wraps", true, 2.0f, 1.0f, 3, true, 0.5f},
        {"pitch 0.5", false, 0.5f, 1.0f, 4, true, 0.5f},
        {"time scale 0 does not hold audio", false, 1.0f, 0.0f, 4, false, 0.0f},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Time::SetTimeScale(c.timeScale);
        AudioSource* source = MakeSource(&second);
        source->loop = c.loop;
        source->pitch = c.pitch;
        source->Play();
        runtime.StepFrames(c.frames, kFrame);
        EXPECT_EQ(source->IsPlaying(), c.playing);
        EXPECT_FLOAT_EQ(source->time, c.time);
        // The runtime is shared by the cases, so a source left looping would go on sounding during
        // the ones that follow.
        source->Stop();
    }
}

TEST_F(AudioSourceTest, PlayingListsOnlySoundingSourcesWithClipVolumeAndGroup) {
    AudioMixer mixer("Master");
    AudioMixerGroup* sfx = mixer.AddGroup("SFX");
    // These sources have a clip but are never played, so the list has to leave them out and hold
    // one entry, not 31.
    for (int i = 0; i < 30; ++i) MakeSource(&second);  // an idle pool
    AudioSource* source = MakeSource(&half);
    source->volume = 0.3f;
    source->outputAudioMixerGroup = sfx;
    source->Play();
    runtime.Step(kFrame);

    auto playing = Playing();
    ASSERT_EQ(playing.size(), 1u);
    EXPECT_EQ(playing[0].source, source);
    EXPECT_EQ(playing[0].clip, "Half");
    EXPECT_FLOAT_EQ(playing[0].volume, 0.3f);
    EXPECT_EQ(playing[0].group, sfx);
    EXPECT_FALSE(playing[0].oneShot);

    // The second frame takes the position to 0.5, the full length of the clip, so the source drops
    // out of the list without a call to Stop.
    runtime.Step(kFrame);
    EXPECT_TRUE(Playing().empty());
}

TEST_F(AudioSourceTest, PauseKeepsThePositionAndPlayRestarts) {
    AudioSource* source = MakeSource(&second);
    source->Play();
    runtime.StepFrames(2, kFrame);
    source->Pause();
    EXPECT_FALSE(source->IsPlaying());
    // Eight frames are two seconds, twice the clip's length. A paused source that still advanced
    // would have ended and be back at 0, not at 0.5.
    runtime.StepFrames(8, kFrame);
    EXPECT_FLOAT_EQ(source->time, 0.5f);
    EXPECT_TRUE(Playing().empty());

    source->UnPause();
    runtime.Step(kFrame);
    EXPECT_TRUE(source->IsPlaying());
    EXPECT_FLOAT_EQ(source->time, 0.75f);

    // Play on a source that is already sounding restarts it, and the time reads 0 before another
    // frame runs. UnPause above went on from 0.5 instead.
    source->Play();
    EXPECT_FLOAT_EQ(source->time, 0.0f);
    source->Stop();
    EXPECT_FALSE(source->IsPlaying());
    EXPECT_TRUE(Playing().empty());
}

TEST_F(AudioSourceTest, GlobalPauseHoldsEverySourceThatDoesNotIgnoreIt) {
    AudioSource* music = MakeSource(&second);
    AudioSource* menu = MakeSource(&second);
    menu->ignoreListenerPause = true;
    music->Play();
    menu->Play();
    AudioSource::SetGlobalPause(true);
    runtime.StepFrames(2, kFrame);
    // A source held by the global pause still counts as playing and stays in the list, marked as
    // held. That differs from Pause on the source itself, after which IsPlaying is false and the
    // list is empty.
    EXPECT_FLOAT_EQ(music->time, 0.0f);
    EXPECT_TRUE(music->IsPlaying());
    EXPECT_FLOAT_EQ(menu->time, 0.5f);
    auto playing = Playing();
    ASSERT_EQ(playing.size(), 2u);
    EXPECT_TRUE(playing[0].held);
    EXPECT_FALSE(playing[1].held);

    AudioSource::SetGlobalPause(false);
    runtime.Step(kFrame);
    EXPECT_FLOAT_EQ(music->time, 0.25f);
}

TEST_F(AudioSourceTest, OneShotsEndAfterTheirClipLengthBesideTheClip) {
    AudioSource* source = MakeSource();
    source->volume = 0.5f;
    source->PlayOneShot(&half, 0.5f);
    source->PlayOneShot(&second);
    // Both one-shots are still sounding at 0.25 seconds. The first is listed at the source's
    // volume times the scale passed to PlayOneShot, 0.5 * 0.5 = 0.25.
    runtime.Step(kFrame);
    auto playing = Playing();
    ASSERT_EQ(playing.size(), 2u);
    EXPECT_EQ(playing[0].clip, "Half");
    EXPECT_FLOAT_EQ(playing[0].volume, 0.25f);
    EXPECT_TRUE(playing[0].oneShot);
    EXPECT_FALSE(source->IsPlaying());  // one-shots are not the source's clip

    runtime.Step(kFrame);
    ASSERT_EQ(source->OneShots().size(), 1u);
    EXPECT_EQ(source->OneShots()[0].clip.Get(), &second);
    // Two more frames bring the remaining one-shot to 1.0, its clip's length, which empties the
    // source's own list as well as the system's.
    runtime.StepFrames(2, kFrame);
    EXPECT_TRUE(source->OneShots().empty());
    EXPECT_TRUE(Playing().empty());
}

TEST_F(AudioSourceTest, EnablingPlaysOnAwakeAndDisablingStops) {
    SceneObject* object = SceneObject::Create("Jukebox");
    // The object is inactive while the component is added and set up, so the clip and playOnAwake
    // are already in place when activation triggers playback.
    object->SetActive(false);
    auto* source = object->AddComponent<AudioSource>();
    source->clip = &second;
    source->playOnAwake = true;
    object->SetActive(true);
    EXPECT_TRUE(source->IsPlaying());
    runtime.Step(kFrame);
    object->SetActive(false);
    EXPECT_FALSE(source->IsPlaying());
    EXPECT_FLOAT_EQ(source->time, 0.0f);

    // Captures from here to the end of the test. The two expected warnings come from Play on an
    // inactive object and Play without a clip; the activation between them adds none.
    LogCapture log;
    source->Play();  // on an inactive object
    EXPECT_FALSE(source->IsPlaying());
    object->SetActive(true);
    EXPECT_TRUE(source->IsPlaying());  // play on awake again
    source->clip = nullptr;
    source->Play();
    EXPECT_EQ(log.Count(LogType::Warning), 2);
    EXPECT_TRUE(Playing().empty());
}

TEST_F(AudioSourceTest, DestroyedSourceLeavesThePlayingList) {
    AudioSource* source = MakeSource(&second);
    source->Play();
    // The source goes with its object, so the pointer must not be used after this and only the
    // list is checked.
    DestroyImmediate(source->GetSceneObject());
    runtime.Step(kFrame);
    EXPECT_TRUE(Playing().empty());
}

using AudioMixerTest = AudioSourceTest;

TEST_F(AudioMixerTest, ReportsMissingParametersSnapshotsAndGroups) {
    AudioMixer mixer("Master");
    mixer.ExposeParameter("GlobalMusicVolume", 0.0f);
    EXPECT_TRUE(mixer.SetFloat("GlobalMusicVolume", -6.0f));
    float value = 1.0f;
    EXPECT_TRUE(mixer.GetFloat("GlobalMusicVolume", value));
    EXPECT_FLOAT_EQ(value, -6.0f);
    EXPECT_FALSE(mixer.SetFloat("GlobalSFXVolume", -6.0f));
    // Reset to a known number to show that a failed GetFloat leaves the output argument as it was.
    value = 1.0f;
    EXPECT_FALSE(mixer.GetFloat("GlobalSFXVolume", value));
    EXPECT_FLOAT_EQ(value, 1.0f);

    mixer.AddSnapshot("Paused");
    EXPECT_EQ(mixer.FindSnapshot("Missing"), nullptr);
    EXPECT_NE(mixer.FindSnapshot("Paused"), nullptr);

    AudioMixerGroup* music = mixer.AddGroup("Music");
    AudioMixerGroup* stingers = mixer.AddGroup("Stingers", music);
    AudioMixerGroup* sfx = mixer.AddGroup("SFX");
    EXPECT_EQ(stingers->Path(), "Master/Music/Stingers");
    // A name matches whole path segments and brings in the groups below it, so Music also finds
    // Master/Music/Stingers while Mus finds nothing. A path from the root works too, and an empty
    // string returns all four groups, the master included.
    EXPECT_EQ(mixer.FindMatchingGroups("Music"), (std::vector<AudioMixerGroup*>{music, stingers}));
    EXPECT_EQ(mixer.FindMatchingGroups("Master/SFX"), (std::vector<AudioMixerGroup*>{sfx}));
    EXPECT_EQ(mixer.FindMatchingGroups("Mus"), (std::vector<AudioMixerGroup*>{}));
    EXPECT_EQ(mixer.FindMatchingGroups("").size(), 4u);
}

class AudioMixerSnapshotTest : public AudioSourceTest {
protected:
    // Covers three kinds of parameter: A and B are exposed and have targets, C is exposed but has
    // none, and Unknown has a target but was never exposed.
    void SetUp() override {
        mixer.ExposeParameter("A", 0.0f);
        mixer.ExposeParameter("B", -20.0f);
        mixer.ExposeParameter("C", 5.0f);
        paused = mixer.AddSnapshot("Paused");
        paused->SetTarget("A", -80.0f);
        paused->SetTarget("B", 0.0f);
        paused->SetTarget("Unknown", 3.0f);
    }
    float Get(const char* name) {
        float value = 0.0f;
        EXPECT_TRUE(mixer.GetFloat(name, value));
        return value;
    }
    AudioMixer mixer{"Master"};
    AudioMixerSnapshot* paused = nullptr;
};

TEST_F(AudioMixerSnapshotTest, TransitionMovesLinearlyInRealTimeEvenAtTimeScaleZero) {
    Time::SetTimeScale(0.0f);
    paused->TransitionTo(1.0f);
    runtime.StepFrames(2, kFrame);
    // Half of the one-second transition has passed: A is midway from 0 to -80 and B midway from
    // -20 to 0.
    EXPECT_FLOAT_EQ(Get("A"), -40.0f);
    EXPECT_FLOAT_EQ(Get("B"), -10.0f);
    EXPECT_FLOAT_EQ(Get("C"), 5.0f);  // not in the snapshot
    runtime.StepFrames(2, kFrame);
    EXPECT_FLOAT_EQ(Get("A"), -80.0f);
    EXPECT_FLOAT_EQ(Get("B"), 0.0f);
    EXPECT_FALSE(mixer.InTransition());
    float unknown = 0.0f;
    EXPECT_FALSE(mixer.GetFloat("Unknown", unknown));
}

TEST_F(AudioMixerSnapshotTest, SetFloatWinsOverARunningTransitionAndZeroTimeLandsAtOnce) {
    paused->TransitionTo(1.0f);
    runtime.Step(kFrame);
    ASSERT_TRUE(mixer.SetFloat("A", -3.0f));
    // Four frames after the first make 1.25 seconds, past the end of the transition. B arrives at
    // its target, while A keeps the value set by hand because SetFloat took it out of the
    // transition.
    runtime.StepFrames(4, kFrame);
    EXPECT_FLOAT_EQ(Get("A"), -3.0f);
    EXPECT_FLOAT_EQ(Get("B"), 0.0f);

    AudioMixerSnapshot* loud = mixer.AddSnapshot("Loud");
    loud->SetTarget("A", 0.0f);
    loud->TransitionTo(0.0f);
    // No frame is stepped between TransitionTo and this read, so a transition of zero seconds has
    // to apply its targets inside the call.
    EXPECT_FLOAT_EQ(Get("A"), 0.0f);
    EXPECT_FALSE(mixer.InTransition());
}

}  // namespace
