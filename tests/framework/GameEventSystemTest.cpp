/*
 * Exercises how listeners are attached to events, raised and detached, and how the shared
 * GameEventSystem keeps track of who owns them. AddListener needs an owner, passed directly or
 * taken from the open Context block, and leaves an entry in a registry keyed by event address;
 * DirectAddListener and DirectRemoveListener work without an owner. Invoke calls the listeners
 * attached when the raise began, in order of attachment, and lets their exceptions through. Since
 * the registry is shared by the whole process, tests unregister owners whose entries would
 * otherwise remain.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "TestSupport.h"
#include "engine/Runtime.h"
#include "framework/Exceptions.h"
#include "framework/GameEvent.h"
#include "framework/GameEventSystem.h"
#include "framework/TypedEvents.h"

using KTN::Callback;
using KTN::GameEvent;
using KTN::GameEventSystem;
using KTN::Listener;

namespace {

// Compared as a whole with the thrown message, so every character counts. The adjacent literals
// join into one string.
constexpr const char* nestingError =
    "registering context is not null, don't nest registering contextes or... add a stack and refacto the "
    "whole "
    "thing ^^";

// A plain listener object that records its calls in a shared log.
struct Recorder {
    // Not owned: the vector has to outlive the recorder and every raise that reaches it. Several
    // recorders share one log so that the order of calls between them shows.
    std::vector<std::string>* log;
    std::string name;
    void OnRaised() { log->push_back(name); }
    void OnOther() { log->push_back(name + ".other"); }
    void OnValue(int v) { log->push_back(name + ":" + std::to_string(v)); }
    // Const on purpose, so that Listener::Of is also used with a const member function.
    void Peek() const { log->push_back(name + ".peek"); }
};

// Gives 0 both for an event without a key and for a key with an empty list. Tests that need to
// tell the two apart ask the registry for count() instead.
size_t EntriesOf(const KTN::GameEventBase& event) {
    const auto& registry = GameEventSystem::Instance().Listeners();
    auto found = registry.find(&event);
    return found == registry.end() ? 0 : found->second.size();
}

}  // namespace

TEST(GameEventSystem, ListenersAreEqualExactlyWithSameTargetAndMethod) {
    std::vector<std::string> log;
    Recorder a{&log, "a"}, b{&log, "b"};
    // A closure has no object and method to compare, so only copies of one Callback count as
    // equal. Keep the Callback if the listener has to be removed later.
    auto closure = Listener::Of([] {});
    Callback<> copy = closure;
    struct Case {
        const char* what;
        Callback<> left, right;
        bool equal;
    };
    // Equality is what removal goes by, so each false row is a pair where removing one listener
    // has to leave the other attached.
    const Case cases[] = {
        {"same object and method", Listener::Of(&a, &Recorder::OnRaised),
         Listener::Of(&a, &Recorder::OnRaised), true},
        {"other object", Listener::Of(&a, &Recorder::OnRaised), Listener::Of(&b, &Recorder::OnRaised), false},
        {"other method", Listener::Of(&a, &Recorder::OnRaised), Listener::Of(&a, &Recorder::OnOther), false},
        {"const method", Listener::Of(&a, &Recorder::Peek), Listener::Of(&a, &Recorder::Peek), true},
        {"copies of one closure", closure, copy, true},
        {"closures made separately", Listener::Of([] {}), Listener::Of([] {}), false},
    };
    for (const Case& c : cases) EXPECT_EQ(c.left == c.right, c.equal) << c.what;
}

TEST(GameEventSystem, RaisesInOrderOfAttachmentWithThePayload) {
    GameEvent<int> event;
    event.Invoke(1);  // nothing attached: no effect
    std::vector<std::string> log;
    Recorder a{&log, "a"}, b{&log, "b"};
    // An owner is just an address. Its type and value play no part, which is why plain ints serve
    // as owners throughout these tests.
    int owner = 0;
    {
        auto block = GameEventSystem::Context(&owner);
        // b goes first so that the expected order, b:7 then a:7, can't come from sorting by name
        // or from the order in which the recorders were made.
        event.AddListener(Listener::Of(&b, &Recorder::OnValue));
        event.AddListener(Listener::Of(&a, &Recorder::OnValue));
    }
    event.Invoke(7);
    EXPECT_EQ(log, (std::vector<std::string>{"b:7", "a:7"}));
    GameEventSystem::UnregisterFromAllEvents(&owner);
}

TEST(GameEventSystem, PayloadOfReferenceKindReachesEveryListenerAsTheSameObject) {
    KTN::StringArrayEvent event;
    // Addresses are recorded, not contents: a copy made for either listener would hold the same
    // "x" but show up as a different pointer.
    std::vector<const void*> seen;
    event.DirectAddListener(Listener::Of([&](const std::vector<std::string>& v) { seen.push_back(&v); }));
    event.DirectAddListener(Listener::Of([&](const std::vector<std::string>& v) { seen.push_back(&v); }));
    std::vector<std::string> payload{"x"};
    event.Invoke(payload);
    EXPECT_EQ(seen, (std::vector<const void*>{&payload, &payload}));
}

TEST(GameEventSystem, PayloadTypeNamesTheCarriedType) {
    // An event without a payload still reports a type, Void, so callers need no special case for
    // it.
    EXPECT_EQ(GameEvent<>().PayloadType(), typeid(KTN::Void));
    EXPECT_EQ(KTN::IntEvent().PayloadType(), typeid(int));
    EXPECT_EQ(KTN::StringEvent().PayloadType(), typeid(std::string));
}

TEST(GameEventSystem, SameListenerTwiceIsCalledTwiceAndOneRemoveTakesBothOff) {
    GameEvent<> event;
    std::vector<std::string> log;
    Recorder a{&log, "a"};
    // Both hold 0 but have different addresses, so they count as two owners.
    int first = 0, second = 0;
    event.AddListener(Listener::Of(&a, &Recorder::OnRaised), &first);
    event.AddListener(Listener::Of(&a, &Recorder::OnRaised), &second);
    event.Invoke();
    EXPECT_EQ(log.size(), 2u);
    EXPECT_EQ(EntriesOf(event), 2u);

    // Removal goes by equality and takes no owner, so it clears both attachments and both entries:
    // entries go from 2 to 0 and the log stays at 2.
    event.RemoveListener(Listener::Of(&a, &Recorder::OnRaised));
    event.Invoke();
    EXPECT_EQ(log.size(), 2u);
    EXPECT_EQ(EntriesOf(event), 0u);
}

TEST(GameEventSystem, UnregisteringOneOwnerDetachesEqualListenersOfOthers) {
    GameEvent<> event;
    std::vector<std::string> log;
    Recorder a{&log, "a"};
    int first = 0, second = 0;
    event.AddListener(Listener::Of(&a, &Recorder::OnRaised), &first);
    event.AddListener(Listener::Of(&a, &Recorder::OnRaised), &second);

    // Detaching goes by equality as well, so the equal listener of the second owner goes silent
    // too. The registry is cleaned by owner, though, which is why one of the two entries remains.
    GameEventSystem::UnregisterFromAllEvents(&first);
    event.Invoke();
    EXPECT_TRUE(log.empty());
    EXPECT_EQ(EntriesOf(event), 1u);  // the second owner's entry stays until its owner unregisters

    GameEventSystem::UnregisterFromAllEvents(&second);
    EXPECT_EQ(EntriesOf(event), 0u);
}

TEST(GameEventSystem, RemoveListenerLeavesDirectAttachmentsAlone) {
    GameEvent<> event;
    int calls = 0;
    auto listener = Listener::Of([&] { ++calls; });
    event.DirectAddListener(listener);
    // The listener was attached without an owner, so this call has no effect on it and the next
    // raise brings calls to 1. Attachments made with DirectAddListener have to be taken off with
    // DirectRemoveListener.
    event.RemoveListener(listener);
    event.Invoke();
    EXPECT_EQ(calls, 1);
    event.DirectRemoveListener(listener);
    event.Invoke();
    EXPECT_EQ(calls, 1);
}

TEST(GameEventSystem, ListenerAddedDuringRaiseRunsNextTime) {
    GameEvent<> event;
    int owner = 0;
    std::vector<std::string> log;
    auto late = Listener::Of([&] { log.push_back("late"); });
    // Without this flag the second raise would attach late once more, and every later raise would
    // call it a growing number of times.
    bool added = false;
    event.AddListener(Listener::Of([&] {
                          log.push_back("adder");
                          if (!added) {
                              added = true;
                              event.AddListener(late, &owner);
                          }
                      }),
                      &owner);
    event.Invoke();
    EXPECT_EQ(log, (std::vector<std::string>{"adder"}));
    event.Invoke();
    EXPECT_EQ(log, (std::vector<std::string>{"adder", "adder", "late"}));
    GameEventSystem::UnregisterFromAllEvents(&owner);
}

TEST(GameEventSystem, ListenerDetachedDuringRaiseStillRunsInThatRaise) {
    GameEvent<> event;
    int remover = 0, other = 0;
    std::vector<std::string> log;
    Recorder b{&log, "b"}, c{&log, "c"};
    // The first listener detaches the other two while the raise is under way. The raise works from
    // the listeners it started with, so b and c still run once; the second raise finds only a. A
    // listener must therefore cope with one more call after its owner has been unregistered.
    event.AddListener(Listener::Of([&] {
                          log.push_back("a");
                          GameEventSystem::UnregisterFromAllEvents(&other);
                      }),
                      &remover);
    event.AddListener(Listener::Of(&b, &Recorder::OnRaised), &other);
    event.AddListener(Listener::Of(&c, &Recorder::OnRaised), &other);
    event.Invoke();
    EXPECT_EQ(log, (std::vector<std::string>{"a", "b", "c"}));
    log.clear();
    event.Invoke();
    EXPECT_EQ(log, (std::vector<std::string>{"a"}));
    GameEventSystem::UnregisterFromAllEvents(&remover);
}

TEST(GameEventSystem, NestedRaiseDoesNotCallWhatWasDetachedBeforeIt) {
    GameEvent<> event;
    std::vector<std::string> log;
    auto b = Listener::Of([&] { log.push_back("b"); });
    int depth = 0;
    event.DirectAddListener(Listener::Of([&] {
        log.push_back("a");
        // True only in the outermost call, which stops the recursion after one nested raise. The
        // order is: outer a, b detached, inner a, then b from the outer raise.
        if (depth++ == 0) {
            event.DirectRemoveListener(b);
            event.Invoke();
        }
    }));
    event.DirectAddListener(b);
    event.Invoke();
    // The inner raise started after b was detached; the outer one started before.
    EXPECT_EQ(log, (std::vector<std::string>{"a", "a", "b"}));
}

TEST(GameEventSystem, FailingListenerEndsTheRaiseAndReachesTheRaiser) {
    GameEvent<int> event;
    std::vector<int> calls;
    event.DirectAddListener(Listener::Of([&](int v) { calls.push_back(v); }));
    event.DirectAddListener(Listener::Of([&](int v) {
        // Fails for 1 only, so one set of listeners shows both outcomes. With 1 the first listener
        // records 1 and the third never runs; with 2 both record, adding 2 and 20.
        if (v == 1) throw std::runtime_error("listener failed");
    }));
    event.DirectAddListener(Listener::Of([&](int v) { calls.push_back(10 * v); }));
    EXPECT_EQ(MessageOf([&] { event.Invoke(1); }), "listener failed");
    EXPECT_EQ(calls, (std::vector<int>{1}));
    event.Invoke(2);  // the event is left usable
    EXPECT_EQ(calls, (std::vector<int>{1, 2, 20}));
}

TEST(GameEventSystem, NestedBlockFailsAndLeavesTheOpenBlockOpen) {
    GameEvent<> event;
    int outer = 0, inner = 0;
    int calls = 0;
    {
        auto block = GameEventSystem::Context(&outer);
        // The failing call returns no token, so there is nothing whose destruction could close the
        // outer block by mistake.
        EXPECT_EQ(MessageOf([&] { auto again = GameEventSystem::Context(&inner); }), nestingError);
        // Passing an owner opens a block of its own for the duration of the call, so it is refused
        // inside an open block just like an explicit one.
        EXPECT_THROW(event.AddListener(Listener::Of([&] { ++calls; }), &inner),
                     KTN::InvalidOperationException);
        // Still open for the outer owner.
        event.AddListener(Listener::Of([&] { ++calls; }));
    }
    // Only the listener added for outer was attached, hence 1. Unregistering inner finds nothing
    // to detach and the next raise gives 2; after outer is unregistered the count stays there.
    event.Invoke();
    EXPECT_EQ(calls, 1);
    GameEventSystem::UnregisterFromAllEvents(&inner);
    event.Invoke();
    EXPECT_EQ(calls, 2);
    GameEventSystem::UnregisterFromAllEvents(&outer);
    event.Invoke();
    EXPECT_EQ(calls, 2);
}

TEST(GameEventSystem, ListenerOpeningABlockDuringARaiseFromInsideABlockFails) {
    GameEvent<> event;
    int raiser = 0, listenerOwner = 0;
    // Harmless when raised outside a block. Here the raiser's block is still open while the
    // listener runs, so the owner passed to AddListener asks for a nested block, and the error
    // travels out through Invoke to the raiser.
    event.DirectAddListener(Listener::Of([&] { event.AddListener(Listener::Of([] {}), &listenerOwner); }));
    auto block = GameEventSystem::Context(&raiser);
    EXPECT_EQ(MessageOf([&] { event.Invoke(); }), nestingError);
}

TEST(GameEventSystem, AddingOutsideABlockFailsAndAttachesNothing) {
    GameEvent<> event;
    int calls = 0;
    // A plain try block instead of EXPECT_THROW, because the message has to be compared as well as
    // the type. FAIL() covers the case where nothing is thrown.
    try {
        event.AddListener(Listener::Of([&] { ++calls; }));
        FAIL() << "no error";
    } catch (const KTN::NullReferenceException& e) {
        EXPECT_STREQ(e.what(), "You must have set the registeringContext before adding listeners");
    }
    event.Invoke();
    EXPECT_EQ(calls, 0);
    EXPECT_EQ(EntriesOf(event), 0u);
}

TEST(GameEventSystem, EmptyOwnersAreRefused) {
    EXPECT_THROW(auto block = GameEventSystem::Context(nullptr), KTN::NullReferenceException);
    EXPECT_THROW(GameEventSystem::UnregisterFromAllEvents(nullptr), KTN::NullReferenceException);
    int owner = 0;
    auto block = GameEventSystem::Context(&owner);  // no block was left open
}

TEST(GameEventSystem, FailingBlockBodyClosesTheBlockAndKeepsWhatWasAdded) {
    GameEvent<> event;
    int owner = 0, calls = 0;
    // The token is destroyed while the exception unwinds, and that closes the block. Attachments
    // made before the throw are not rolled back, so the owner still has to be unregistered.
    EXPECT_THROW(
        {
            auto block = GameEventSystem::Context(&owner);
            event.AddListener(Listener::Of([&] { ++calls; }));
            throw std::runtime_error("set-up failed");
        },
        std::runtime_error);
    // The address of calls merely serves as a second, different owner.
    auto next = GameEventSystem::Context(&calls);  // would throw if the block had stayed open
    next.Dispose();
    event.Invoke();
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(EntriesOf(event), 1u);
    GameEventSystem::UnregisterFromAllEvents(&owner);
}

TEST(GameEventSystem, TokenDisposedAgainClosesTheBlockOpenedSince) {
    int first = 0, second = 0;
    auto a = GameEventSystem::Context(&first);
    a.Dispose();
    auto b = GameEventSystem::Context(&second);
    // A token does not remember which block it opened: disposing of it closes whatever block is
    // open, here the one of b. The AddListener below then finds no owner. Dispose of a token once,
    // before another block is opened.
    a.Dispose();
    GameEvent<> event;
    EXPECT_THROW(event.AddListener(Listener::Of([] {})), KTN::NullReferenceException);
}

TEST(GameEventSystem, UnregisteringAnOwnerDropsItsEventsAndKeepsOthers) {
    GameEvent<> onlyMine, shared;
    GameEvent<int> alsoMine;
    int me = 0, other = 0;
    std::vector<std::string> log;
    Recorder mine{&log, "mine"}, theirs{&log, "theirs"};
    {
        auto block = GameEventSystem::Context(&me);
        // Several entries of one owner on one event, among them a closure equal to nothing else,
        // so that a single unregister has to work through the whole list.
        onlyMine.AddListener(Listener::Of(&mine, &Recorder::OnRaised));
        onlyMine.AddListener(Listener::Of(&mine, &Recorder::OnOther));
        onlyMine.AddListener(Listener::Of([] {}));
        alsoMine.AddListener(Listener::Of(&mine, &Recorder::OnValue));
        shared.AddListener(Listener::Of(&mine, &Recorder::OnRaised));
    }
    {
        auto block = GameEventSystem::Context(&other);
        shared.AddListener(Listener::Of(&theirs, &Recorder::OnRaised));
        shared.AddListener(Listener::Of(&theirs, &Recorder::OnOther));
    }
    GameEventSystem::UnregisterFromAllEvents(&me);
    EXPECT_EQ(EntriesOf(onlyMine), 0u);
    EXPECT_EQ(EntriesOf(alsoMine), 0u);
    // EntriesOf would give 0 for an empty list too; count() shows that the key itself is gone.
    EXPECT_EQ(GameEventSystem::Instance().Listeners().count(&onlyMine), 0u);
    // The shared event loses the one entry of me and keeps the two of other, which still run in
    // their order.
    EXPECT_EQ(EntriesOf(shared), 2u);
    onlyMine.Invoke();
    alsoMine.Invoke(1);
    shared.Invoke();
    EXPECT_EQ(log, (std::vector<std::string>{"theirs", "theirs.other"}));
    GameEventSystem::UnregisterFromAllEvents(&me);  // no entries left: nothing happens
    GameEventSystem::UnregisterFromAllEvents(&other);
    EXPECT_EQ(EntriesOf(shared), 0u);
}

TEST(GameEventSystem, EventThatGoesAwayLeavesNoEntryBehind) {
    int owner = 0;
    // Only the address is kept, to look up the key once the event is destroyed. It is never
    // dereferenced.
    const KTN::GameEventBase* address = nullptr;
    {
        GameEvent<> event;
        address = &event;
        event.AddListener(Listener::Of([] {}), &owner);
        EXPECT_EQ(GameEventSystem::Instance().Listeners().count(address), 1u);
    }
    EXPECT_EQ(GameEventSystem::Instance().Listeners().count(address), 0u);
    GameEventSystem::UnregisterFromAllEvents(&owner);  // would run a detach on the dead event
}

namespace {

// A component, so that the listener's target has a lifetime managed by the engine and can be
// destroyed while still attached.
struct Listening : engine::Component {
    int calls = 0;
    void OnThing(int) { ++calls; }
};

}  // namespace

TEST(GameEventSystem, ListenerBoundToADestroyedComponentIsSkipped) {
    engine::Runtime runtime;
    auto* gone = engine::SceneObject::Create("Gone")->AddComponent<Listening>();
    auto* kept = engine::SceneObject::Create("Kept")->AddComponent<Listening>();
    GameEvent<int> event;
    // Each component is both the target of the call and the owner of the entry. Nothing
    // unregisters gone before it is destroyed, so the raise itself has to skip it.
    event.AddListener(Listener::Of(gone, &Listening::OnThing), gone);
    event.AddListener(Listener::Of(kept, &Listening::OnThing), kept);
    engine::Destroy(gone->GetSceneObject());
    event.Invoke(1);  // destruction is carried out at the end of the frame
    // Read before the frame step, while the component still exists.
    EXPECT_EQ(gone->calls, 1);
    // Ends the frame and so carries out the destruction. The next raise reaches kept alone, whose
    // count goes from 1 to 2.
    runtime.Step(0.02f);
    EXPECT_NO_THROW(event.Invoke(2));
    EXPECT_EQ(kept->calls, 2);
    GameEventSystem::UnregisterFromAllEvents(gone);
    GameEventSystem::UnregisterFromAllEvents(kept);
}
