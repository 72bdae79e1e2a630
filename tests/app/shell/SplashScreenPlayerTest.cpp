/*
 * Drives a video splash player frame by frame and checks what it leaves behind: stored volumes,
 * its state, the callback count, the screen sleep setting and the raised events. The tests build
 * the player through the fixture, set its file list, start it, then step simulated time until its
 * state or the callback shows progress. The flag given to PlaySplashScreens separates plain splash
 * videos from the intro, which can be skipped and reports its end.
 */
#include <gtest/gtest.h>

#include "app/SplashTestFixture.h"
#include "app/shell/SplashScreenPlayer.h"
#include "engine/Log.h"
#include "engine/Screen.h"
#include "engine/Time.h"

namespace {
using State = SplashScreenPlayer::State;
class SplashScreenPlayerTest : public SplashFixture {};
}  // namespace

TEST_F(SplashScreenPlayerTest, VolumeDefaultsAreWrittenOnlyWhereMissingAndFlushed) {
    // Music is the one volume stored beforehand, so 0.3 must survive while the two absent volumes
    // become 1.0.
    store.SetFloat("GlobalMusicVolume", 0.3f);
    store.Flush();
    MakeVideoPlayer<SplashScreenPlayer>();
    Restart();
    // The fallback of -1 keeps a key that was not written from passing as the default 1.0.
    EXPECT_EQ(store.GetFloat("GlobalMasterVolume", -1.0f), 1.0f);
    EXPECT_EQ(store.GetFloat("GlobalMusicVolume", -1.0f), 0.3f);
    EXPECT_EQ(store.GetFloat("GlobalSFXVolume", -1.0f), 1.0f);
}

TEST_F(SplashScreenPlayerTest, FilesPlayInOrderAndAnUnreadableOneCountsAsShown) {
    RecordAnimaticEvents();
    auto* player = MakeVideoPlayer<SplashScreenPlayer>();
    // Both bad paths stand before the good one, so reaching PLAYING shows that the player moved
    // past them, and the two errors are already logged by then.
    player->splashes = {"Videos/Missing.mp4", "../Outside.mp4", "Videos/Logo.mp4"};
    int callbacks = 0;
    engine::LogCapture log;
    player->PlaySplashScreens([&callbacks] { ++callbacks; }, false);
    EXPECT_TRUE(player->mediaPlayerRoot->ActiveSelf());
    EXPECT_FALSE(player->skipButton->GetSceneObject()->ActiveSelf()) << "no skip for splash videos";
    EXPECT_EQ(engine::Screen::sleepTimeout(), engine::Screen::NeverSleep);

    ASSERT_TRUE(StepUntil([&] { return player->state == State::PLAYING; }));
    EXPECT_EQ(log.Count(engine::LogType::Error, "Splash video error"), 2);
    const double started = engine::Time::TimeSinceStart();
    ASSERT_TRUE(StepUntil([&] { return callbacks > 0; }));
    EXPECT_NEAR(engine::Time::TimeSinceStart() - started, 2.0, 0.25) << "the logo plays its whole length";
    // Three more seconds give a repeated callback time to show up.
    runtime->StepFrames(30, 0.1f);
    EXPECT_EQ(callbacks, 1);
    EXPECT_EQ(player->state, State::IDLE);
    EXPECT_FALSE(player->mediaPlayerRoot->ActiveSelf());
    EXPECT_EQ(engine::Screen::sleepTimeout(), engine::Screen::SystemSetting);
    EXPECT_TRUE(raised.empty()) << "only the intro reports its end";
}

TEST_F(SplashScreenPlayerTest, TheIntroReportsItsEndPlayedOrSkippedAndCallsBackOnce) {
    for (bool skip : {false, true}) {
        SCOPED_TRACE(skip ? "skipped" : "played");
        Restart();
        // The list belongs to the fixture and outlives a pass, so the first pass's events must go.
        raised.clear();
        RecordAnimaticEvents();
        auto* player = MakeVideoPlayer<SplashScreenPlayer>();
        player->splashes = {"Videos/Intro.mp4"};
        int callbacks = 0;
        player->PlaySplashScreens([&callbacks] { ++callbacks; }, true);
        EXPECT_TRUE(player->skipButton->GetSceneObject()->ActiveSelf());
        ASSERT_TRUE(StepUntil([&] { return player->state == State::PLAYING; }));
        runtime->StepFrames(10, 0.1f);
        if (skip) player->skipButton->onClick.Invoke();
        // Eight seconds let the unskipped intro run out; the skipped pass uses the same wait to
        // catch a second callback.
        runtime->StepFrames(80, 0.1f);
        EXPECT_EQ(callbacks, 1);
        const std::vector<std::string> expected =
            skip ? std::vector<std::string>{"animaticEnd", "animaticFinished intro skipped"}
                 : std::vector<std::string>{"animaticFinished intro played"};
        EXPECT_EQ(raised, expected);
        EXPECT_FALSE(player->mediaPlayerRoot->ActiveSelf());
        if (skip) {
            EXPECT_FALSE(player->skipButton->GetSceneObject()->ActiveSelf());
        }
        // RecordAnimaticEvents runs again in the next pass, so this pass's listeners are removed
        // first to keep events from being recorded twice.
        KTN::GameEventSystem::UnregisterFromAllEvents(this);
    }
}
