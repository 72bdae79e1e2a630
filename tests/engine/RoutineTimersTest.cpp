// Routines waiting on time: due timers resume by due time, equal ones in the order they were filed, and
// each kind of wait has its place after the frame's OnFrame.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/Runtime.h"

using namespace engine;

namespace {

// Filled by free coroutines as well as by component hooks, hence at namespace scope; SetUp empties
// it for each test.
std::vector<std::string> resumed;

class Host : public Component {};

// The label is taken by value so that the coroutine frame owns a copy; the caller's string is gone
// by the time the routine resumes.
Routine Scaled(std::string label, float seconds) {
    co_await WaitForSeconds{seconds};
    resumed.push_back(label);
}

Routine Real(std::string label, float seconds) {
    co_await WaitForSecondsRealtime{seconds};
    resumed.push_back(label);
}

class RoutineTimers : public ::testing::Test {
protected:
    void SetUp() override { resumed.clear(); }
    Runtime runtime;
    Host* host = SceneObject::Create("Host")->AddComponent<Host>();
};

TEST_F(RoutineTimers, DueTimersResumeByDueTimeThenInFilingOrder) {
    // All due within one long frame.
    struct Case {
        const char* label;
        float seconds;
    };
    for (Case c : std::vector<Case>{{"a", 0.3f}, {"b", 0.1f}, {"c", 0.3f}, {"d", 0.1f}, {"e", 0.2f}})
        host->StartRoutine(Scaled(c.label, c.seconds));
    host->StartRoutine(Scaled("later", 0.6f));
    // One step reaches 0.3 exactly, so five timers fall due together: b and d at 0.1, e at 0.2, a
    // and c at 0.3. Only "later" stays pending.
    runtime.Step(0.3f);
    EXPECT_EQ(resumed, (std::vector<std::string>{"b", "d", "e", "a", "c"}));
    EXPECT_EQ(runtime.PendingRoutineCount(), 1u);
}

TEST_F(RoutineTimers, EachKindOfWaitResumesInItsPlaceAfterOnFrame) {
    struct Probe : Component {
        void OnFrame() override { resumed.push_back("OnFrame"); }
    };
    SceneObject::Create("Probe")->AddComponent<Probe>();
    bool go = false;
    // Filed in the reverse of the order they resume in.
    host->StartRoutine([](bool* flag) -> Routine {
        // The pointer comes in as a parameter, which the coroutine frame keeps. A capture of the
        // outer lambda would die with that temporary at the end of the statement.
        co_await WaitUntil{[flag] { return *flag; }};
        resumed.push_back("until");
    }(&go));
    host->StartRoutine(Real("real", 0.01f));
    host->StartRoutine(Scaled("scaled", 0.01f));
    host->StartRoutine([]() -> Routine {
        co_await WaitForNextFrame{};
        resumed.push_back("next frame");
    }());
    // Set before the step, so all four waits can end in the same frame and only their order is
    // tested.
    go = true;
    runtime.Step(0.02f);
    EXPECT_EQ(resumed, (std::vector<std::string>{"OnFrame", "next frame", "scaled", "real", "until"}));
}

TEST_F(RoutineTimers, TimerFiledDuringAFrameResumesInTheNextOne) {
    struct Starter : Component {
        bool started = false;
        void OnFrame() override {
            if (started) return;
            started = true;
            StartRoutine([]() -> Routine {
                // Even a wait of zero seconds costs a frame. Filed in OnFrame of step 1, it
                // resumes in step 2; the real-time wait filed there resumes in step 3, although
                // real-time waits come after scaled ones within a frame.
                co_await WaitForSeconds{0.0f};
                resumed.push_back("zero");
                co_await WaitForSecondsRealtime{0.0f};
                resumed.push_back("zero again");
            }());
        }
    };
    SceneObject::Create("Starter")->AddComponent<Starter>();
    runtime.Step(0.02f);
    EXPECT_TRUE(resumed.empty());
    runtime.Step(0.02f);
    EXPECT_EQ(resumed, (std::vector<std::string>{"zero"}));
    runtime.Step(0.02f);
    EXPECT_EQ(resumed, (std::vector<std::string>{"zero", "zero again"}));
}

TEST_F(RoutineTimers, StoppedTimersNeverResumeAndTheOthersKeepTheirOrder) {
    // Enough stopped timers that the queue drops them before they are due.
    constexpr int kCount = 300;
    std::vector<RoutineHandle> handles;
    for (int i = 0; i < kCount; ++i) {
        // 7 and 300 share no factor, so every i gets its own due step from 1 to 300, shuffled
        // against filing order: 0 gives 1, 1 gives 8, 43 gives 2.
        float seconds = 0.01f * static_cast<float>((i * 7) % kCount + 1);
        handles.push_back(host->StartRoutine(Scaled(std::to_string(i), seconds)));
    }
    for (int i = 0; i < kCount; i += 2) handles[static_cast<size_t>(i)].Stop();
    EXPECT_EQ(runtime.PendingRoutineCount(), static_cast<size_t>(kCount / 2));

    // The longest wait is 300 steps of 0.01; the two extra steps leave room for float rounding.
    runtime.StepFrames(kCount + 2, 0.01f);
    std::vector<std::string> expected;
    // Walks the due steps in order and picks the odd i that falls on each, if there is one. Step 1
    // belongs to the stopped 0, so the first entry expected is "43".
    for (int step = 1; step <= kCount; ++step)
        for (int i = 1; i < kCount; i += 2)
            if ((i * 7) % kCount + 1 == step) expected.push_back(std::to_string(i));
    EXPECT_EQ(resumed, expected);
    EXPECT_EQ(runtime.PendingRoutineCount(), 0u);
}

}  // namespace
