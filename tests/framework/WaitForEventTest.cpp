/*
 * Runs routines that wait on game events and checks when they go on, with which payload, and when
 * the wait lets go of its event. A wait registers as a listener when it is made, a raise marks it,
 * and the routine notices the mark at a later frame check; ResetEvent clears the mark for another
 * round. Registrations belong to an owner and sit in a registry shared by all events, so the tests
 * count entries there. The last two tests cover events that raise a second one after themselves.
 */
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/Runtime.h"
#include "framework/EventHolder.h"
#include "framework/Exceptions.h"
#include "framework/GameEventSystem.h"
#include "framework/GameEventWithChild.h"
#include "framework/WaitForEvent.h"
#include "minigames/core/MiniGame.h"
#include "stations/GameButton.h"

using engine::Routine;
using KTN::GameEvent;
using KTN::GameEventSystem;
using KTN::Listener;

namespace {

using EventWait = KTN::WaitForEvent<GameEvent<>>;
using MiniGameWait = KTN::WaitForEvent<MiniGameEvent, MiniGame*>;

struct Host : engine::Component {};

// The registry is keyed by the event's address, and an event without any listeners may have no key
// at all, which counts as 0.
size_t EntriesOf(const KTN::GameEventBase& event) {
    const auto& registry = GameEventSystem::Instance().Listeners();
    auto found = registry.find(&event);
    return found == registry.end() ? 0 : found->second.size();
}

// Waits once on `wait`, then notes that it went on.
Routine WaitOnce(std::shared_ptr<EventWait> wait, std::vector<std::string>* log) {
    // The pointer is a by-value parameter, so the coroutine frame holds its own share and the wait
    // lives at least as long as the routine.
    co_await wait;
    log->push_back("went on");
}

class WaitForEvent : public ::testing::Test {
protected:
    // Runs before the members are destroyed, so host is still valid. It drops whatever entries a
    // test left behind under this owner.
    void TearDown() override { GameEventSystem::UnregisterFromAllEvents(host); }
    void Step() { runtime.Step(0.02f); }

    // Members are built in the order they are declared, and creating the host object below needs a
    // live runtime.
    engine::Runtime runtime;
    Host* host = engine::SceneObject::Create("Host")->AddComponent<Host>();
    KTN::EventHolder& events = GameEventSystem::Events();
    std::vector<std::string> log;
};

}  // namespace

TEST_F(WaitForEvent, GoesOnAtTheFrameCheckAfterARaiseMadeSinceTheWait) {
    events.introFinished.Invoke();  // before the wait was made: not seen
    auto wait = std::make_shared<EventWait>(events.introFinished, host);
    host->StartRoutine(WaitOnce(wait, &log));
    Step();
    Step();
    EXPECT_TRUE(log.empty());
    events.introFinished.Invoke();
    EXPECT_TRUE(log.empty());  // the raise only marks the wait
    Step();
    EXPECT_EQ(log, std::vector<std::string>{"went on"});
    wait->Dispose();
    EXPECT_EQ(EntriesOf(events.introFinished), 0u);
}

TEST_F(WaitForEvent, KeepsTheLatestPayloadAndGoesOnOnce) {
    MiniGame first, second;
    auto wait = std::make_shared<MiniGameWait>(events.miniGameFinished, host);
    // Before any raise the payload reads as null.
    EXPECT_EQ(wait->GetParam(), nullptr);
    std::vector<MiniGame*> seen;
    // Everything is passed as a parameter because the lambda object is gone after this statement.
    // Captures would dangle once the coroutine resumed, whereas parameters are kept in its frame.
    host->StartRoutine([](std::shared_ptr<MiniGameWait> wait, std::vector<MiniGame*>* seen) -> Routine {
        co_await wait;
        seen->push_back(wait->GetParam());
    }(wait, &seen));
    events.miniGameFinished.Invoke(&first);
    events.miniGameFinished.Invoke(&second);
    // Both raises came before a frame check, so they merge into one and the later payload wins.
    // The second step would show a routine that went on twice.
    Step();
    Step();
    EXPECT_EQ(seen, std::vector<MiniGame*>{&second});
}

TEST_F(WaitForEvent, APayloadDestroyedAfterTheRaiseReadsAsNone) {
    using ButtonWait = KTN::WaitForEvent<GameButtonEvent, GameButton*>;
    engine::SceneObject* object = engine::SceneObject::Create("Button");
    auto* button = object->AddComponent<GameButton>();
    auto wait = std::make_shared<ButtonWait>(events.workStarting, host);
    events.workStarting.Invoke(button);
    EXPECT_EQ(wait->GetParam(), button);
    // The wait must not hand out a dangling pointer, so the payload is looked up anew at each
    // GetParam and reads as null once its object is gone.
    engine::DestroyImmediate(object);
    EXPECT_EQ(wait->GetParam(), nullptr);
}

TEST_F(WaitForEvent, RearmingForgetsEarlierRaises) {
    auto wait = std::make_shared<EventWait>(events.stationFixed, host);
    events.stationFixed.Invoke();
    // False means the raise has been seen. The mark stays set until ResetEvent, so a raise that
    // comes before anyone waits is not lost.
    EXPECT_FALSE(wait->KeepWaiting());
    wait->ResetEvent();
    EXPECT_TRUE(wait->KeepWaiting());
    events.stationFixed.Invoke();
    EXPECT_FALSE(wait->KeepWaiting());

    // A challenge breaking its station twice: each round re-arms, then waits for the repair.
    host->StartRoutine([](std::shared_ptr<EventWait> wait, std::vector<std::string>* log) -> Routine {
        for (int round = 1; round <= 2; ++round) {
            // Without this the mark of the previous raise would end the wait at once. That holds
            // for round 1 too, as the raise just above the routine is still marked.
            wait->ResetEvent();
            log->push_back("broken " + std::to_string(round));
            co_await wait;
            log->push_back("fixed " + std::to_string(round));
        }
    }(wait, &log));
    Step();
    EXPECT_EQ(log, std::vector<std::string>{"broken 1"});
    events.stationFixed.Invoke();
    Step();
    // A single step carries the routine through the end of round 1 and on to the wait of round 2,
    // which holds because it was armed anew.
    EXPECT_EQ(log, (std::vector<std::string>{"broken 1", "fixed 1", "broken 2"}));
    events.stationFixed.Invoke();
    Step();
    EXPECT_EQ(log, (std::vector<std::string>{"broken 1", "fixed 1", "broken 2", "fixed 2"}));
}

TEST_F(WaitForEvent, CancelledWaitEndsTheNextWaitUntilRearmed) {
    auto wait = std::make_shared<EventWait>(events.stationFixed, host);
    // Cancelling sets a lasting mark just as a raise does, so the wait that starts later ends at
    // its check.
    wait->CancelWait();  // nobody waits yet
    host->StartRoutine([](std::shared_ptr<EventWait> wait, std::vector<std::string>* log) -> Routine {
        co_await wait;
        log->push_back("first");
        wait->ResetEvent();
        co_await wait;
        log->push_back("second");
    }(wait, &log));
    // Several steps, to show that the second wait really holds after ResetEvent and does not
    // inherit the cancel.
    Step();
    Step();
    Step();
    EXPECT_EQ(log, std::vector<std::string>{"first"});
    wait->CancelWait();
    Step();
    EXPECT_EQ(log, (std::vector<std::string>{"first", "second"}));
}

TEST_F(WaitForEvent, OwnerDroppingItsListenersLeavesTheRoutineWaitingUntilCancelled) {
    auto wait = std::make_shared<EventWait>(events.introFinished, host);
    host->StartRoutine(WaitOnce(wait, &log));
    // Removes the wait's registration behind its back. The routine is not told, and the raise
    // below no longer reaches it.
    GameEventSystem::UnregisterFromAllEvents(host);
    events.introFinished.Invoke();
    Step();
    Step();
    EXPECT_TRUE(log.empty());
    // Works without a registration because it marks the wait directly, not through the event.
    wait->CancelWait();
    Step();
    EXPECT_EQ(log, std::vector<std::string>{"went on"});
    EXPECT_NO_THROW(wait->Dispose());  // nothing left to detach
}

TEST_F(WaitForEvent, DisposedOrDestroyedWaitIsNoLongerReached) {
    auto disposed = std::make_shared<EventWait>(events.introFinished, host);
    auto destroyed = std::make_shared<EventWait>(events.introFinished, host);
    // Two waits with the same owner and event keep separate entries; they do not replace each
    // other.
    EXPECT_EQ(EntriesOf(events.introFinished), 2u);
    disposed->Dispose();
    // Disposing twice is allowed, and the destructor of the other wait detaches it without a call
    // to Dispose.
    disposed->Dispose();
    destroyed.reset();
    EXPECT_EQ(EntriesOf(events.introFinished), 0u);
    events.introFinished.Invoke();
    // Still waiting, because the raise above came after the wait was detached.
    EXPECT_TRUE(disposed->KeepWaiting());
}

TEST_F(WaitForEvent, WaitDestroyedByAnEarlierListenerOfTheSameRaiseIsSkipped) {
    GameEvent<int> event;
    int owner = 0, later = 0;
    std::shared_ptr<KTN::WaitForEvent<GameEvent<int>, int>> wait;
    // Captures the pointer by reference because the wait is only made on the next line. The order
    // of registration matters: this listener must run first so that it destroys the wait while the
    // raise is still going through the list.
    event.AddListener(Listener::Of([&wait](int) { wait.reset(); }), &owner);
    wait = std::make_shared<KTN::WaitForEvent<GameEvent<int>, int>>(event, host);
    event.AddListener(Listener::Of([&later](int) { ++later; }), &owner);
    event.Invoke(1);
    EXPECT_EQ(later, 1);
    // Three entries were made and the wait's own is gone. The listener after it was still reached,
    // so removing an entry in mid-raise did not cut the raise short.
    EXPECT_EQ(EntriesOf(event), 2u);
    // The listeners refer to locals of this test, so their entries are removed before those go out
    // of scope.
    GameEventSystem::UnregisterFromAllEvents(&owner);
}

TEST_F(WaitForEvent, MakingAWaitInsideABlockOrWithoutOwnerFails) {
    int other = 0;
    {
        // The context stays open for as long as this object lives. The inner braces close it, so
        // the null owner below is tested without an open context.
        auto block = GameEventSystem::Context(&other);
        try {
            EventWait wait(events.introFinished, host);
            ADD_FAILURE() << "made inside a block";
        } catch (const KTN::InvalidOperationException& e) {
            EXPECT_STREQ(
                e.what(),
                "registering context is not null, don't nest registering contextes or... add a stack and "
                "refacto the whole thing ^^");
        }
    }
    EXPECT_THROW(EventWait(events.introFinished, nullptr), KTN::NullReferenceException);
    // Neither refused wait left an entry behind.
    EXPECT_EQ(EntriesOf(events.introFinished), 0u);
}

TEST(GameEventWithChild, RaisesTheChildAfterAllItsOwnListenersOnlyThroughItsOwnType) {
    std::vector<std::string> log;
    GameEvent<> child;
    GameEventWithChild<int> event(child);
    event.DirectAddListener(Listener::Of([&log](int v) { log.push_back("a" + std::to_string(v)); }));
    // Registered between the other two listeners, yet it is heard last, since the child is raised
    // only after the event's own list is finished.
    child.DirectAddListener(Listener::Of([&log] { log.push_back("child"); }));
    event.DirectAddListener(Listener::Of([&log](int v) { log.push_back("b" + std::to_string(v)); }));
    event.Invoke(1);
    EXPECT_EQ(log, (std::vector<std::string>{"a1", "b1", "child"}));

    log.clear();
    // Invoke is picked by the static type: through a GameEvent<int> reference the plain version
    // runs, and the child is not raised.
    GameEvent<int>& plain = event;
    plain.Invoke(2);
    EXPECT_EQ(log, (std::vector<std::string>{"a2", "b2"}));
}

TEST(GameEventWithChild, FailingListenerStopsTheRaiseBeforeTheChild) {
    bool childRaised = false;
    GameEvent<> child;
    GameEventWithChild<int> event(child);
    event.DirectAddListener(Listener::Of([](int) { throw std::runtime_error("listener failed"); }));
    child.DirectAddListener(Listener::Of([&childRaised] { childRaised = true; }));
    // The exception leaves Invoke before the line of work reaches the child, so a failing listener
    // also silences the child's listeners.
    EXPECT_THROW(event.Invoke(1), std::runtime_error);
    EXPECT_FALSE(childRaised);
}
