/*
 * Checks how an animator-driven state machine runs its states: begin on entry, reason and then
 * update while the animator is in the matching state, end on a change. The states append their
 * calls to the log in the shared Owner, so a test compares the exact order of calls. The fixture's
 * animator stands in its default state; a test moves it with Play and Update before it updates the
 * machine.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "characters/CustomersFixture.h"
#include "characters/SKAnimatorStateMachine.h"
#include "engine/Animator.h"
#include "engine/AnimatorController.h"
#include "framework/Listener.h"

namespace {

using Log = std::vector<std::string>;
struct Owner {
    Log log;
};

// A state that logs its steps with the hash the animator reported ("update wave 1").
template <char Name>
class Step : public SKAnimatorState<Owner> {
public:
    using SKAnimatorState::SKAnimatorState;
    void begin() override { _context->log.push_back(std::string("begin ") + Name); }
    // Logs before running the hook, so a state change made inside the hook shows up after "reason"
    // in the log.
    void reason() override {
        _context->log.push_back(std::string("reason ") + Name);
        if (onReason) onReason();
    }
    void update(float, const engine::AnimatorStateInfo& info) override {
        _context->log.push_back(std::string("update ") + Name +
                                (info.fullPathHash == waveHash ? " wave" : " other"));
    }
    void end() override { _context->log.push_back(std::string("end ") + Name); }

    // The hash covers the full path with the layer name, because update compares it with
    // fullPathHash.
    static inline const int waveHash = engine::Animator::StringToHash("Base Layer.wave");
    std::function<void()> onReason;
};
using Waving = Step<'W'>;
using Any = Step<'A'>;

// An animator playing the fixture controller: "idle" by default, then "wave".
class AnimatorStateMachine : public CustomersTest {
protected:
    void SetUp() override {
        CustomersTest::SetUp();
        animator = engine::SceneObject::Create("Guest")->AddComponent<engine::Animator>();
        animator->runtimeAnimatorController = Load<engine::AnimatorController>("Animation/Customer");
        animator->Update(0.0f);
    }
    engine::Animator* animator = nullptr;
    Owner owner;
};

}  // namespace

TEST_F(AnimatorStateMachine, AStateWaitsWhileTheAnimatorPlaysAnotherState) {
    SKAnimatorStateMachine<Owner> machine(animator, &owner, std::make_shared<Waving>("Base Layer.wave"));
    EXPECT_EQ(owner.log, (Log{"begin W"}));
    // Drops the "begin W" logged by the constructor, so what follows shows only the machine's
    // updates.
    owner.log.clear();
    machine.update(0.1f);
    EXPECT_TRUE(owner.log.empty()) << "the animator is still idle";
    animator->Play("wave");
    animator->Update(0.1f);
    machine.update(0.1f);
    EXPECT_EQ(owner.log, (Log{"reason W", "update W wave"}));
}

TEST_F(AnimatorStateMachine, WithoutInitialStateNothingRunsUntilTheFirstChange) {
    SKAnimatorStateMachine<Owner> machine(animator, &owner, nullptr);
    machine.update(0.1f);
    EXPECT_EQ(machine.currentState(), nullptr);
    auto any = std::make_shared<Any>();
    machine.addState(any);
    int changes = 0;
    machine.onStateChanged.DirectAddListener(KTN::Listener::Of([&] { ++changes; }));
    EXPECT_EQ(machine.changeState<Any>(), any.get());
    // The second call returns the running state without another begin or notification, hence one
    // log entry and one change.
    EXPECT_EQ(machine.changeState<Any>(), any.get());
    EXPECT_EQ(owner.log, (Log{"begin A"})) << "a change to the current type changes nothing";
    EXPECT_EQ(changes, 1);
    machine.update(0.1f);
    EXPECT_EQ(owner.log.back(), "update A other") << "a state without hash runs in any animator state";
    // Waving was never added to this machine, so there is no state to change to.
    EXPECT_THROW(machine.changeState<Waving>(), std::out_of_range);
}

TEST_F(AnimatorStateMachine, AStateChangedInReasonIsNotUpdated) {
    auto any = std::make_shared<Any>();
    SKAnimatorStateMachine<Owner> machine(animator, &owner, any);
    machine.addState(std::make_shared<Waving>());
    // The change happens in the middle of the machine's update: A ends and W begins, and neither
    // is updated in that pass.
    any->onReason = [&] { machine.changeState<Waving>(); };
    owner.log.clear();
    machine.update(0.1f);
    EXPECT_EQ(owner.log, (Log{"reason A", "end A", "begin W"}));
}
