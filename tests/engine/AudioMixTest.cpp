#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

#include "engine/AudioClip.h"
#include "engine/AudioMixer.h"
#include "engine/AudioOutput.h"
#include "engine/AudioSource.h"
#include "engine/AudioSystem.h"
#include "engine/Runtime.h"
#include "engine/SceneObject.h"

using namespace engine;

namespace {

// What the mix wrote, frame by frame.
class Recording : public AudioOutput {
public:
    void Write(std::span<const float> stereo) override {
        samples.insert(samples.end(), stereo.begin(), stereo.end());
    }
    size_t Frames() const { return samples.size() / 2; }
    float Left(size_t frame) const { return samples[2 * frame]; }
    float Right(size_t frame) const { return samples[2 * frame + 1]; }
    std::vector<float> samples;
};

// One second of a constant level on both sides: the mix's gain reads straight off the output.
void Level(AudioClip& clip, float value, size_t frames = AudioClip::kRate) {
    clip.SetSamples(std::vector<float>(frames * 2, value));
}

class AudioMixTest : public ::testing::Test {
protected:
    void SetUp() override { AudioSystem::Current().SetOutput(&out); }
    void TearDown() override { AudioSystem::Current().SetOutput(nullptr); }
    AudioSource* Source(AudioClip* clip, AudioMixerGroup* group = nullptr) {
        auto* source = SceneObject::Create("Speaker")->AddComponent<AudioSource>();
        source->clip = clip;
        source->outputAudioMixerGroup = group;
        return source;
    }

    Runtime runtime;
    Recording out;
    AudioClip steady{"Steady", 0.0f};
};

struct GainCase {
    const char* name;
    float parentDb, childDb, volume, pan;
    bool mute;
    float left, right;
};

TEST_F(AudioMixTest, GroupChainInDecibelsVolumePanAndMuteScaleTheSamples) {
    Level(steady, 0.5f);
    const float half = 20.0f * std::log10(0.5f);  // -6.02 dB
    const GainCase cases[] = {
        {"0 dB plays the clip as it is", 0, 0, 1, 0, false, 0.5f, 0.5f},
        {"a group at -6 dB halves the amplitude", 0, half, 1, 0, false, 0.25f, 0.25f},
        {"the parent's volume applies too", half, half, 1, 0, false, 0.125f, 0.125f},
        {"-80 dB is silence", -80, 0, 1, 0, false, 0, 0},
        {"the source's volume", 0, 0, 0.5f, 0, false, 0.25f, 0.25f},
        {"pan right leaves the left side", 0, 0, 1, 1, false, 0, 0.5f},
        {"pan half left lowers the right side by half", 0, 0, 1, -0.5f, false, 0.5f, 0.25f},
        {"mute", 0, 0, 1, 0, true, 0, 0},
    };
    for (const GainCase& c : cases) {
        SCOPED_TRACE(c.name);
        AudioMixer mixer("Mixer");
        mixer.ExposeParameter("Parent", c.parentDb);
        mixer.ExposeParameter("Child", c.childDb);
        AudioMixerGroup* parent = mixer.AddGroup("Parent");
        parent->volumeParameter = "Parent";
        AudioMixerGroup* child = mixer.AddGroup("Child", parent);
        child->volumeParameter = "Child";
        AudioSource* source = Source(&steady, child);
        source->volume = c.volume;
        source->panStereo = c.pan;
        source->mute = c.mute;
        source->Play();
        out.samples.clear();
        runtime.Step(0.1f);
        ASSERT_EQ(out.Frames(), 4800u);
        EXPECT_NEAR(out.Left(100), c.left, 1e-5f);
        EXPECT_NEAR(out.Right(4799), c.right, 1e-5f);
        DestroyImmediate(source->GetSceneObject());
    }
}

TEST_F(AudioMixTest, SnapshotTransitionOverOneSecondReachesItsValuesAtOneSecond) {
    Level(steady, 0.5f, AudioClip::kRate * 2);
    AudioMixer mixer("Mixer");
    mixer.ExposeParameter("Music", 0.0f);
    AudioMixerGroup* music = mixer.AddGroup("Music");
    music->volumeParameter = "Music";
    AudioMixerSnapshot* quiet = mixer.AddSnapshot("Quiet");
    quiet->SetTarget("Music", -20.0f);
    Source(&steady, music)->Play();
    quiet->TransitionTo(1.0f);
    // Each step mixes at the level the parameters had when it began.
    const float expected[] = {0.5f,
                              0.5f * std::pow(10.0f, -5.0f / 20),
                              0.5f * std::pow(10.0f, -10.0f / 20),
                              0.5f * std::pow(10.0f, -15.0f / 20),
                              0.05f,
                              0.05f};
    for (float level : expected) {
        out.samples.clear();
        runtime.Step(0.25f);
        EXPECT_NEAR(out.Left(0), level, 1e-5f);
        EXPECT_NEAR(out.Right(11999), level, 1e-5f);
    }
    EXPECT_FALSE(mixer.InTransition());
}

// A clip of whole cycles loops with no jump across its end: no step between two frames of the mix is
// larger than the clip's own largest step, at its own speed and at a pitch between frames.
TEST_F(AudioMixTest, LoopingClipWrapsWithoutAClick) {
    AudioClip cycles{"Cycles", 0.0f};
    std::vector<float> stereo;
    const size_t frames = 480;  // four cycles of 400 Hz
    float largest = 0.0f;
    for (size_t i = 0; i < frames; ++i) {
        const float v = 0.5f * std::sin(2.0f * std::numbers::pi_v<float> * 4.0f * i / frames);
        stereo.insert(stereo.end(), {v, v});
    }
    for (size_t i = 1; i < frames; ++i)
        largest = std::max(largest, std::fabs(stereo[2 * i] - stereo[2 * i - 2]));
    cycles.SetSamples(stereo);
    for (const float pitch : {1.0f, 1.5f}) {
        SCOPED_TRACE(pitch);
        AudioSource* source = Source(&cycles);
        source->loop = true;
        source->pitch = pitch;
        source->Play();
        out.samples.clear();
        runtime.StepFrames(7, 1.0f / 30.0f);
        ASSERT_EQ(out.Frames(), 7u * 1600u);
        float step = 0.0f;
        for (size_t i = 1; i < out.Frames(); ++i)
            step = std::max(step, std::fabs(out.Left(i) - out.Left(i - 1)));
        EXPECT_LE(step, largest * pitch * 1.01f);
        EXPECT_GT(std::fabs(out.Left(frames)) + std::fabs(out.Left(frames + 30)), 0.1f);  // still sounding
        DestroyImmediate(source->GetSceneObject());
    }
}

// Left: a held source; right: one that ignores the pause. The held one is silent during the pause and
// goes on afterwards from the frame where it stopped.
TEST_F(AudioMixTest, GlobalPauseHoldsTheSourcesItHoldsAndNotTheOthers) {
    AudioClip ramp{"Ramp", 0.0f};
    std::vector<float> stereo;
    for (int i = 0; i < AudioClip::kRate; ++i)
        stereo.insert(stereo.end(), {i / float(AudioClip::kRate), 0.0f});
    ramp.SetSamples(stereo);
    Level(steady, 0.5f);
    AudioSource* held = Source(&ramp);
    held->panStereo = -1.0f;
    AudioSource* menu = Source(&steady);
    menu->panStereo = 1.0f;
    menu->ignoreListenerPause = true;
    held->Play();
    menu->Play();
    runtime.Step(0.25f);
    const float stoppedAt = out.Left(out.Frames() - 1);
    AudioSource::SetGlobalPause(true);
    out.samples.clear();
    runtime.Step(0.25f);
    EXPECT_EQ(out.Left(0), 0.0f);
    EXPECT_EQ(out.Left(11999), 0.0f);
    EXPECT_FLOAT_EQ(out.Right(11999), 0.5f);
    AudioSource::SetGlobalPause(false);
    out.samples.clear();
    runtime.Step(0.25f);
    EXPECT_NEAR(out.Left(0), stoppedAt + 1.0f / AudioClip::kRate, 1e-6f);
    EXPECT_FLOAT_EQ(out.Right(0), 0.5f);
}

TEST_F(AudioMixTest, OneShotPlaysAtItsVolumeScaleBesideTheClipAndEnds) {
    AudioClip blip{"Blip", 0.0f};
    Level(blip, 0.4f, AudioClip::kRate / 10);  // 0.1 s
    Level(steady, 0.2f);
    AudioSource* source = Source(&steady);
    source->volume = 0.5f;
    source->Play();
    source->PlayOneShot(&blip, 0.5f);
    runtime.Step(0.2f);
    EXPECT_NEAR(out.Left(10), 0.1f + 0.1f, 1e-6f);  // clip 0.2 x 0.5, one-shot 0.4 x 0.5 x 0.5
    EXPECT_NEAR(out.Right(4800), 0.1f, 1e-6f);      // the one-shot has ended
    EXPECT_TRUE(source->OneShots().empty());
}

TEST_F(AudioMixTest, LoudSumsBendBelowOneAndQuietOnesPass) {
    Level(steady, 0.5f);
    for (int i = 0; i < 4; ++i) Source(&steady)->Play();
    runtime.Step(0.1f);
    EXPECT_GT(out.Left(0), 0.95f);
    EXPECT_LT(out.Left(0), 1.0f);
    float samples[] = {0.8f, -0.3f, -2.0f, 1.0f};
    AudioSystem::SoftClip(samples, 4);
    EXPECT_EQ(samples[0], 0.8f);
    EXPECT_EQ(samples[1], -0.3f);
    EXPECT_GT(samples[2], -1.0f);
    EXPECT_LT(samples[2], samples[3] * -1.0f);
}

// Steps of any length add up to the clock's time exactly: at 48 kHz, 1/30 s is 1600 frames, and 100
// steps of 1/7 s are 685714 frames in all (rounded from the start, not step by step).
TEST_F(AudioMixTest, TheMixHoldsAsManyFramesAsTheClockPassed) {
    runtime.StepFrames(30, 1.0f / 30.0f);
    EXPECT_EQ(out.Frames(), 48000u);
    AudioSystem::Current().SetOutput(&out);
    runtime.StepFrames(100, 1.0f / 7.0f);
    EXPECT_NEAR(static_cast<double>(AudioSystem::Current().MixedFrames()), 100.0 / 7.0 * 48000.0, 1.0);
}

}  // namespace
