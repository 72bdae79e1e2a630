/*
 * Checks how an Animator keeps its parameters: defaults, typed getters and setters by name or
 * hash, and what happens when the controller is replaced, extended or removed. SetUp builds one
 * controller in code and MakeAnimator attaches it to new objects. The tests never step the
 * runtime, so all of this must work before an animator's first update.
 */
#include <gtest/gtest.h>

#include "engine/Animator.h"
#include "engine/AnimatorController.h"
#include "engine/Log.h"
#include "engine/Resources.h"
#include "engine/Runtime.h"

using namespace engine;

namespace {

using Kind = AnimatorControllerParameterType;

class AnimatorTest : public ::testing::Test {
protected:
    void SetUp() override {
        auto made = std::make_unique<AnimatorController>();
        // After the name and kind come a float, an int and a bool default, and the getters read
        // the one that fits the kind: 1.5 for speed, 2 for combo, true for run.
        made->parameters = {{"speed", Kind::Float, 1.5f, 0, false},
                            {"combo", Kind::Int, 0.0f, 2, false},
                            {"run", Kind::Bool, 0.0f, 0, true},
                            {"wave", Kind::Trigger, 0.0f, 0, false}};
        // The moved pointer hands ownership to the resources; the raw pointer kept here serves the
        // tests while runtime lives.
        controller =
            static_cast<AnimatorController*>(runtime.GetResources().Add("Animation/Waiter", std::move(made)));
    }
    Animator* MakeAnimator(const char* name) {
        auto* animator = SceneObject::Create(name)->AddComponent<Animator>();
        animator->runtimeAnimatorController = controller;
        return animator;
    }
    Runtime runtime;
    AnimatorController* controller = nullptr;
};

TEST_F(AnimatorTest, StringToHashIsFnv1aOfTheName) {
    // Both expected values are above the largest int, so the casts make them negative, as the
    // signed result of StringToHash is.
    EXPECT_EQ(Animator::StringToHash(""), static_cast<int>(2166136261u));
    EXPECT_EQ(Animator::StringToHash("a"), static_cast<int>(0xE40C292Cu));
    EXPECT_NE(Animator::StringToHash("run"), Animator::StringToHash("Run"));
}

TEST_F(AnimatorTest, ValuesStartAtTheDefaultsAndAreKeptPerAnimator) {
    Animator* first = MakeAnimator("First");
    Animator* second = MakeAnimator("Second");
    EXPECT_EQ(first->parameters().size(), 4u);
    EXPECT_FLOAT_EQ(first->GetFloat("speed"), 1.5f);
    EXPECT_EQ(first->GetInteger("combo"), 2);
    EXPECT_TRUE(first->GetBool("run"));
    EXPECT_FALSE(first->GetBool("wave"));

    first->SetFloat("speed", 3.0f);
    first->SetInteger(Animator::StringToHash("combo"), 5);
    first->SetBool("run", false);
    first->SetTrigger("wave");
    EXPECT_FLOAT_EQ(first->GetFloat(Animator::StringToHash("speed")), 3.0f);
    EXPECT_EQ(first->GetInteger("combo"), 5);
    EXPECT_FALSE(first->GetBool("run"));
    // GetBool also reads triggers, telling whether one is set and not yet spent.
    EXPECT_TRUE(first->GetBool("wave"));
    first->ResetTrigger(Animator::StringToHash("wave"));
    EXPECT_FALSE(first->GetBool("wave"));

    EXPECT_FLOAT_EQ(second->GetFloat("speed"), 1.5f);
    EXPECT_EQ(second->GetInteger("combo"), 2);
}

TEST_F(AnimatorTest, ReplacingTheControllerStartsOverFromItsDefaults) {
    Animator* animator = MakeAnimator("Waiter");
    animator->SetFloat("speed", 9.0f);
    auto other = std::make_unique<AnimatorController>();
    other->parameters = {{"speed", Kind::Float, 0.25f, 0, false}};
    // Both controllers have a speed, yet the 9 set earlier is not carried over: the new default of
    // 0.25 is read.
    animator->runtimeAnimatorController =
        static_cast<AnimatorController*>(runtime.GetResources().Add("Animation/Other", std::move(other)));
    EXPECT_EQ(animator->parameters().size(), 1u);
    EXPECT_FLOAT_EQ(animator->GetFloat("speed"), 0.25f);
}

TEST_F(AnimatorTest, AParameterAddedAfterTheAnimatorStartedIsFoundByNameAndHash) {
    Animator* animator = MakeAnimator("Waiter");
    animator->SetFloat("speed", 2.0f);  // the controller's parameters are resolved from here on
    // Growing the vector may move its elements in memory, so an animator must not depend on where
    // they were when first resolved. The last check reads an older parameter for that reason.
    controller->parameters.push_back({"tired", Kind::Float, 0.5f, 0, false});
    EXPECT_FLOAT_EQ(animator->GetFloat("tired"), 0.5f);
    animator->SetFloat(Animator::StringToHash("tired"), 0.75f);
    EXPECT_FLOAT_EQ(animator->GetFloat("tired"), 0.75f);
    EXPECT_EQ(animator->GetInteger("combo"), 2);
}

TEST_F(AnimatorTest, UnknownNameWrongKindOrNoControllerWarnAndChangeNothing) {
    Animator* animator = MakeAnimator("Waiter");
    LogCapture log;
    animator->SetFloat("speeed", 2.0f);
    // The name exists but the kind differs: the setter warns with the real kind and converts
    // nothing, so speed stays 1.5.
    animator->SetInteger("speed", 4);
    animator->SetTrigger("run");
    EXPECT_FLOAT_EQ(animator->GetFloat("speed"), 1.5f);
    EXPECT_TRUE(animator->GetBool("run"));
    EXPECT_EQ(log.Count(LogType::Warning, "Animator.SetFloat on Waiter: parameter 'speeed' does not exist"),
              1);
    EXPECT_EQ(log.Count(LogType::Warning, "Animator.SetInteger on Waiter: parameter 'speed' is a Float"), 1);
    EXPECT_EQ(log.Count(LogType::Warning, "Animator.SetTrigger on Waiter: parameter 'run' is a Bool"), 1);

    log.Clear();
    animator->runtimeAnimatorController = nullptr;
    EXPECT_TRUE(animator->parameters().empty());
    // Without a controller there is nothing to look a hash up in, so any number serves here.
    animator->SetBool(12345, true);
    EXPECT_FALSE(animator->GetBool(12345));
    EXPECT_EQ(log.Count(LogType::Warning, "Animator.SetBool on Waiter: no controller"), 1);
}

}  // namespace
