/*
 * Runs the pulsing, blinking, fading and ant components in fixed frames and checks colour, scale,
 * position or lifetime at chosen moments. One test walks through a table of named cases, each a
 * lambda that builds its own objects, starts the effect and lets time pass with Seconds. The cases
 * share one runtime and the test removes nothing between them, so a new case must not rely on an
 * empty scene.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <numbers>
#include <string>

#include "GameTestFixture.h"
#include "app/ui/ColorPulse.h"
#include "app/ui/ScalePulse.h"
#include "app/ui/SpotHighlight.h"
#include "engine/CanvasGroup.h"
#include "engine/Graphic.h"
#include "engine/Log.h"
#include "engine/RectTransform.h"
#include "engine/SceneObject.h"
#include "engine/Transform.h"
#include "hud/AntHints.h"

namespace {

constexpr float kFrame = 0.05f;

class PulsesTest : public GameTestFixture {
protected:
    // An interface element with an image of `color`.
    engine::SceneObject* Element(const std::string& name, engine::Color color = engine::Color::white) {
        engine::SceneObject* object = engine::SceneObject::Create(name);
        object->AddComponent<engine::RectTransform>()->sizeDelta = {10, 10};
        object->AddComponent<engine::Image>()->color = color;
        return object;
    }
    engine::Image* ImageOf(engine::SceneObject* object) { return object->GetComponent<engine::Image>(); }
    // Rounds to whole frames, because a float division such as 0.3 / 0.05 may fall just below 6
    // and a plain cast would lose a frame.
    void Seconds(float seconds) {
        runtime->StepFrames(static_cast<int>(std::lround(seconds / kFrame)), kFrame);
    }
};

// One case per component: what it is set up with and what shows how it runs.
TEST_F(PulsesTest, EachPulseBlinkAndFadeRunsItsCourse) {
    struct Case {
        const char* name;
        std::function<void()> check;
    };
    const Case cases[] = {
        {"a blink of 3 takes 6 s and ends on the stored colour",
         [&] {
             engine::SceneObject* object = Element("Blink", engine::Color::white);
             // Inactive until colorTo is set, so the component goes live with its final settings.
             object->SetActive(false);
             auto* blink = object->AddComponent<ColorBlink>();
             blink->colorTo = engine::Color::red;
             object->SetActive(true);
             blink->StartBlink();
             // Three blinks in 6 s are 2 s each, so red is reached after 1 s. White has green at 1
             // and red has it at 0, which makes green the channel to watch.
             Seconds(1.0f);
             EXPECT_NEAR(ImageOf(object)->color.g, 0.0f, 0.06f) << "at the top of the first blink";
             // At 5 s the third blink is at its top, the point farthest from white, so the
             // comparison cannot hit a moment of near white.
             Seconds(4.0f);
             EXPECT_NE(ImageOf(object)->color, engine::Color::white) << "still blinking at 5 s";
             Seconds(1.2f);
             EXPECT_EQ(ImageOf(object)->color, engine::Color::white);
         }},
        {"an alpha-only endless pulse keeps each colour and stops over 0.3 s",
         [&] {
             engine::SceneObject* red = Element("Red", engine::Color::red);
             engine::SceneObject* blue = Element("Blue", engine::Color::blue);
             auto* pulse = engine::SceneObject::Create("Pulse")->AddComponent<ColorPulse>();
             pulse->images = {ImageOf(red), ImageOf(blue)};
             // With alphaOnly the white of fromColor and toColor is ignored while pulsing: red and
             // blue keep their own channels and only the alpha moves.
             pulse->alphaOnly = pulse->infinitePulse = true;
             pulse->fromColor = {1, 1, 1, 1};
             pulse->toColor = {1, 1, 1, 0};
             pulse->StartPulse();
             Seconds(20.5f);
             EXPECT_TRUE(pulse->Pulsing());
             EXPECT_EQ(ImageOf(red)->color.r, 1.0f);
             EXPECT_EQ(ImageOf(blue)->color.b, 1.0f);
             EXPECT_LT(ImageOf(blue)->color.a, 1.0f);
             // Pulsing turns false at once although the colours still need 0.3 s to return. That
             // return goes to the full fromColor, so the red image ends white.
             pulse->StopPulse(true);
             EXPECT_FALSE(pulse->Pulsing());
             Seconds(0.4f);
             EXPECT_EQ(ImageOf(red)->color, engine::Color::white) << "the fade takes all four channels";
             pulse->StopPulse(false);
             EXPECT_EQ(ImageOf(blue)->color, engine::Color::white) << "not pulsing: nothing";
         }},
        {"a pulse of repeat 3 runs 4 times over its life",
         [&] {
             engine::SceneObject* target = Element("Target");
             auto* pulse = engine::SceneObject::Create("Pulse")->AddComponent<Pulse>();
             // The component sits on another object and scales the one set in `go`.
             pulse->go = target;
             pulse->speed = 0.2f;
             pulse->scaleTo = 1.5f;
             pulse->StartPulse();
             Seconds(0.1f);
             EXPECT_GT(target->GetTransform()->localScale.x, 1.2f);
             // In all 2.1 s pass, enough for the four runs, after which the scale must be back at
             // exactly 1.
             Seconds(2.0f);
             EXPECT_EQ(pulse->count, 4);
             EXPECT_EQ(target->GetTransform()->localScale, glm::vec3(1.0f));
             // The count is not reset by a new start: once the four runs are used up, starting
             // again leaves the scale alone.
             pulse->StartPulse();
             Seconds(0.1f);
             EXPECT_EQ(target->GetTransform()->localScale, glm::vec3(1.0f)) << "never again";
         }},
        {"PulseTo sets both axes",
         [&] {
             auto* pulse = Element("Scale")->AddComponent<ScalePulse>();
             // With an argument PulseTo sets the target, without one it reads it back.
             pulse->PulseTo(1.2f);
             EXPECT_EQ(pulse->pulseTo, glm::vec2(1.2f, 1.2f));
             EXPECT_FLOAT_EQ(pulse->PulseTo(), 1.2f);
         }},
        {"six alpha tweens end on the end value",
         [&] {
             engine::SceneObject* zero = Element("FromZero");
             engine::SceneObject* other = Element("FromOther");
             // Six tweens of 0.5 s take 3 s, and 3.3 s are stepped in all. A start value of 0 ends
             // at 1, a start value of 0.7 ends at 0.
             StaticTweenUIBlinker::Effect(zero->GetComponent<engine::RectTransform>(), 0.5f, 0.0f);
             StaticTweenUIBlinker::Effect(other->GetComponent<engine::RectTransform>(), 0.5f, 0.7f);
             Seconds(0.3f);
             // Still inside the first tween: both images began at alpha 1, one on its way to 0 and
             // the other to 0.7.
             EXPECT_LT(ImageOf(zero)->color.a, 1.0f) << "the first tween goes to the start value";
             EXPECT_GT(ImageOf(other)->color.a, 0.7f);
             Seconds(3.0f);
             EXPECT_EQ(ImageOf(zero)->color.a, 1.0f);
             EXPECT_EQ(ImageOf(other)->color.a, 0.0f);
         }},
        {"four ants stand a quarter turn apart",
         [&] {
             engine::SceneObject* circle = engine::SceneObject::Create("Circle");
             engine::SceneObject* row = engine::SceneObject::Create("Row");
             auto* ants = circle->AddComponent<StaticCircle>();
             ants->ant = Element("Ant");
             ants->ant->GetTransform()->SetParent(row->GetTransform());
             ants->antCount = 4;
             // Without speed the ants stay where they are placed, so their positions can be
             // compared with fixed angles.
             ants->antSpeed = 0.0f;
             ants->radius = 2.0f;
             Seconds(0.1f);
             // Guards the indexing below; a failure leaves only this lambda, and the loop goes on
             // with the next case.
             ASSERT_EQ(ants->ants.size(), 4u);
             for (int i = 0; i < 4; ++i) {
                 // Index i stands at (3 - i) quarters of a clockwise turn.
                 const float angle = -(3 - i) * std::numbers::pi_v<float> / 2.0f;
                 const glm::vec3 at = ants->ants[static_cast<size_t>(i)]->GetTransform()->GetPosition();
                 EXPECT_NEAR(at.x, 2.0f * std::cos(angle), 1e-4f) << i;
                 EXPECT_NEAR(at.y, 2.0f * std::sin(angle), 1e-4f) << i;
             }
         }},
        {"a parent with more children than ants is said",
         [&] {
             engine::SceneObject* row = engine::SceneObject::Create("Row");
             for (int i = 0; i < 3; ++i) engine::SceneObject::Create("Child", row->GetTransform());
             auto* hint = engine::SceneObject::Create("Hint")->AddComponent<AntAnimatedHint>();
             // The ant is a child of the row, which makes the row the parent whose three children
             // are held against an antCount of 2.
             hint->ant = row->GetTransform()->GetChild(0)->GetSceneObject();
             hint->antCount = 2;
             // Opened before the first step, since the error is written while the frames run; the
             // list of ants still ends up with antCount entries.
             engine::LogCapture log;
             Seconds(0.1f);
             EXPECT_EQ(log.Count(engine::LogType::Error, "What ? wrong ants count"), 1);
             EXPECT_EQ(hint->ants.size(), 2u);
         }},
        {"a spotlight without a canvas group goes off at once",
         [&] {
             auto* spot = Element("Spot")->AddComponent<SpotHighlight>();
             spot->FadeOut(1.0f);
             EXPECT_FALSE(spot->GetSceneObject()->ActiveSelf());
             auto* grouped = Element("Grouped")->AddComponent<SpotHighlight>();
             // The group has to be there before FadeOut is called, since without one the object is
             // switched off at once.
             auto* group = grouped->GetSceneObject()->AddComponent<engine::CanvasGroup>();
             grouped->FadeOut(1.0f);
             // The argument acts as a delay: alpha is untouched at 0.9 s and has reached 0 by 1.4
             // s.
             Seconds(0.9f);
             EXPECT_EQ(group->alpha, 1.0f) << "after its delay";
             Seconds(0.5f);
             EXPECT_EQ(group->alpha, 0.0f);
         }},
        {"a timed fade-out goes 1.1 s after its fade began",
         [&] {
             engine::SceneObject* object = Element("Fading");
             object->AddComponent<TimedFadeOut>()->destroyOnFadeOut = true;
             // The reference can still be asked after the object is destroyed, which a plain
             // pointer does not allow.
             engine::Ref<engine::SceneObject> alive(object);
             Seconds(1.9f);
             EXPECT_EQ(ImageOf(object)->color.a, 1.0f) << "shown for 2 s";
             // The fade begins at 2 s and the object goes 1.1 s later, at 3.1 s. The two checks
             // lie on either side, at 2.95 s and 3.2 s.
             Seconds(1.05f);
             EXPECT_TRUE(alive.IsAlive());
             Seconds(0.25f);
             EXPECT_FALSE(alive.IsAlive());
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        c.check();
    }
}

}  // namespace
