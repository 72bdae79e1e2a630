/*
 * Keeps, for each event, the detaching functions of its listeners together with the owner that was
 * registering, so one owner can be taken off every event in a single call. Context opens a block
 * by storing the owner in registeringContext; while it is open, AddTargetDelegate and
 * AddTargetMethod build a Remover and AddTarget files it under the event's address. Removal first
 * runs the stored function, then drops the entry, per event in UnregisterIf or per owner in
 * RemoveFromAllEvents. A block must be open before anything is filed and closed before the next
 * one opens.
 */
#include "framework/GameEventSystem.h"

#include <string>

#include "engine/Log.h"
#include "engine/RuntimeLocal.h"
#include "framework/EventHolder.h"
#include "framework/Exceptions.h"
#include "framework/GameEvent.h"

namespace KTN {

// The run's one system, held by the runtime so that it dies with it.
struct GameEventSystem::Holder {
    std::unique_ptr<GameEventSystem> system;
};

bool GameEventSystem::Remover::RemoveIfDelegateIs(const ListenerKey& d) {
    // Entries from AddTargetMethod carry no key and never match here; RemoveIfContextIs still
    // finds them.
    if (!eventDelegate || *eventDelegate != d) return false;
    remove();
    return true;
}

bool GameEventSystem::Remover::RemoveIfContextIs(const void* contextToRemove) {
    if (context != contextToRemove) return false;
    remove();
    return true;
}

GameEventSystem::RegisteringContext::RegisteringContext(RegisteringContext&& other) noexcept
    : system(other.system), disposed(other.disposed) {
    // Without this, the moved-from token's destructor would close the block that the new token now
    // holds.
    other.system = nullptr;
}

GameEventSystem::RegisteringContext::~RegisteringContext() {
    // After an explicit Dispose another block may already be open, and a second call from here
    // would close that one.
    if (!disposed) Dispose();
}

void GameEventSystem::RegisteringContext::Dispose() {
    disposed = true;
    if (system) system->registeringContext = nullptr;
}

GameEventSystem::RegisteringContext::operator EventHolder&() const {
    return *system->eventHolder;
}

GameEventSystem::GameEventSystem() : eventHolder(std::make_unique<EventHolder>()) {}

GameEventSystem::~GameEventSystem() {
    // The catalogue's events forget themselves as they go: drop the registry first.
    listeners.clear();
}

// Created at first use and kept for the whole run.
GameEventSystem& GameEventSystem::Instance() {
    Holder& holder = engine::RuntimeLocal<Holder>::Get();
    // The constructor is private, so std::make_unique could not call it.
    if (!holder.system) holder.system.reset(new GameEventSystem());
    return *holder.system;
}

GameEventSystem* GameEventSystem::TryInstance() {
    Holder* holder = engine::RuntimeLocal<Holder>::TryGet();
    // Null in two cases: no holder yet, or a holder whose system has not been created.
    return holder ? holder->system.get() : nullptr;
}

EventHolder& GameEventSystem::Events() {
    return *Instance().eventHolder;
}

GameEventSystem::RegisteringContext GameEventSystem::Context(const void* context) {
    return Instance().RegisterContextInternal(context);
}

void GameEventSystem::UnregisterFromAllEvents(const void* context) {
    Instance().RemoveFromAllEvents(context);
}

GameEventSystem::RegisteringContext GameEventSystem::RegisterContextInternal(const void* context) {
    if (registeringContext != nullptr) {
        throw InvalidOperationException(
            "registering context is not null, don't nest registering contextes or... add a stack and refacto "
            "the "
            "whole thing ^^");
    }
    // Null stands for "no block open" in registeringContext, so it cannot be an owner. Both checks
    // run before the assignment, so a refused call leaves an open block as it was.
    if (context == nullptr) throw NullReferenceException();
    registeringContext = context;
    return RegisteringContext(this);
}

void GameEventSystem::Register(GameEvent<Void>& event, Callback<> action) {
    event.AddListener(std::move(action));
}

void GameEventSystem::AddTargetDelegate(const GameEventBase& event, const ListenerKey& actionTarget,
                                        std::function<void()> removeAction) {
    AddTarget(event, Remover{actionTarget, std::move(removeAction), registeringContext});
}

void GameEventSystem::AddTargetMethod(const GameEventBase& event, std::function<void()> removeAction) {
    AddTarget(event, Remover{std::nullopt, std::move(removeAction), registeringContext});
}

void GameEventSystem::AddTarget(const GameEventBase& event, Remover ar) {
    if (registeringContext == nullptr) {
        throw NullReferenceException("You must have set the registeringContext before adding listeners");
    }
    // Creates the list on the event's first listener. The owner check comes earlier so that a
    // throw leaves no empty list behind.
    std::vector<Remover>& list = listeners[&event];
    list.push_back(std::move(ar));
    event.filed = true;
    if (debugLog)
        engine::Debug::Log("GameEventSystem: listener filed, " + std::to_string(list.size()) +
                           " on its event");
}

void GameEventSystem::Unregister(const GameEventBase& event, const ListenerKey& actionTarget) {
    UnregisterIf(event, [&](Remover& r) { return r.RemoveIfDelegateIs(actionTarget); });
}

void GameEventSystem::UnregisterIf(const GameEventBase& event, const RemoveCondition& condition) {
    auto found = listeners.find(&event);
    if (found == listeners.end()) return;
    std::vector<Remover>& list = found->second;
    // Walks backwards so that an erase shifts only entries already visited, and duplicates all go.
    // The condition does the detaching itself and must not change this list, whose index and
    // reference are held across the call.
    for (size_t i = list.size(); i-- > 0;) {
        if (condition(list[i])) list.erase(list.begin() + static_cast<std::ptrdiff_t>(i));
    }
    if (list.empty()) listeners.erase(found);
}

void GameEventSystem::RemoveFromAllEvents(const void* context) {
    if (context == nullptr) throw NullReferenceException();
    // Erasing a map entry inside the range-for would invalidate its iterator, so emptied events
    // are collected and erased afterwards.
    std::vector<const GameEventBase*> emptied;
    int removed = 0;
    for (auto& [event, list] : listeners) {
        // Going down, the last entry moved into a gap has already been checked. Removing X from
        // owners [X, Y, X]: i = 2 is popped, i = 1 stays, i = 0 is overwritten by Y, leaving [Y].
        for (size_t i = list.size(); i-- > 0;) {
            if (!list[i].RemoveIfContextIs(context)) continue;
            ++removed;
            if (list.size() == 1) {
                list.clear();
                emptied.push_back(event);
            } else {
                // Order in the registry does not matter: move the last entry into the gap.
                if (i != list.size() - 1) list[i] = std::move(list.back());
                list.pop_back();
            }
        }
    }
    for (const GameEventBase* event : emptied) listeners.erase(event);
    if (debugLog)
        engine::Debug::Log("GameEventSystem: " + std::to_string(removed) + " listeners of an owner removed");
}

void GameEventSystem::ForgetEvent(const GameEventBase& event) {
    // Runs no remove functions. Entries are keyed by address, so any left behind would pass to a
    // later event created at the same place.
    listeners.erase(&event);
}

}  // namespace KTN
