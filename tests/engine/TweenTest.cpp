/*
 * Tweens are started on scene objects, a Runtime is stepped in frames of a tenth of a second, and
 * the animated values are compared with numbers worked out by hand. A test sets up a tween through
 * the handle it gets back, then lets frames pass, which is what carries delays, values and
 * callbacks forward. Later tests turn to lifetime: what keeps a killed tween and its callbacks
 * alive, and what a callback may do to other tweens while a step is under way. The easing curves
 * are checked by themselves, without a runtime.
 */
#include <gtest/gtest.h>

#include <glm/gtc/quaternion.hpp>
#include <memory>
#include <string>
#include <vector>

#include "engine/RectTransform.h"
#include "engine/Runtime.h"
#include "engine/SceneObject.h"
#include "engine/SpriteRenderer.h"
#include "engine/Time.h"
#include "engine/Transform.h"
#include "engine/Tween.h"

using namespace engine;

namespace {

// Durations in these tests are whole multiples of this, so a duration converts straight to a frame
// count: 0.4 s is four frames.
constexpr float kFrame = 0.1f;

class TweenTest : public ::testing::Test {
protected:
    Transform* Thing(const char* name = "Thing") { return SceneObject::Create(name)->GetTransform(); }
    void Frames(int count) { runtime.StepFrames(count, kFrame); }
    // A fixture member, so each test gets a fresh runtime that exists before its body creates
    // objects.
    Runtime runtime;
};

TEST(Ease, ValuesAtQuarters) {
    struct Case {
        Ease ease;
        // Expected values at t = 0, 0.25, 0.5, 0.75 and 1. OutQuad at 0.25 is 1 - 0.75 * 0.75 =
        // 0.4375. The Back curves leave the 0 to 1 range and mirror each other: InBack at 0.25 is
        // 1 minus OutBack at 0.75, or 1 - 1.0641365 = -0.0641365.
        float at[5];
    };
    const Case cases[] = {
        {Ease::Linear, {0.0f, 0.25f, 0.5f, 0.75f, 1.0f}},
        {Ease::OutQuad, {0.0f, 0.4375f, 0.75f, 0.9375f, 1.0f}},
        {Ease::InOutQuad, {0.0f, 0.125f, 0.5f, 0.875f, 1.0f}},
        {Ease::InOutSine, {0.0f, 0.1464466f, 0.5f, 0.8535534f, 1.0f}},
        {Ease::OutBack, {0.0f, 0.8174098f, 1.0876975f, 1.0641365f, 1.0f}},
        {Ease::InBack, {0.0f, -0.0641365f, -0.0876975f, 0.1825902f, 1.0f}},
    };
    for (const Case& c : cases)
        for (int i = 0; i < 5; ++i)
            EXPECT_NEAR(EaseValue(c.ease, i * 0.25f), c.at[i], 1e-5f)
                << static_cast<int>(c.ease) << " at " << i;
}

TEST_F(TweenTest, OneSecondAtTenthsEndsExactlyOnTheTenthFrameWithOneCompletion) {
    Transform* thing = Thing();
    int completions = 0;
    int steps = 0;
    Tweens::LocalMoveTo(thing, {3.0f, -1.0f, 0.5f}, 1.0f)
        ->SetEase(Ease::Linear)
        .OnUpdate([&] { ++steps; })
        .OnComplete([&] { ++completions; });
    // Nine frames are 0.9 s of a linear 1 s move, so x is 0.9 * 3 = 2.7 and the completion must
    // not have run yet.
    Frames(9);
    EXPECT_EQ(completions, 0);
    EXPECT_NEAR(thing->localPosition.x, 2.7f, 1e-4f);
    Frames(1);
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(thing->localPosition, glm::vec3(3.0f, -1.0f, 0.5f)) << "the last step writes the end exactly";
    Frames(3);
    EXPECT_EQ(completions, 1);
    // The update callback also runs on the finishing step, giving ten calls, and the three extra
    // frames add none.
    EXPECT_EQ(steps, 10);
    EXPECT_EQ(Tweens::ActiveCount(), 0);
}

TEST_F(TweenTest, DelayReadsTheStartValueWhenItEnds) {
    Transform* thing = Thing();
    auto tween = Tweens::ScaleTo(thing, glm::vec3(3.0f), 0.4f);
    // Two frames of delay are followed by four frames of scaling.
    tween->SetDelay(0.2f).SetEase(Ease::Linear);
    Frames(1);
    thing->localScale = glm::vec3(2.0f);  // moved during the delay: the tween starts from here
    Frames(1);
    EXPECT_EQ(thing->localScale, glm::vec3(2.0f));
    Frames(2);
    // Two frames into the four, halfway from 2 to 3. Had the start been read when the tween was
    // made, at scale 1, this would be 2.
    EXPECT_NEAR(thing->localScale.x, 2.5f, 1e-4f);
    Frames(2);
    EXPECT_EQ(thing->localScale, glm::vec3(3.0f));
    // The handle held here still answers after the tween has finished.
    EXPECT_TRUE(tween->IsComplete());
}

TEST_F(TweenTest, EndlessBackAndForthTurnsAtEachEnd) {
    SceneObject* object = SceneObject::Create("Sprite");
    auto* sprite = object->AddComponent<SpriteRenderer>();
    // A loop count of -1 never runs out. Each 0.2 s leg takes two frames, so alpha goes 1, 0.5, 0
    // and then back up through 0.5 to 1.
    Tweens::FadeTo(sprite, 0.0f, 0.2f)->SetEase(Ease::Linear).SetLoops(-1, LoopType::Yoyo);
    const float expected[] = {0.5f, 0.0f, 0.5f, 1.0f, 0.5f, 0.0f, 0.5f};
    for (float alpha : expected) {
        Frames(1);
        EXPECT_NEAR(sprite->color.a, alpha, 1e-4f);
    }
    EXPECT_FLOAT_EQ(sprite->color.r, 1.0f) << "a fade changes only alpha";
    EXPECT_EQ(Tweens::ActiveCount(), 1);
}

TEST_F(TweenTest, TimeScaleZeroHoldsScaledTweensOnly) {
    Transform* scaled = Thing("Scaled");
    Transform* unscaled = Thing("Unscaled");
    Tweens::LocalMoveTo(scaled, {1.0f, 0.0f, 0.0f}, 1.0f)->SetEase(Ease::Linear);
    // SetUpdate(true) puts this tween on unscaled time, the only difference between the two moves.
    Tweens::LocalMoveTo(unscaled, {1.0f, 0.0f, 0.0f}, 1.0f)->SetEase(Ease::Linear).SetUpdate(true);
    Time::SetTimeScale(0.0f);
    Frames(5);
    EXPECT_FLOAT_EQ(scaled->localPosition.x, 0.0f);
    // Five frames of 0.1 s are half of the 1 s move, even at time scale zero.
    EXPECT_NEAR(unscaled->localPosition.x, 0.5f, 1e-4f);
}

TEST_F(TweenTest, KillAllKillTargetAndADestroyedTarget) {
    Transform* a = Thing("A");
    Transform* b = Thing("B");
    Transform* c = Thing("C");
    int completions = 0;
    // Each tween gets its own copy of this lambda, but all copies raise the same counter through
    // the reference.
    auto count = [&] { ++completions; };
    Tweens::LocalMoveTo(a, {1, 0, 0}, 1.0f)->OnComplete(count);
    Tweens::ScaleTo(a, {2, 2, 2}, 1.0f)->OnComplete(count);
    Tweens::LocalMoveTo(b, {1, 0, 0}, 1.0f)->OnComplete(count);
    Tweens::LocalMoveTo(c, {5, 0, 0}, 1.0f)->OnComplete(count);
    Frames(1);
    // The result counts the tweens killed, here the move and the scale of A. Passing true finishes
    // them at once, with no frame in between, so both completions have already run on the next
    // line.
    EXPECT_EQ(Tweens::KillTarget(a, true), 2);
    EXPECT_EQ(completions, 2);
    EXPECT_EQ(a->localPosition, glm::vec3(1, 0, 0)) << "killing with completion writes the end";

    DestroyImmediate(c->GetSceneObject());
    Frames(1);  // the tween of the destroyed target is dropped without writing or calling back
    EXPECT_EQ(completions, 2);
    // Only B's tween is left: A's two were killed and C's went with its target.
    EXPECT_EQ(Tweens::ActiveCount(), 1);

    const glm::vec3 bBefore = b->localPosition;
    // Without the completion flag a kill leaves the value where it was, so B must stay at its
    // partly moved position and the count stays at two.
    EXPECT_EQ(Tweens::KillAll(), 1);
    Frames(3);
    EXPECT_EQ(b->localPosition, bBefore);
    EXPECT_EQ(completions, 2);
}

TEST_F(TweenTest, AKilledTweenLetsGoOfItsCallbacksAtTheNextStep) {
    // The reference count shows whether the callback still exists: one for this variable and one
    // for the copy captured by the callback.
    auto held = std::make_shared<int>(0);
    TweenHandle tween = Tweens::LocalMoveTo(Thing(), {1, 0, 0}, 1.0f);
    tween->OnComplete([held] { ++*held; });
    Tweens::LocalMoveTo(Thing(), {1, 0, 0}, 5.0f);  // keeps running
    Frames(2);
    tween->Kill();
    // The test's own handle has to go as well, or it would keep the tween and its callback alive
    // and the count could not fall to one.
    tween.reset();
    EXPECT_EQ(held.use_count(), 2) << "still listed until the next step";
    Frames(1);
    EXPECT_EQ(held.use_count(), 1) << "dropped from the list, with its callback";
    EXPECT_EQ(*held, 0);
    EXPECT_EQ(Tweens::ActiveCount(), 1);
}

TEST_F(TweenTest, SequencesAppendJoinWaitAndCallBack) {
    Transform* thing = Thing();
    std::vector<std::string> order;
    auto sequence = Tweens::NewSequence();
    // Timeline: the move runs from 0 to 0.2 s and the joined scale from 0 to 0.4 s. What follows
    // waits for the longer of the two, so the callback falls at 0.4 s, the interval lasts until
    // 0.6 s and the second move until 0.8 s.
    sequence->Append(Tweens::LocalMoveTo(thing, {1, 0, 0}, 0.2f))
        .Join(Tweens::ScaleTo(thing, {2, 2, 2}, 0.4f))
        .AppendCallback([&] { order.push_back("after scale"); })
        .AppendInterval(0.2f)
        .Append(Tweens::LocalMoveTo(thing, {1, 5, 0}, 0.2f));
    sequence->OnComplete([&] { order.push_back("done"); });
    EXPECT_FLOAT_EQ(sequence->Duration(), 0.8f);
    EXPECT_EQ(Tweens::ActiveCount(), 1) << "appended tweens play inside the sequence";
    Frames(2);
    EXPECT_EQ(thing->localPosition, glm::vec3(1, 0, 0));
    // The joined scale is only halfway through its 0.4 s here; the bound is loose because no ease
    // was set.
    EXPECT_LT(thing->localScale.x, 2.0f);
    Frames(2);
    EXPECT_EQ(thing->localScale, glm::vec3(2, 2, 2));
    EXPECT_EQ(order, (std::vector<std::string>{"after scale"}));
    // These two frames are the interval, so the position must not change.
    Frames(2);
    EXPECT_EQ(thing->localPosition, glm::vec3(1, 0, 0));
    Frames(2);
    EXPECT_EQ(thing->localPosition, glm::vec3(1, 5, 0));
    EXPECT_EQ(order, (std::vector<std::string>{"after scale", "done"}));
}

TEST_F(TweenTest, RotationTakesTheShortestWayAndValuesReachTheirOwner) {
    Transform* thing = Thing();
    thing->localRotation = glm::quat(glm::radians(glm::vec3(0, 0, 350)));
    // The turn is 20 degrees through 360. Interpolating the angles as plain numbers would pass
    // through 180 instead.
    Tweens::LocalRotateTo(thing, {0, 0, 10}, 0.2f)->SetEase(Ease::Linear);
    Frames(1);
    const float z = glm::degrees(glm::eulerAngles(thing->localRotation).z);
    EXPECT_NEAR(std::fmod(z + 360.0f, 360.0f), 0.0f, 1e-2f) << "halfway from 350 to 10 the short way is 0";

    std::vector<float> seen;
    Tweens::Value(thing, 10.0f, 20.0f, 0.2f, [&](float v) { seen.push_back(v); })->SetEase(Ease::Linear);
    Frames(3);
    // Two frames cover the 0.2 s, so the third must not call the setter again.
    EXPECT_EQ(seen.size(), 2u);
    EXPECT_NEAR(seen[0], 15.0f, 1e-4f);
    EXPECT_FLOAT_EQ(seen[1], 20.0f);
}

TEST_F(TweenTest, AnchoredPositionOnOneAxisAndWorldPosition) {
    SceneObject* parent = SceneObject::Create("Panel");
    parent->GetTransform()->localPosition = {10, 0, 0};
    SceneObject* element = SceneObject::Create("Element", parent->GetTransform());
    auto* rect = element->AddComponent<RectTransform>();
    rect->SetAnchoredPosition({3, 4});
    Tweens::AnchorPosYTo(rect, 8.0f, 0.2f);
    // The parent moves during the same frames, and the anchored position of its child must not
    // pick up that motion.
    Tweens::MoveTo(parent->GetTransform(), {0, 2, 0}, 0.2f);
    Frames(2);
    EXPECT_EQ(rect->anchoredPosition(), glm::vec2(3, 8));
    EXPECT_EQ(parent->GetTransform()->GetPosition(), glm::vec3(0, 2, 0));
}

// Callbacks that make, kill or destroy must not crash, skip other tweens or call the dead.
TEST_F(TweenTest, CallbacksThatKillMakeOrDestroyLeaveTheOthersRunning) {
    // The first tween ends on frame one. Its completion makes a new tween and kills the second,
    // while the third one's update destroys the second's object, all during a single step.
    Transform* first = Thing("First");
    Transform* second = Thing("Second");
    Transform* third = Thing("Third");
    int madeSteps = 0;
    TweenHandle made;
    Tweens::LocalMoveTo(first, {1, 0, 0}, 0.1f)->OnComplete([&] {
        made = Tweens::Value(first, 0, 1, 1.0f, [&](float) { ++madeSteps; });
        Tweens::KillTarget(second);
    });
    Tweens::LocalMoveTo(second, {1, 0, 0}, 1.0f);
    // The reference turns false once the object is gone, so the destroy runs once although the
    // update callback runs on both frames.
    Ref<SceneObject> doomed(second->GetSceneObject());
    Tweens::LocalMoveTo(third, {1, 0, 0}, 0.2f)->SetEase(Ease::Linear).OnUpdate([&] {
        if (doomed) DestroyImmediate(doomed.Get());
    });
    Frames(1);
    EXPECT_EQ(madeSteps, 0) << "a tween made in a completion starts next frame";
    // One frame of two: the third tween got its full step despite the changes around it.
    EXPECT_NEAR(third->localPosition.x, 0.5f, 1e-4f);
    Frames(1);
    EXPECT_EQ(madeSteps, 1);
    EXPECT_EQ(third->localPosition.x, 1.0f);

    Tweens::KillAll();
    // The callback needs the handle of its own tween, which exists only after the tween is made,
    // so the handle sits in shared storage that is filled in afterwards.
    auto self = std::make_shared<TweenHandle>();
    *self = Tweens::LocalMoveTo(third, {9, 9, 9}, 0.5f);
    (*self)->OnUpdate([self] { (*self)->Kill(true); });
    Frames(1);
    // Kill(true) inside the first update jumps to the end, though only 0.1 s of 0.5 s has passed.
    EXPECT_EQ(third->localPosition, glm::vec3(9, 9, 9));
    EXPECT_EQ(Tweens::ActiveCount(), 0);
    // Tween, callback and stored handle refer to each other in a ring; emptying the handle breaks
    // it so that they can be freed.
    self->reset();
}

}  // namespace
