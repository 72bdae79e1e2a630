/*
 * Checks in which order a character's state machine calls its states, how it finds them and when
 * time counts for them. Recording states write their calls into a log owned by the fixture, which
 * the tests compare with the expected sequence. An update runs reason, which may switch states,
 * and then update on whichever state is current; a running routine or a cinematic can hold back
 * the second part. Most tests start from Machine(), which stands in A with an empty log, and drive
 * it by hand.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "GameTestFixture.h"
#include "characters/Character.h"
#include "characters/CharacterBehaviour.h"
#include "characters/CharacterState.h"
#include "characters/MoveToParam.h"
#include "characters/ParamForState.h"
#include "engine/Animator.h"
#include "engine/Log.h"
#include "engine/SceneObject.h"
#include "framework/Listener.h"
#include "level/LevelScheduler.h"
#include "story/cinematics/InGameCinematicSceneLoader.h"

namespace {

using Log = std::vector<std::string>;

// A behaviour whose tick advances its machine by the level's frame time.
class TestCharacter : public CharacterBehaviour {
public:
    // The machine is absent until Machine() has run and again after the behaviour was disabled,
    // hence the check.
    void Tick() override {
        if (_machine) _machine->update(LevelScheduler::floatLevelDeltaTime());
    }
    void OnActionFinished() override {}
};

// A state that writes what happens to it into a shared log ("begin A", "update A 0.25").
template <char Name, bool InStory = false>
class Recording : public CharacterState {
public:
    explicit Recording(Log* log) : log(log) {}
    void begin() override {
        CharacterState::begin();
        log->push_back(std::string("begin ") + Name);
        if (onBegin) onBegin(*this);
    }
    // The entry is written before the hook runs, so a state change made by the hook appears after
    // it in the log.
    void reason() override {
        log->push_back(std::string("reason ") + Name);
        if (onReason) onReason();
    }
    void update(float dt) override {
        CharacterState::update(dt);
        // Cuts the text to four characters without rounding: 0.25 is printed as 0.250000 and
        // becomes 0.25.
        log->push_back(std::string("update ") + Name + " " + std::to_string(dt).substr(0, 4));
    }
    void end() override {
        log->push_back(std::string("end ") + Name);
        CharacterState::end();
    }
    void OnSelected() override {}
    void OnDeselected() override {}
    bool updateInStory() const override { return InStory; }

    Log* log;
    std::function<void()> onReason;
    std::function<void(Recording&)> onBegin;
};
using A = Recording<'A'>;
using B = Recording<'B'>;
using Walking = Recording<'W', true>;

// A walking state registering under MoveToState.
class Walk : public MoveToState {
public:
    // Goes past MoveToState's own update, so time is counted without a destination; the tests pass
    // null to MoveToParam.
    void update(float dt) override { CharacterState::update(dt); }
    void OnSelected() override {}
    void OnDeselected() override {}
};

// A state registering under its own type.
class Idle : public CharacterState {
public:
    void update(float dt) override { CharacterState::update(dt); }
    void OnSelected() override {}
    void OnDeselected() override {}
};

// The base names the state type, and changeState finds the state to enter by that type.
class ParamA : public ParamForState<A> {};
class ParamB : public ParamForState<B> {};

class StateMachine : public GameTestFixture {
protected:
    void SetUp() override {
        GameTestFixture::SetUp();
        object = engine::SceneObject::Create("Guest");
        character = object->AddComponent<Character>();
        // A character without an animator does not act, so the guest has one.
        character->characterAnimator = object->AddComponent<engine::Animator>();
        // Added after the Character, because a behaviour that finds none on its object logs an
        // error.
        behaviour = object->AddComponent<TestCharacter>();
        a = std::make_shared<A>(&log);
        b = std::make_shared<B>(&log);
    }
    // A machine starting in A, with B registered.
    CharacterBehaviour::Machine& Machine() {
        behaviour->_machine = std::make_unique<CharacterBehaviour::Machine>(behaviour, a);
        behaviour->_machine->addState(b);
        log.clear();
        return *behaviour->_machine;
    }

    Log log;
    engine::SceneObject* object = nullptr;
    Character* character = nullptr;
    TestCharacter* behaviour = nullptr;
    std::shared_ptr<A> a;
    std::shared_ptr<B> b;
};

}  // namespace

// elapsedTimeInState counts in seconds, unlike a state's timeInState. Adding a state does not
// enter it; the change does, with no end call and no previous state, as there was none.
TEST_F(StateMachine, WithoutInitialStateUpdateOnlyAdvancesTheElapsedTime) {
    CharacterBehaviour::Machine machine(behaviour, nullptr);
    machine.update(0.5f);
    EXPECT_EQ(machine.currentState(), nullptr);
    EXPECT_FLOAT_EQ(machine.elapsedTimeInState, 0.5f);
    machine.addState(a);
    EXPECT_TRUE(log.empty());
    machine.changeState(std::make_shared<ParamA>());
    EXPECT_EQ(log, (Log{"begin A"}));
    EXPECT_EQ(machine.previousState, nullptr);
}

// A change by parameter restarts even the running state: its time goes from 250 ms back to 0, the
// new parameter is stored, and the state becomes its own previous state.
TEST_F(StateMachine, ChangingToTheCurrentTypeEndsAndBeginsAgain) {
    auto& machine = Machine();
    int changes = 0;
    machine.onStateChanged.DirectAddListener(KTN::Listener::Of([&] { ++changes; }));
    machine.update(0.25f);
    EXPECT_FLOAT_EQ(a->timeInState, 250.0f);
    auto param = std::make_shared<ParamA>();
    EXPECT_EQ(machine.changeState(param), a.get());
    EXPECT_EQ(log, (Log{"reason A", "update A 0.25", "end A", "begin A"}));
    EXPECT_EQ(a->timeInState, 0.0f);
    EXPECT_EQ(machine.elapsedTimeInState, 0.0f);
    EXPECT_EQ(a->baseParam, param);
    EXPECT_EQ(machine.previousState, a);
    EXPECT_EQ(changes, 1);
}

// A change by type does nothing when that type is already current. On a real change it keeps the
// target's parameter, which is why one is planted in B first.
TEST_F(StateMachine, ChangeByTypeToTheCurrentTypeRunsNeitherEndNorBegin) {
    auto& machine = Machine();
    auto param = std::make_shared<ParamB>();
    b->baseParam = param;
    EXPECT_EQ(machine.changeState<A>(), a.get());
    EXPECT_TRUE(log.empty());
    EXPECT_EQ(machine.changeState<B>(), b.get());
    EXPECT_EQ(log, (Log{"end A", "begin B"}));
    EXPECT_EQ(b->baseParam, param) << "the parameter is left as it was";
    EXPECT_EQ(machine.previousState, a);
}

// The machine looks at the current state again after reason: A gets no update, and the 0.25 s go
// to B as 250 ms.
TEST_F(StateMachine, AStateChangedInReasonIsNotUpdatedAndTheNewOneGetsTheFrame) {
    auto& machine = Machine();
    a->onReason = [&] { machine.changeState<B>(); };
    machine.update(0.25f);
    EXPECT_EQ(log, (Log{"reason A", "end A", "begin B", "update B 0.25"}));
    EXPECT_FLOAT_EQ(b->timeInState, 250.0f);
}

TEST_F(StateMachine, ARunningRoutineHoldsUpdateAndLeavingTheStateStopsIt) {
    auto& machine = Machine();
    // The coroutine takes the seconds by value, so they live in its own frame, and the lambda
    // captures nothing that could go away while it waits.
    auto wait = [](float seconds) -> engine::Routine { co_await engine::WaitForSeconds{seconds}; };
    engine::RoutineHandle first = a->StartRoutine(wait(1.0f));
    machine.update(0.1f);
    EXPECT_EQ(a->timeInState, 0.0f);
    EXPECT_EQ(log, (Log{"reason A"}));
    // 11 steps of 0.1 s are 1.1 s, enough for the 1 s wait.
    runtime->StepFrames(11, 0.1f);
    EXPECT_FALSE(first.IsRunning());
    machine.update(0.1f);
    EXPECT_FLOAT_EQ(a->timeInState, 100.0f) << "updates again once the routine completed";

    engine::RoutineHandle second = a->StartRoutine(wait(5.0f));
    ASSERT_TRUE(second.IsRunning());
    // The 5 s have not passed, so the routine can end here only because A is left.
    machine.changeState<B>();
    EXPECT_FALSE(second.IsRunning());
    EXPECT_TRUE(a->runningRoutines.empty());
}

TEST_F(StateMachine, DuringACinematicReasonRunsButOnlyStatesMarkedForStoriesUpdate) {
    auto* scheduler = engine::SceneObject::Create("Scheduler")->AddComponent<LevelScheduler>();
    scheduler->_isPlayingCine = true;
    auto& machine = Machine();
    machine.update(0.25f);
    EXPECT_EQ(log, (Log{"reason A"}));
    EXPECT_EQ(a->timeInState, 0.0f);

    auto walking = std::make_shared<Walking>(&log);
    machine.addState(walking);
    machine.changeState<Walking>();
    // Drops the entries of the change itself, so the next check sees one plain update.
    log.clear();
    machine.update(0.25f);
    EXPECT_EQ(log, (Log{"reason W", "update W 0.25"}));
}

TEST_F(StateMachine, StatesAreKeyedByStateTypeAndTheLastOneAddedStays) {
    auto& machine = Machine();
    auto other = std::make_shared<A>(&log);
    machine.addState(other);
    // Both A states write the same text, so the returned pointer is what shows that the newer one
    // took over. The old one still gets its end call, as it was current.
    EXPECT_EQ(machine.changeState(std::make_shared<ParamA>()), other.get());
    EXPECT_EQ(log, (Log{"end A", "begin A"}));
    EXPECT_EQ(other->_machine, &machine);
    EXPECT_EQ(other->_context, behaviour);

    // A walking subclass registers under MoveToState, so AddState of the subclass adds a new one each time.
    behaviour->AddState<Walk>();
    EXPECT_FALSE(machine.HasState<Walk>());
    ASSERT_TRUE(machine.HasState<MoveToState>());
    auto* firstWalk = machine.changeState(std::make_shared<MoveToParam>(nullptr));
    behaviour->AddState<Walk>();
    EXPECT_NE(machine.changeState(std::make_shared<MoveToParam>(nullptr)), firstWalk);
    behaviour->AddState<Idle>();
    Idle* idle = machine.changeState<Idle>();
    behaviour->AddState<Idle>();
    EXPECT_EQ(machine.changeState<Idle>(), idle) << "AddState of a registered type adds nothing";

    // Names Walking, which was never added to this machine; the lookup throws instead of staying
    // in the current state.
    class Unregistered : public ParamForState<Walking> {};
    EXPECT_THROW(machine.changeState(std::make_shared<Unregistered>()), std::out_of_range);
}

// Disabling normally ends the current state, destroys the machine and unbinds the tick. While the
// loader has Pause set none of this happens, so the guest can go on from the same state.
TEST_F(StateMachine, DisablingKeepsMachineAndStateOnlyWhileACinematicScenePausesTheLevel) {
    auto& machine = Machine();
    ASSERT_FALSE(character->onTick.Empty()) << "enabling binds the tick";
    auto* loader = engine::SceneObject::Create("Cinematic")->AddComponent<InGameCinematicSceneLoader>();
    loader->Pause = true;
    behaviour->SetEnabled(false);
    EXPECT_EQ(behaviour->_machine.get(), &machine);
    EXPECT_EQ(machine.currentState(), a.get());
    EXPECT_TRUE(log.empty());
    EXPECT_FALSE(character->onTick.Empty());

    behaviour->SetEnabled(true);
    loader->Pause = false;
    behaviour->SetEnabled(false);
    EXPECT_EQ(log, (Log{"end A"}));
    // The machine is gone, so the reference taken at the top must not be used from here on.
    EXPECT_EQ(behaviour->_machine, nullptr);
    EXPECT_TRUE(character->onTick.Empty());
}

TEST_F(StateMachine, TheCharacterTicksItsBehaviourInsideALevel) {
    Machine();
    runtime->Step(0.1f);
    EXPECT_TRUE(log.empty()) << "outside a level characters do nothing";
    auto* scheduler = engine::SceneObject::Create("Scheduler")->AddComponent<LevelScheduler>();
    scheduler->gameStarted = true;
    runtime->Step(0.1f);
    // The first step in the level counts 0 s and this one 0.1 s, so A ends at about 100 ms, not
    // 200.
    runtime->Step(0.1f);
    EXPECT_EQ(log.back(), "update A 0.10");
    EXPECT_NEAR(a->timeInState, 100.0f, 0.5f) << "the scheduler's first frame still had no frame time";
}

TEST_F(StateMachine, ABehaviourWithoutCharacterLogsAnError) {
    engine::LogCapture capture;
    auto* lonely = engine::SceneObject::Create("Lonely")->AddComponent<TestCharacter>();
    EXPECT_EQ(lonely->GetCharacter(), nullptr);
    EXPECT_TRUE(capture.Contains("Lonely inherits CharacterBehaviour but has not Character component"));
}
