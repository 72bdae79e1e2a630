/*
 * Exercises the screen settings and the input state held by a Runtime. Screen is used through
 * static functions, yet its values go away with the runtime they were set under. Input is injected
 * first and becomes visible with the next Step, so the tests alternate between injecting, stepping
 * and reading. Names of keys and axes that are not known give neutral results and one logged
 * error.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/Input.h"
#include "engine/Log.h"
#include "engine/Runtime.h"
#include "engine/Screen.h"

using namespace engine;

namespace {

constexpr float kFrame = 0.02f;

TEST(Screen, ResolutionChangeKeepsTheSafeAreaInProportionAndTheRefreshRate) {
    Runtime runtime;
    Screen::SetDevice(2340, 1080, 400.0f, Rect{90.0f, 0.0f, 2160.0f, 1080.0f});
    // Both sides shrink to two thirds, and the safe area with them: 90 becomes 60, 2160 becomes
    // 1440 and 1080 becomes 720. No rate is passed, so 60 stays.
    Screen::SetResolution(1560, 720, true);
    EXPECT_EQ(Screen::currentResolution(), (Resolution{1560, 720, 60}));
    EXPECT_EQ(Screen::safeArea(), (Rect{60.0f, 0.0f, 1440.0f, 720.0f}));
    EXPECT_TRUE(Screen::fullScreen());
    EXPECT_EQ(Screen::dpi(), 400.0f);

    Screen::SetResolution(2340, 1080, false, 120);
    EXPECT_EQ(Screen::currentResolution(), (Resolution{2340, 1080, 120}));
    // Going back to the first size restores the first safe area, so the scaling loses nothing on
    // the way.
    EXPECT_EQ(Screen::safeArea(), (Rect{90.0f, 0.0f, 2160.0f, 1080.0f}));
    EXPECT_FALSE(Screen::fullScreen());

    LogCapture log;
    // A size with a zero side is refused as a whole: an error is logged and the earlier width
    // stays.
    Screen::SetResolution(0, 720, true);
    EXPECT_EQ(Screen::width(), 2340);
    EXPECT_EQ(log.Count(LogType::Error, "Screen size 0 x 720 refused"), 1);
}

TEST(Screen, SettingsBelongToTheirRuntimeAndInputScreenSizeForwardsToThem) {
    {
        // The inner scope destroys this runtime before the next one is made, so the defaults
        // checked at the end cannot come from a live one.
        Runtime runtime;
        Screen::SetTargetFrameRate(30);
        Screen::SetVSyncCount(0);
        Screen::SetSleepTimeout(Screen::NeverSleep);
        // Forwarding is tried both ways: a write here shows in Screen, and the later SetResolution
        // shows when screenSize is read.
        runtime.GetInput().screenSize = {540, 960};
        EXPECT_EQ(Screen::width(), 540);
        EXPECT_EQ(Screen::height(), 960);
        Screen::SetResolution(720, 1280, true);
        const glm::vec2 size = runtime.GetInput().screenSize;
        EXPECT_EQ(size, glm::vec2(720.0f, 1280.0f));
    }
    Runtime fresh;
    EXPECT_EQ(Screen::currentResolution(), (Resolution{1080, 1920, 60}));
    EXPECT_EQ(Screen::safeArea(), (Rect{0.0f, 0.0f, 1080.0f, 1920.0f}));
    EXPECT_EQ(Screen::targetFrameRate(), -1);
    EXPECT_EQ(Screen::vSyncCount(), 1);
    EXPECT_EQ(Screen::sleepTimeout(), Screen::SystemSetting);
}

TEST(Input, SecondaryButtonIsTrackedApartFromThePrimaryOne) {
    Runtime runtime;
    Input& input = runtime.GetInput();
    input.InjectPointerDown({10, 20}, PointerButton::Secondary);
    runtime.Step(kFrame);
    EXPECT_TRUE(input.PointerDown(PointerButton::Secondary));
    EXPECT_TRUE(input.PointerHeld(PointerButton::Secondary));
    // Without an argument these calls ask about the primary button, which has not been touched
    // yet.
    EXPECT_FALSE(input.PointerDown());
    EXPECT_FALSE(input.PointerHeld());
    EXPECT_EQ(input.PointerPosition(), glm::vec2(10, 20));

    input.InjectPointerDown({30, 40});
    input.InjectPointerUp({30, 40}, PointerButton::Secondary);
    runtime.Step(kFrame);  // one transition per frame: the primary press first
    EXPECT_TRUE(input.PointerDown());
    // The release is still waiting in the queue, so the secondary button counts as held for one
    // more frame.
    EXPECT_TRUE(input.PointerHeld(PointerButton::Secondary));
    runtime.Step(kFrame);
    EXPECT_TRUE(input.PointerUp(PointerButton::Secondary));
    EXPECT_FALSE(input.PointerHeld(PointerButton::Secondary));
    EXPECT_TRUE(input.PointerHeld());
}

TEST(Input, TypedTextAndKeysLastTheirFrame) {
    Runtime runtime;
    Input& input = runtime.GetInput();
    input.InjectText("ab");
    // Text injected before the same step is joined in order, giving "abc".
    input.InjectText("c");
    input.InjectKeyDown("Return");
    runtime.Step(kFrame);
    EXPECT_EQ(input.inputString(), "abc");
    EXPECT_TRUE(input.GetKeyDown("Return"));
    EXPECT_TRUE(input.GetKey("Return"));
    runtime.Step(kFrame);
    EXPECT_EQ(input.inputString(), "");
    EXPECT_FALSE(input.GetKeyDown("Return"));
    // No key up was injected, so the key stays held although its down state lasted one frame.
    EXPECT_TRUE(input.GetKey("Return"));

    input.InjectBack();
    runtime.Step(kFrame);
    EXPECT_TRUE(input.BackPressed());
    // The back action also arrives as the Escape key, so code may listen for either.
    EXPECT_TRUE(input.GetKeyDown("Escape"));
}

TEST(Input, KeysAreKnownByName) {
    struct Case {
        const char* name;
        bool key;
    };
    // Names are matched exactly: letters are upper case, function keys run from F1 to F12 without
    // a leading zero, and the empty name is no key.
    const Case cases[] = {{"Escape", true}, {"Return", true}, {"F1", true},     {"F7", true},
                          {"F12", true},    {"H", true},      {"C", true},      {"7", true},
                          {"F13", false},   {"F0", false},    {"F01", false},   {"h", false},
                          {"Enter", false}, {"", false},      {"Retrun", false}};
    for (const Case& c : cases) EXPECT_EQ(Input::IsKeyName(c.name), c.key) << c.name;

    Runtime runtime;
    LogCapture log;
    Input& input = runtime.GetInput();
    input.InjectKeyDown("Retrun");
    runtime.Step(kFrame);
    EXPECT_FALSE(input.GetKeyDown("Retrun"));
    EXPECT_FALSE(input.GetKey("Retrun"));
    // The name was used three times, once to inject and twice to ask, but is reported once.
    EXPECT_EQ(log.Count(LogType::Error, "Input key named 'Retrun' is not a key"), 1);
}

TEST(Input, AxesFollowTheHeldArrowAndLetterKeys) {
    Runtime runtime;
    Input& input = runtime.GetInput();
    struct Case {
        std::vector<const char*> held;
        float horizontal, vertical;
    };
    // Arrows and letters feed the same axis without adding up: W with UpArrow gives 1, not 2.
    const Case cases[] = {
        {{}, 0.0f, 0.0f},
        {{"RightArrow"}, 1.0f, 0.0f},
        {{"A", "UpArrow"}, -1.0f, 1.0f},
        {{"D", "LeftArrow", "S"}, 0.0f, -1.0f},  // both sides held cancel
        {{"W", "UpArrow"}, 0.0f, 1.0f},
    };
    for (const Case& c : cases) {
        for (const char* key : c.held) input.InjectKeyDown(key);
        runtime.Step(kFrame);
        runtime.Step(kFrame);  // held, not only down
        EXPECT_EQ(input.GetAxis("Horizontal"), c.horizontal) << c.held.size();
        EXPECT_EQ(input.GetAxis("Vertical"), c.vertical) << c.held.size();
        // Releasing the keys and stepping once more lets the next case begin with nothing held.
        for (const char* key : c.held) input.InjectKeyUp(key);
        runtime.Step(kFrame);
    }
    LogCapture log;
    EXPECT_EQ(input.GetAxis("Jump"), 0.0f);
    // Asked twice on purpose: the answer stays 0 and the error is still logged a single time.
    EXPECT_EQ(input.GetAxis("Jump"), 0.0f);
    EXPECT_EQ(log.Count(LogType::Error, "Input axis 'Jump' is not set up"), 1);
}

}  // namespace
