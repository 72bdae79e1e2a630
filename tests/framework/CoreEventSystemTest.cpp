/*
 * Checks how CoreEvent keeps its listeners and how the CoreEventSystem singleton files them under
 * an owner. A listener is filed through an open RegisteringContext or an explicit owner argument,
 * and unregistering that owner detaches what was filed for it. DirectAddListener is used where a
 * test needs an event without an owner. The registry is shared by the whole process, so its
 * contents are checked along with the calls received.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "GameTestFixture.h"
#include "TestSupport.h"
#include "framework/CoreEvent.h"
#include "framework/Exceptions.h"
#include "framework/GameEvent.h"

using namespace KTN::Core;
using KTN::Listener;

namespace {

struct Counter {
    std::vector<int> seen;
    int calls = 0;
    void OnInt(int v) { seen.push_back(v); }
    void OnVoid() { ++calls; }
};

class CoreEventSystemTest : public GameTestFixture {
protected:
    CoreEventSystem& system() { return CoreEventSystem::Instance(); }
    Counter counter;
    // Only the address matters: it is the key under which subscriptions are filed.
    int owner = 0;
};

}  // namespace

TEST_F(CoreEventSystemTest, ListenerAddedTwiceIsCalledTwiceAndRemovedOneAtATime) {
    IntEvent event;
    const auto listener = Listener::Of(&counter, &Counter::OnInt);
    {
        // The braces end the context before the first raise. While it is open, AddListener takes
        // its owner from it.
        CoreEventSystem::RegisteringContext block = CoreEventSystem::Context(&owner);
        event.AddListener(listener);
        event.AddListener(listener);
    }
    event.Invoke(1);
    EXPECT_EQ((std::vector<int>{1, 1}), counter.seen);

    event.RemoveListener(listener);
    event.Invoke(2);
    EXPECT_EQ((std::vector<int>{1, 1, 2}), counter.seen);
    // One owner remains with one subscription: removing the listener dropped one of its two
    // entries from the registry as well as from the event.
    ASSERT_EQ(1u, system().Listeners().size());
    EXPECT_EQ(1u, system().Listeners()[0].second.size());

    // Passing the owner explicitly files the listener without an open block. Unregistering then
    // takes both remaining entries, so raising 3 adds nothing to the list.
    event.AddListener(listener, &owner);
    CoreEventSystem::UnregisterFromAllEvents(&owner);
    event.Invoke(3);
    EXPECT_EQ((std::vector<int>{1, 1, 2}), counter.seen);
    EXPECT_TRUE(system().Listeners().empty());
}

TEST_F(CoreEventSystemTest, RemoveListenerTouchesOnlyTheNamedEvent) {
    CoreEvent<> first, second;
    const auto listener = Listener::Of(&counter, &Counter::OnVoid);
    {
        CoreEventSystem::RegisteringContext block = CoreEventSystem::Context(&owner);
        first.AddListener(listener);
        second.AddListener(listener);
    }
    first.RemoveListener(listener);
    first.Invoke();
    EXPECT_EQ(0, counter.calls);
    second.Invoke();
    EXPECT_EQ(1, counter.calls);
    ASSERT_EQ(1u, system().Listeners().size());
    // Both events held the same listener, so the remaining entry must be told apart by its event
    // address.
    EXPECT_EQ(&second, system().Listeners()[0].second[0].event);
    EXPECT_EQ(typeid(KTN::Void), first.PayloadType());
    EXPECT_EQ(typeid(std::vector<std::string>), StringArrayEvent().PayloadType());
}

TEST_F(CoreEventSystemTest, BlockRulesAndOwnerChecks) {
    CoreEventSystem::RegisteringContext block = CoreEventSystem::Context(&owner);
    EXPECT_EQ(
        "Registering context is not null, don't nest registering contextes or... add a stack and refacto the "
        "whole "
        "thing ^^",
        MessageOf([&] { (void)CoreEventSystem::Context(&counter); }));
    // The open block stays open after the refused one.
    FloatEvent event;
    event.AddListener(Listener::Of([](float) {}));
    EXPECT_EQ(1u, system().Listeners().size());
    block.Dispose();

    EXPECT_THROW((void)CoreEventSystem::Context(nullptr), KTN::NullReferenceException);
    EXPECT_THROW(CoreEventSystem::UnregisterFromAllEvents(nullptr), KTN::NullReferenceException);
    // Outside a block nothing is filed and nothing attached.
    EXPECT_THROW(event.AddListener(Listener::Of([](float) {})), std::invalid_argument);
    // The refused listener must not be half attached: the count is still the one added inside the
    // block.
    EXPECT_EQ(1u, event.ActionEvent->size());
    // An owner without subscriptions is left alone; a raise without listeners does nothing.
    CoreEventSystem::UnregisterFromAllEvents(&counter);
    BoolEvent().Invoke(true);
}

TEST_F(CoreEventSystemTest, RaiseRunsOnTheListWhenItStarted) {
    CoreEvent<> event;
    int late = 0;
    const auto lateListener = Listener::Of([&late] { ++late; });
    // The first raise only adds lateListener. The second calls it once and adds it again, so late
    // is 1 and not 2: additions wait for the next raise.
    event.DirectAddListener(Listener::Of([&] { event.DirectAddListener(lateListener); }));
    event.Invoke();
    EXPECT_EQ(0, late);
    event.Invoke();
    EXPECT_EQ(1, late);
    // A failing listener ends the raise and reaches the raiser.
    CoreEvent<> failing;
    failing.DirectAddListener(Listener::Of([] { throw std::runtime_error("listener failed"); }));
    failing.DirectAddListener(lateListener);
    EXPECT_EQ("listener failed", MessageOf([&] { failing.Invoke(); }));
    // lateListener comes after the throwing listener on this event, so its count stays as the
    // previous raises left it.
    EXPECT_EQ(1, late);
}
