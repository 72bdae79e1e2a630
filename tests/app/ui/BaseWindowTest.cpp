/*
 * Follows a window through opening, opened, closing and closed, with and without an animation to
 * wait for. StepWindow notes each step with its time, so the tests can compare both the order and
 * the gaps. Windows made here sit on objects with a canvas, a hit tester and an animator whose
 * controller decides which triggers exist. The tests open or close the window, step frames of 0.05
 * s and read the steps, the callbacks and whether the object survived. After a close the object
 * may be destroyed, so it is then watched through a Ref and not through the window.
 */
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "app/AppFixture.h"
#include "app/ui/BaseWindow.h"
#include "engine/Animator.h"
#include "engine/AnimatorController.h"
#include "engine/Canvas.h"
#include "engine/CanvasScaler.h"
#include "engine/Log.h"
#include "engine/Resources.h"
#include "engine/SceneObject.h"
#include "engine/Time.h"

namespace {

// A window that writes down each step with the time it ran at.
class StepWindow : public KTN::BaseWindow {
public:
    ENGINE_TYPE(StepWindow, KTN::BaseWindow)
    void OnOpening() override { Note("opening"), BaseWindow::OnOpening(); }
    void OnOpened() override { Note("opened"), BaseWindow::OnOpened(); }
    void OnClosing() override { Note("closing"), BaseWindow::OnClosing(); }
    void OnClosed() override { Note("closed"), BaseWindow::OnClosed(); }
    // The overrides call this ahead of their base method, so a step that the base sets off in turn
    // is listed after the one that caused it.
    void Note(const char* step) { steps.emplace_back(step, engine::Time::TimeSinceStart()); }
    std::vector<std::pair<std::string, double>> steps;
    std::vector<std::string> Names() const {
        std::vector<std::string> names;
        for (const auto& [name, time] : steps) names.push_back(name);
        return names;
    }
};

class Windows : public AppFixture {
protected:
    void SetUp() override {
        AppFixture::SetUp();
        // Window types from the tests are unknown to the engine's registry, so this one is entered
        // before a window is made.
        engine::TypeRegistry::Global().Register<StepWindow>();
    }
    // A window on its own object, with canvas and hit tester, animated by the controller when one is named.
    StepWindow* MakeWindow(const char* controller) {
        engine::SceneObject* object = engine::SceneObject::Create("Window");
        object->AddComponent<engine::Canvas>();
        hitTester = object->AddComponent<engine::CanvasHitTester>();
        if (controller) {
            auto* animator = object->AddComponent<engine::Animator>();
            animator->runtimeAnimatorController =
                runtime->GetResources().Load<engine::AnimatorController>(controller);
        }
        // Added last, so the window finds canvas, hit tester and animator already on its object.
        return object->AddComponent<StepWindow>();
    }
    // Gives the time of the first step with this name, or -1 if it has not happened, a value that
    // no simulated time takes.
    double TimeOf(const StepWindow* window, const std::string& step) const {
        for (const auto& [name, time] : window->steps)
            if (name == step) return time;
        return -1.0;
    }
    // Belongs to the window made last.
    engine::CanvasHitTester* hitTester = nullptr;
};

}  // namespace

TEST_F(Windows, OpeningFollowsTheAnimatorAndAWindowWithoutCloseTriggerClosesAtOnce) {
    StepWindow* window = MakeWindow("Windows/OpenOnly");
    runtime->Step(0.05f);
    bool opened = false;
    window->Open([&opened] { opened = true; });
    EXPECT_TRUE(window->IsOpening());
    EXPECT_TRUE(window->steps.empty()) << "the opening waits for the animator";
    // Allows up to 1.5 s for an opening of about 0.5 s, so a window that fails to open ends the
    // loop and not the test run.
    for (int i = 0; i < 30 && !opened; ++i) {
        runtime->Step(0.05f);
        // Looks at the frames between "opening" and "opened", when the window must not take taps.
        if (!window->steps.empty() && !opened) {
            EXPECT_FALSE(hitTester->IsEnabled()) << "no taps while it animates";
        }
    }
    ASSERT_TRUE(opened);
    // The tolerance is one frame of 0.05 s plus a little for rounding, as steps can be noticed
    // only on a frame.
    EXPECT_NEAR(TimeOf(window, "opened") - TimeOf(window, "opening"), 0.5, 0.051);
    EXPECT_TRUE(hitTester->IsEnabled());
    EXPECT_FALSE(window->IsOpening());

    bool closed = false;
    window->Close([&closed] { closed = true; });
    // No frame is stepped after Close, so closing, closed and the callback must all happen within
    // the call: this controller has no close trigger to wait for.
    EXPECT_EQ(window->Names(), (std::vector<std::string>{"opening", "opened", "closing", "closed"}));
    EXPECT_TRUE(closed);
    EXPECT_FALSE(window->GetSceneObject()->ActiveSelf());
    // The Ref turns null when the object is destroyed, which takes effect with the next frame; the
    // window pointer could not be asked by then.
    engine::Ref<engine::SceneObject> object = window->GetSceneObject();
    runtime->Step(0.05f);
    EXPECT_FALSE(object.Get()) << "a window that is not reusable is destroyed";
}

TEST_F(Windows, EventTutorialOpensAtOnceAndStillResetsTheCloseTrigger) {
    StepWindow* window = MakeWindow("Windows/OpenClose");
    auto* animator = window->GetComponent<engine::Animator>();
    // Leaves a close trigger pending, which would close the window again if opening did not reset
    // it.
    animator->SetTrigger("close");
    window->IsEventTutorial = true;
    window->Open();
    // Both steps are there without a frame in between, although this controller does have an
    // opening animation.
    EXPECT_EQ(window->Names(), (std::vector<std::string>{"opening", "opened"}));
    EXPECT_FALSE(animator->GetBool("close"));
    EXPECT_FALSE(animator->GetBool("open"));
}

TEST_F(Windows, ReopeningWhileClosingWarnsKeepsTheObjectActiveAndDestroysOnlyWhenNotReusable) {
    for (bool reusable : {false, true}) {
        SCOPED_TRACE(reusable ? "reusable" : "not reusable");
        StepWindow* window = MakeWindow("Windows/OpenClose");
        window->SetReusable(reusable);
        window->Open();
        runtime->StepFrames(15, 0.05f);
        ASSERT_EQ(window->Names().back(), "opened");
        bool closed = false;
        window->Close([&closed] { closed = true; });
        // One frame is enough to begin the close but not to finish it, which is the moment the
        // reopening has to hit.
        runtime->Step(0.05f);
        ASSERT_EQ(window->Names().back(), "closing");
        engine::LogCapture capture;
        // The warning speaks of a cancelled close, yet the close runs on to its callback; what the
        // call changes is that a reusable window's object stays active.
        window->Open();
        EXPECT_EQ(capture.Count(engine::LogType::Warning, "Closing Window has been cancelled!"), 1);
        // Taken while the window is alive, since in the first pass both window and object are gone
        // after the loop.
        engine::Ref<engine::SceneObject> object = window->GetSceneObject();
        for (int i = 0; i < 15 && !closed; ++i) runtime->Step(0.05f);
        EXPECT_TRUE(closed) << "onClosed still runs";
        // Destruction needs one more frame after the callback.
        runtime->Step(0.05f);
        EXPECT_EQ(object.Get() != nullptr, reusable);
        // The window may be read in this branch alone, because it was destroyed in the other pass.
        if (reusable) {
            EXPECT_TRUE(object->ActiveSelf());
            EXPECT_FALSE(window->IsClosing());
            // A reusable window does not destroy itself, so the test removes it.
            engine::DestroyImmediate(object.Get());
        }
    }
}

TEST_F(Windows, ASecondCloseReplacesTheFirstCallback) {
    StepWindow* window = MakeWindow("Windows/OpenClose");
    window->SetReusable(true);  // kept, to be read after its close
    window->Open();
    runtime->StepFrames(15, 0.05f);
    bool first = false;
    window->Close([&first] { first = true; });
    runtime->Step(0.05f);
    // Closing again without a callback drops the first one, even though the close that it was
    // given to still reaches "closed".
    window->Close();
    runtime->StepFrames(15, 0.05f);
    EXPECT_EQ(window->Names().back(), "closed");
    EXPECT_FALSE(first);
}

TEST_F(Windows, HashToStringNamesOnlyTheThreeTriggers) {
    // Names are compared by hash and case counts, so "Open" is as unknown as the empty name.
    const std::pair<const char*, const char*> cases[] = {{"open", "open"},
                                                         {"close", "close"},
                                                         {"forceClose", "forceClose"},
                                                         {"Open", "UNKNOWN"},
                                                         {"", "UNKNOWN"}};
    for (auto [name, expected] : cases)
        EXPECT_EQ(KTN::BaseWindow::HashToString(engine::Animator::StringToHash(name)), expected) << name;
}
