/*
 * Checks four small visual helpers: a colour cycle, a fade, a rotation and a mask switch. The
 * tests put the component on a fresh object, step simulated frames and read the colour, alpha,
 * rotation or active state that results. Times are taken from a start noted just before the call
 * under test, so frames stepped earlier do not count.
 */
#include <gtest/gtest.h>

#include <glm/gtc/quaternion.hpp>

#include "GameTestFixture.h"
#include "app/ui/AutoRotateUnscaled.h"
#include "app/ui/BackgroundColorCycler.h"
#include "app/ui/FadeInOut.h"
#include "app/ui/UlvosLittleMaskScript.h"
#include "engine/CanvasGroup.h"
#include "engine/Graphic.h"
#include "engine/Log.h"
#include "engine/RectTransform.h"
#include "engine/SceneObject.h"
#include "engine/Time.h"
#include "engine/Transform.h"

using engine::Color;
using engine::SceneObject;

namespace {

// Until stops a millionth of a second early, so rounding in the sum of 0.1 s frames does not cost
// an extra frame.
class DecorationHelpersTest : public GameTestFixture {
protected:
    void Frames(int count, float frame = 0.1f) { runtime->StepFrames(count, frame); }
    // Runs frames until `seconds` have passed since `start`.
    void Until(double start, double seconds) {
        while (engine::Time::TimeSinceStart() < start + seconds - 1e-6) Frames(1);
    }
};

}  // namespace

TEST_F(DecorationHelpersTest, ColourCycleFadesTwoSecondsToTheNextColourThenFiveSecondsEach) {
    SceneObject* object = SceneObject::Create("Background");
    auto* cycler = object->AddComponent<BackgroundColorCycler>();
    // Two images, so the test can read the colour from the second one and see that not just the
    // first is painted.
    for (int i = 0; i < 2; ++i) {
        SceneObject* child = SceneObject::Create("Image", object->GetTransform());
        child->AddComponent<engine::RectTransform>();
        cycler->images.emplace_back(child->AddComponent<engine::Image>());
    }
    cycler->defaultColor = Color::gray;
    Frames(1);
    EXPECT_EQ(cycler->CurrentColor(), Color::gray) << "the default colour on the first frame";

    const double start = engine::Time::TimeSinceStart();
    // The flag true restarts the cycle at index 0, which puts red on the images before a frame has
    // passed.
    cycler->SetColors({Color::red, Color::green, Color::blue}, true);
    EXPECT_EQ(cycler->images[1]->color, Color::red) << "colour 0 at once";
    Until(start, 1.0);
    // Green goes from 0 in red to 1 in green over 2 s, so it is 0.5 after 1 s. One frame moves it
    // by 0.05, which the tolerance covers.
    EXPECT_NEAR(cycler->CurrentColor().g, 0.5f, 0.06f) << "half way to colour 1";

    // Each fade ends with its colour exactly, in the frame the index moves on.
    struct Reached {
        double at;
        int index;
        Color color;
    };
    std::vector<Reached> reached;
    // The three fades take 2 + 5 + 5 = 12 s. The extra 0.6 s absorbs frame rounding but is far too
    // short for a fourth fade.
    while (engine::Time::TimeSinceStart() < start + 12.6) {
        // Comparing the index before and after a single frame catches the very frame in which a
        // fade ended.
        const int before = cycler->currentColorIndex;
        Frames(1);
        if (cycler->currentColorIndex != before)
            reached.push_back(
                {engine::Time::TimeSinceStart() - start, cycler->currentColorIndex, cycler->CurrentColor()});
    }
    ASSERT_EQ(reached.size(), 3u);
    const double fadeLength[] = {2.0, 5.0, 5.0};
    const Color expectedColor[] = {Color::green, Color::blue, Color::red};
    for (int i = 0; i < 3; ++i) {
        // Times are stored from the start of the cycle, so a fade's length is the difference to
        // the entry before it, or to 0 for the first.
        EXPECT_NEAR(reached[i].at - (i > 0 ? reached[i - 1].at : 0.0), fadeLength[i], 0.15) << i;
        // Gives 1, 2 and then 0, so the third fade wraps round to the first colour.
        EXPECT_EQ(reached[i].index, (i + 1) % 3);
        EXPECT_EQ(reached[i].color, expectedColor[i]);
    }

    while (cycler->currentColorIndex != 2) Frames(1);
    const double again = engine::Time::TimeSinceStart();
    cycler->SetColors({Color::yellow, Color::white}, false);  // index 2 kept: the next one is past the end
    while (cycler->currentColorIndex == 2 && engine::Time::TimeSinceStart() < again + 3.0) Frames(1);
    EXPECT_EQ(cycler->currentColorIndex, 0);
    EXPECT_EQ(cycler->CurrentColor(), Color::yellow);
    EXPECT_NEAR(engine::Time::TimeSinceStart() - again, 2.0, 0.15) << "the first fade of a new list";

    engine::LogCapture log;
    cycler->SetColors({}, true);
    // Three seconds are longer than the 2 s first fade of a new list, so a cycle still running
    // would have changed the colour. The error count of 1 also shows that it is not logged per
    // frame.
    Frames(30);
    EXPECT_EQ(cycler->CurrentColor(), Color::yellow) << "no colours: the cycle stops where it was";
    EXPECT_EQ(log.Count(engine::LogType::Error, "no colours to cycle"), 1);
}

TEST_F(DecorationHelpersTest, FadeOutWaitsFadesAndSwitchesTheObjectOffUnlessAlreadyClear) {
    SceneObject* post = SceneObject::Create("Post");
    auto* group = post->AddComponent<engine::CanvasGroup>();
    auto* fade = post->AddComponent<FadeInOut>();
    const double start = engine::Time::TimeSinceStart();
    // Waits 0.2 s and then fades. The second argument set to true would go to 0 at once, as in the
    // last call of this test, and the third switches the object off at the end.
    fade->FadeOut(0.2f, false, true);
    Until(start, 0.2);
    EXPECT_EQ(group->alpha, 1.0f) << "still waiting";
    // This is 0.3 s into the fade, with alpha between its ends; at 0.8 s, 0.6 s after the wait, it
    // must be over.
    Until(start, 0.5);
    EXPECT_GT(group->alpha, 0.0f);
    EXPECT_LT(group->alpha, 1.0f);
    EXPECT_TRUE(post->ActiveSelf());
    Until(start, 0.8);
    EXPECT_EQ(group->alpha, 0.0f);
    EXPECT_FALSE(post->ActiveSelf());

    // Switching the object on leaves alpha at 0, so the next fade out has nothing to do and skips
    // the switching off as well.
    post->SetActive(true);
    fade->FadeOut(0.2f, false, true);
    Frames(10);
    EXPECT_TRUE(post->ActiveSelf()) << "already at alpha 0: nothing changes";

    fade->FadeIn(5.0f, false);
    // Alpha is full after 0.6 s although 5 s were passed in, so that number does not delay a fade
    // in.
    Frames(6);
    EXPECT_EQ(group->alpha, 1.0f) << "fades in at once, over fadeTime";
    fade->FadeOut(0.0f, true, false);
    EXPECT_EQ(group->alpha, 0.0f);
    EXPECT_TRUE(post->ActiveSelf());
}

TEST_F(DecorationHelpersTest, RotationIgnoresTheTimeScale) {
    // Scaled time stands still at 0, so a turn can come only from unscaled time.
    engine::Time::SetTimeScale(0.0f);
    const std::pair<AutoRotateUnscaled::rotationAxis, glm::vec3> axes[] = {
        {AutoRotateUnscaled::rotationAxis::forward, {0, 0, 1}},
        {AutoRotateUnscaled::rotationAxis::right, {1, 0, 0}},
        {AutoRotateUnscaled::rotationAxis::up, {0, 1, 0}},
    };
    for (const auto& [axis, vector] : axes) {
        SceneObject* object = SceneObject::Create("Spinner");
        object->AddComponent<AutoRotateUnscaled>()->axis = axis;
        // A quarter turn in 0.25 s means a speed of 360 degrees a second.
        Frames(1, 0.25f);
        const glm::quat expected = glm::angleAxis(glm::radians(90.0f), vector);
        // A quaternion and its negative describe the same rotation, so the sign of the dot product
        // is dropped and 1 means equal.
        EXPECT_NEAR(std::abs(glm::dot(object->GetTransform()->localRotation, expected)), 1.0f, 1e-5f)
            << "a quarter turn in a quarter second, axis " << static_cast<int>(axis);
    }
}

TEST_F(DecorationHelpersTest, MaskShowsWhileTheScriptIsEnabled) {
    SceneObject* parent = SceneObject::Create("UlvoMaskParent");
    SceneObject* mask = SceneObject::Create("Mask", parent->GetTransform());
    SceneObject::Create("Other", parent->GetTransform());
    // Off beforehand, so creating the script must be what switches the mask on.
    mask->SetActive(false);
    auto* script = SceneObject::Create("Phone")->AddComponent<UlvosLittleMaskScript>();
    EXPECT_TRUE(mask->ActiveSelf());
    script->SetEnabled(false);
    EXPECT_FALSE(mask->ActiveSelf());

    parent->SetActive(false);  // not found among active objects
    // Enabling looks the mask up afresh and does not rely on the one found before: with the parent
    // off the reference becomes null, and the mask stays off.
    script->SetEnabled(true);
    EXPECT_EQ(script->mask.Get(), nullptr);
    EXPECT_FALSE(mask->ActiveSelf());
}
