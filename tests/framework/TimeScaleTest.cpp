/*
 * Drives the static TimeScale calls and reads the effect back from engine::Time, so the tests see
 * the scale the engine would really use. Pauses are counted and nest, while a ramp is a bracket:
 * StartLerp, then Lerp with a ratio, then EndLerp. Both remember the scale that was in force
 * before them and bring it back at the end. Calls made in the wrong state throw and must change
 * nothing.
 */
#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>
#include <string>

#include "TestSupport.h"
#include "engine/Runtime.h"
#include "engine/Time.h"
#include "framework/TimeScale.h"

using KTN::TimeScale;

namespace {

// The pause count and ramp state are held by the runtime, so each test's own runtime starts clean.
class TimeScaleTest : public ::testing::Test {
protected:
    static float Scale() { return engine::Time::TimeScale(); }
    engine::Runtime runtime;
};

}  // namespace

TEST_F(TimeScaleTest, NestedPausesRestoreTheScaleBeforeTheFirstOnlyAtTheLastPlay) {
    TimeScale::Set(0.5f);
    TimeScale::Pause();
    TimeScale::Pause();
    // The count goes from 2 to 1 here, so the scale has to stay 0; only the Play that takes it to
    // 0 restores 0.5.
    TimeScale::Play();
    EXPECT_EQ(Scale(), 0.0f);
    EXPECT_EQ(TimeScale::pauseCount(), 1);
    TimeScale::Play();
    EXPECT_EQ(Scale(), 0.5f);
    EXPECT_EQ(TimeScale::pauseCount(), 0);
}

TEST_F(TimeScaleTest, PlayWithoutPauseLeavesCountAtZeroAndScaleUnchanged) {
    TimeScale::Set(2.0f);
    TimeScale::Play();
    EXPECT_EQ(TimeScale::pauseCount(), 0);
    EXPECT_EQ(Scale(), 2.0f);
    // Had the unmatched Play taken the count to -1, this Pause would only bring it back to 0.
    TimeScale::Pause();
    EXPECT_EQ(TimeScale::pauseCount(), 1) << "the extra Play left no debt";
}

TEST_F(TimeScaleTest, PauseFromScaleZeroRestoresOne) {
    TimeScale::Set(0.0f);
    TimeScale::Pause();
    // The scale in force before the pause was 0, and bringing that back would leave time stopped,
    // so Play falls back to 1.
    TimeScale::Play();
    EXPECT_EQ(Scale(), 1.0f);
}

TEST_F(TimeScaleTest, LerpRampsFromZeroToTheRememberedScaleClampedThenEndRestoresIt) {
    TimeScale::Set(2.0f);
    TimeScale::StartLerp();
    // The remembered scale is 2, so a ratio of 0.25 gives 0.5. Ratios of -1 and 3 are clamped to 0
    // and 1, which gives 0 and 2.
    TimeScale::Lerp(0.25f);
    EXPECT_FLOAT_EQ(Scale(), 0.5f);
    TimeScale::Lerp(-1.0f);
    EXPECT_EQ(Scale(), 0.0f);
    TimeScale::Lerp(3.0f);
    EXPECT_FLOAT_EQ(Scale(), 2.0f);
    // Leaves the ramp halfway, at scale 1, so the 2 seen afterwards must come from EndLerp.
    TimeScale::Lerp(0.5f);
    TimeScale::EndLerp();
    EXPECT_FLOAT_EQ(Scale(), 2.0f);
    EXPECT_FALSE(TimeScale::lerpStarted());
}

TEST_F(TimeScaleTest, MisuseThrowsItsMessageAndLeavesStateUnchanged) {
    EXPECT_EQ(MessageOf([] { TimeScale::Force(0.0f); }), "scale should not be forced to 0, use Pause ");
    EXPECT_EQ(MessageOf([] { TimeScale::Force(-1.0f); }), "scale should not be forced to 0, use Pause ");
    EXPECT_EQ(MessageOf([] { TimeScale::Lerp(0.5f); }), "Lerp not started ");
    EXPECT_EQ(MessageOf([] { TimeScale::EndLerp(); }), "Wasn't Lerping! ");
    EXPECT_EQ(Scale(), 1.0f);

    TimeScale::Pause();
    EXPECT_EQ(MessageOf([] { TimeScale::StartLerp(); }), "Can't lerp in pause ");
    EXPECT_FALSE(TimeScale::lerpStarted());
    TimeScale::Play();

    // A scale other than 1 shows that the refused second StartLerp neither overwrites the
    // remembered scale nor restarts the ramp at 0.
    TimeScale::Force(3.0f);
    TimeScale::StartLerp();
    EXPECT_EQ(MessageOf([] { TimeScale::StartLerp(); }), "Already lerping ");
    EXPECT_TRUE(TimeScale::lerpStarted());
    EXPECT_EQ(TimeScale::previousTimeScale(), 3.0f);
    EXPECT_EQ(Scale(), 3.0f);
}

TEST_F(TimeScaleTest, ResetClosesPausesAndRestoresScaleOne) {
    TimeScale::Set(0.5f);
    TimeScale::Pause();
    TimeScale::Pause();
    // One Reset closes both pauses and also forgets the 0.5 that a matching Play would have
    // restored.
    TimeScale::Reset();
    EXPECT_EQ(TimeScale::pauseCount(), 0);
    EXPECT_EQ(TimeScale::previousTimeScale(), 1.0f);
    EXPECT_EQ(Scale(), 1.0f);
}
