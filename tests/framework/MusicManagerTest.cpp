/*
 * Drives the music manager frame by frame and watches which source plays, which one is fading in
 * and how many are taken from the audio pool. A music starts in sourcePlaying; during a cross-fade
 * the new one waits in sourceNext and takes over when the fade ends. Sources are borrowed from the
 * audio manager's pool, so most tests end by counting the active ones to catch a source that was
 * not given back. Some fades follow real time and others game time, which is why the tests control
 * both the step and the time scale.
 */
#include <gtest/gtest.h>

#include "AudioTestFixture.h"
#include "engine/AudioClip.h"
#include "engine/Log.h"
#include "engine/SceneObject.h"
#include "engine/Time.h"
#include "framework/AudioSourcePool.h"
#include "framework/Music.h"
#include "framework/MusicManager.h"

using engine::LogCapture;
using engine::LogType;
using KTN::Music;
using KTN::MusicManager;

namespace {

// Exact binary fractions keep positions and clocks exact.
constexpr float kFrame = 0.25f;

// Holds three looping musics, of which only the story has an intro. The clips and musics are
// members because the manager and the sources refer to them by pointer, so they must outlive the
// playing.
class MusicManagerTest : public audiotest::AudioFixture {
protected:
    void SetUp() override {
        AudioFixture::SetUp();
        audio = MakeAudioManager(4);
        music = engine::SceneObject::Create("Music")->AddComponent<MusicManager>();
        Setup(theme, "Theme", nullptr, &themeMain, true, 1.0f);
        Setup(level, "Level", nullptr, &levelMain, true, 0.5f);
        Setup(story, "Story", &storyIntro, &storyMain, true, 1.0f);
        music->musics = {&theme, &level, &story};
    }
    void Setup(Music& m, const char* name, engine::AudioClip* intro, engine::AudioClip* main, bool loop,
               float volume) {
        m.SetName(name);
        m.intro = intro;
        m.main = main;
        m.loop = loop;
        m.volume = volume;
        m.audioMixerGroup = musicGroup;
    }
    int ActiveSources() { return audio->audioSourcePool->ActiveObjects(); }

    KTN::AudioManager* audio = nullptr;
    MusicManager* music = nullptr;
    engine::AudioClip themeMain{"ThemeMain", 30.0f};
    engine::AudioClip levelMain{"LevelMain", 30.0f};
    engine::AudioClip storyIntro{"StoryIntro", 1.0f};
    engine::AudioClip storyMain{"StoryMain", 30.0f};
    engine::AudioClip jingleMain{"JingleMain", 4.0f};
    Music theme, level, story;
};

TEST_F(MusicManagerTest, PlayByNameOrIndexAndCrossFadeFromSilenceStartsAtOnce) {
    Music duplicate;
    Setup(duplicate, "Theme", nullptr, &levelMain, true, 0.7f);
    music->musics.push_back(&duplicate);
    // The list holds the name "Theme" at 0 and at 3, and the later entry wins.
    EXPECT_EQ(music->GetIndexOfMusic("Theme"), 3);
    EXPECT_EQ(music->GetIndexOfMusic("Nothing"), -1);
    // An unknown name and an index past the end of the list are both ignored without taking a
    // source.
    music->Play("Nothing", true);
    music->Play(7, true);
    EXPECT_EQ(ActiveSources(), 0);

    music->Play("Theme", true);
    ASSERT_TRUE(music->sourcePlaying);
    EXPECT_EQ(music->currentMusic.Get(), &duplicate);
    EXPECT_FLOAT_EQ(music->sourcePlaying->volume, 0.7f);
    EXPECT_TRUE(music->sourcePlaying->loop);
    EXPECT_FALSE(music->sourceNext);
    EXPECT_EQ(music->sourcePlaying->outputAudioMixerGroup.Get(), musicGroup);
}

TEST_F(MusicManagerTest, IntroPlaysOnceBeforeTheMainClipAndAShortMusicStopsItself) {
    story.loop = false;
    // Shortened so that the end is reached quickly: four frames of 0.25 s play the 1 s intro and
    // eight more play these 2 s.
    storyMain.length = 2.0f;
    music->Play(&story, false);
    EXPECT_EQ(music->sourcePlaying->clip.Get(), &storyIntro);
    EXPECT_FALSE(music->sourcePlaying->loop);
    runtime->StepFrames(4, kFrame);
    EXPECT_EQ(music->sourcePlaying->clip.Get(), &storyMain);
    EXPECT_TRUE(music->sourcePlaying->IsPlaying());
    runtime->StepFrames(8, kFrame);
    EXPECT_FALSE(music->sourcePlaying);
    EXPECT_FALSE(music->currentMusic);
    EXPECT_EQ(ActiveSources(), 0);
}

TEST_F(MusicManagerTest, CrossFadeEndsOnRealTimeEvenWhenGameTimeIsPaused) {
    for (float timeScale : {1.0f, 0.0f}) {
        SCOPED_TRACE(timeScale);
        engine::Time::SetTimeScale(1.0f);
        music->Play(&theme, false);
        engine::AudioSource* outgoing = music->sourcePlaying.Get();
        engine::Time::SetTimeScale(timeScale);
        music->Play(&level, true);
        engine::AudioSource* incoming = music->sourceNext.Get();
        ASSERT_NE(incoming, nullptr);
        const float outgoingVolume = outgoing->volume;
        // The two steps put the clock at 0.3 s and 0.6 s, one on each side of the fade's end.
        // Until then the outgoing music still counts as the current one.
        runtime->Step(0.3f);
        EXPECT_EQ(music->sourceNext.Get(), incoming);
        EXPECT_EQ(music->currentMusic.Get(), &theme);
        if (timeScale == 0.0f) {
            EXPECT_FLOAT_EQ(outgoing->volume, outgoingVolume);  // no scaled time: no fading
        }
        runtime->Step(0.3f);
        EXPECT_EQ(music->sourcePlaying.Get(), incoming);
        EXPECT_FALSE(music->sourceNext);
        EXPECT_EQ(music->currentMusic.Get(), &level);
        // Holds in the paused pass too, where no fading took place, so the end of the fade has to
        // set the final volume itself.
        EXPECT_FLOAT_EQ(incoming->volume, 0.5f);
        EXPECT_EQ(ActiveSources(), 1);  // the outgoing source went back to the pool
        music->Stop(false);
    }
}

TEST_F(MusicManagerTest, SecondCrossFadeReturnsTheFirstIncomingSourceAtOnce) {
    music->Play(&theme, false);
    music->Play(&level, true);
    runtime->Step(kFrame);
    music->Play(&story, true);
    // The first incoming source went back before the second was taken: two sources, none with that music.
    EXPECT_EQ(ActiveSources(), 2);
    EXPECT_EQ(music->sourceNext->clip.Get(), &storyIntro);
    // Looks at the free sources as well as the active ones: the returned source must have dropped
    // its clip.
    for (auto* source : audio->GetSceneObject()->GetComponents<engine::AudioSource>())
        EXPECT_NE(source->clip.Get(), &levelMain);
    runtime->StepFrames(2, kFrame);
    EXPECT_EQ(music->currentMusic.Get(), &story);
    EXPECT_EQ(ActiveSources(), 1);
}

TEST_F(MusicManagerTest, FadeInRisesFromSilenceToTheMusicVolumeInHalfASecondOfRealTime) {
    theme.volume = 0.8f;
    music->FadeIn(&theme);
    EXPECT_FLOAT_EQ(music->sourcePlaying->volume, 0.0f);
    runtime->Step(kFrame);
    // Half of the fade has passed: 0.8 * 0.25 / 0.5 = 0.4.
    EXPECT_NEAR(music->sourcePlaying->volume, 0.4f, 1e-5f);
    runtime->Step(kFrame);
    EXPECT_FLOAT_EQ(music->sourcePlaying->volume, 0.8f);
}

TEST_F(MusicManagerTest, StopWithFadeOutReachesSilenceOnGameTimeAndReturnsTheSource) {
    music->Play(&theme, false);
    // Kept in a local because Stop() clears sourcePlaying at once, while the source goes on fading
    // and stays out of the pool until it is silent.
    engine::AudioSource* source = music->sourcePlaying.Get();
    music->Stop(true);
    EXPECT_FALSE(music->sourcePlaying);
    EXPECT_FALSE(music->currentMusic);
    runtime->Step(kFrame);
    EXPECT_NEAR(source->volume, 0.5f, 1e-5f);
    EXPECT_EQ(ActiveSources(), 1);
    runtime->StepFrames(2, kFrame);
    EXPECT_EQ(ActiveSources(), 0);
}

TEST_F(MusicManagerTest, FadeOutMusicLowersTheVolumeInTwentyStepsWithoutStopping) {
    theme.volume = 0.8f;
    music->Play(&theme, false);
    engine::AudioSource* source = music->sourcePlaying.Get();
    music->StartRoutine(music->FadeOutMusic());
    // One step is 0.8 / 20 = 0.04, and the first is taken as soon as the routine starts: 0.76. Ten
    // frames later eleven steps are done: 0.8 - 0.44 = 0.36.
    EXPECT_NEAR(source->volume, 0.76f, 1e-5f);
    runtime->StepFrames(10, 0.025f);
    EXPECT_NEAR(source->volume, 0.36f, 1e-5f);
    // Twelve frames are more than the nine steps left, so this also shows that the volume rests at
    // zero.
    runtime->StepFrames(12, 0.025f);
    EXPECT_NEAR(source->volume, 0.0f, 1e-5f);
    EXPECT_TRUE(source->IsPlaying());
    EXPECT_EQ(music->sourcePlaying.Get(), source);
}

TEST_F(MusicManagerTest, InterruptedTrackResumesWithoutItsIntroWhereItWas) {
    struct Case {
        const char* name;
        bool crossFade;
        bool jingleLoops;
        int resumeFrame;  // the frame after the interruption in which the story comes back, at its position
    };
    // The jingle lasts 4 s, or 16 frames, and a looping one is also cut after one pass. With a
    // cross-fade the story returns at frame 14, which is 3.5 s in and half a second before the
    // jingle's end.
    const Case cases[] = {
        {"cut, jingle ends by itself", false, false, 16},
        {"cut, looping jingle", false, true, 16},
        {"cross-faded", true, false, 14},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Music jingle;
        Setup(jingle, "Jingle", nullptr, &jingleMain, c.jingleLoops, 1.0f);
        music->Play(&story, false);
        runtime->StepFrames(54, kFrame);  // intro, then 12.75 s into the main clip
        const float position = music->sourcePlaying->time;
        // 12.75 s is 51 of the 54 frames, as the frame that switches from intro to main clip
        // already counts for the main clip.
        ASSERT_FLOAT_EQ(position, 12.75f);

        music->InterruptWithMusic(&jingle, c.crossFade);
        runtime->StepFrames(c.resumeFrame + 8, kFrame);
        ASSERT_TRUE(music->sourcePlaying);
        EXPECT_EQ(music->currentMusic.Get(), &story);
        EXPECT_EQ(music->sourcePlaying->clip.Get(), &storyMain);
        EXPECT_TRUE(music->sourcePlaying->loop);
        // The frame of the return moves the clip as well, so the eight frames after it make nine:
        // 12.75 + 2.25 = 15 s.
        EXPECT_FLOAT_EQ(music->sourcePlaying->time, position + 9 * kFrame);
        EXPECT_EQ(ActiveSources(), 1);
        // The jingle is local to this pass, so playback has to end before it goes out of scope and
        // the next case starts from silence.
        music->Stop(false);
    }
}

TEST_F(MusicManagerTest, DebugSoundsLogsEachRequest) {
    music->DebugSounds = true;
    LogCapture log;
    music->Play("Level", false);
    music->Stop(true);
    // Count() matches part of a line, so the request logged with its flag is included here and
    // counted again on its own below.
    EXPECT_EQ(log.Count(LogType::Error, "Play Level"), 3);  // by name, by index, then with the flag
    EXPECT_EQ(log.Count(LogType::Error, "Play Level False"), 1);
    EXPECT_EQ(log.Count(LogType::Error, "Stop True"), 1);
}

}  // namespace
