/*
 * Checks how long on-screen cheat messages stay in the shared list and how Append adds to them.
 * Time is moved by stepping the runtime, which also removes messages whose end has passed.
 */
#include <gtest/gtest.h>

#include "engine/Runtime.h"
#include "engine/Time.h"
#include "framework/debug/CheatMessages.h"

class CheatMessageList : public ::testing::Test {
protected:
    void Wait(float seconds) {
        // Steps of 0.25 add up without rounding error, so end times can be met exactly.
        for (float waited = 0; waited < seconds; waited += 0.25f) runtime.Step(0.25f);
    }
    engine::Runtime runtime;
};

TEST_F(CheatMessageList, MessageStaysForItsDurationOfRealTime) {
    engine::Time::SetTimeScale(0.0f);  // paused game time does not hold the messages
    // Starting at 1 s separates an end time from a mere duration: 1 + 2 = 3. A duration of 0
    // selects the default one.
    Wait(1.0f);
    CheatMessages::Display("short", 2.0f);
    CheatMessages::Display("<color=#FF0000FF>default</color>", 0.0f);
    ASSERT_EQ(CheatMessages::Messages().size(), 2u);
    EXPECT_DOUBLE_EQ(CheatMessages::Messages()[0].endTime, 3.0);
    EXPECT_DOUBLE_EQ(CheatMessages::Messages()[1].endTime, 1.0 + CheatMessages::defaultDuration);

    Wait(2.0f);
    EXPECT_EQ(CheatMessages::Messages().size(), 2u);  // shown until the time passes its end
    // At 3.0 the time equals the end and the message stays; at 3.25 it has passed.
    Wait(0.25f);
    ASSERT_EQ(CheatMessages::Messages().size(), 1u);
    EXPECT_EQ(CheatMessages::Messages()[0].text, "<color=#FF0000FF>default</color>");
}

TEST_F(CheatMessageList, AppendExtendsTheLastMessageOrShowsANewOne) {
    CheatMessages::Append("first");
    ASSERT_EQ(CheatMessages::Messages().size(), 1u);
    EXPECT_DOUBLE_EQ(CheatMessages::Messages()[0].endTime, CheatMessages::defaultDuration);

    CheatMessages::Display("a", 1.0f);
    // Joins with a space and touches only the last message.
    CheatMessages::Append("b");
    ASSERT_EQ(CheatMessages::Messages().size(), 2u);
    EXPECT_EQ(CheatMessages::Messages()[1].text, "a b");

    // Long enough for both messages to expire, so Append finds nothing to extend.
    Wait(CheatMessages::defaultDuration + 1.0f);
    CheatMessages::Append("c");
    ASSERT_EQ(CheatMessages::Messages().size(), 1u);
    EXPECT_EQ(CheatMessages::Messages()[0].text, "c");
}
