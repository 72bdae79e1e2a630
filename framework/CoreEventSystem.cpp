/*
 * Records which owner subscribed to which event, so that all of an owner's listeners can be
 * detached in one call. Opening a context sets the current owner, each listener added meanwhile is
 * filed under it with an action that detaches it, and disposing the context clears the owner. The
 * records hold event addresses, and the actions that events file capture the event itself, so an
 * event must outlive its subscriptions.
 */
#include "framework/CoreEventSystem.h"

#include <stdexcept>

#include "engine/RuntimeLocal.h"
#include "framework/CoreEvent.h"
#include "framework/Exceptions.h"
#include "framework/GameEvent.h"

namespace KTN::Core {

const std::type_info& CoreEvent<Void>::PayloadType() const {
    return typeid(Void);
}

void CoreEventSystem::RegisteringContext::Dispose() {
    if (system) system->registeringContext = nullptr;
    // Forgetting the system makes a second Dispose do nothing, so it cannot close a block opened
    // later.
    system = nullptr;
}

CoreEventSystem::RegisteringContext::operator CoreEventHolder&() const {
    return CoreEventSystem::Events();
}

CoreEventSystem& CoreEventSystem::Instance() {
    return engine::RuntimeLocal<CoreEventSystem>::Get();
}

CoreEventHolder& CoreEventSystem::Events() {
    return Instance().eventHolder;
}

CoreEventSystem::RegisteringContext CoreEventSystem::Context(const void* context) {
    return Instance().RegisterContextInternal(context);
}

void CoreEventSystem::UnregisterFromAllEvents(const void* context) {
    Instance().RemoveFromAllEvents(context);
}

CoreEventSystem::RegisteringContext CoreEventSystem::RegisterContextInternal(const void* context) {
    // There is a single slot for the owner, so a nested block would file the outer block's later
    // listeners wrongly.
    if (registeringContext != nullptr) {
        throw InvalidOperationException(
            "Registering context is not null, don't nest registering contextes or... add a stack and refacto "
            "the "
            "whole thing ^^");
    }
    if (context == nullptr) throw NullReferenceException();
    registeringContext = context;
    return RegisteringContext(this);
}

void CoreEventSystem::RegisterListener(const CoreEventBase& event, const ListenerKey& delegate,
                                       std::function<void()> Remove) {
    // With no block open there is no owner to file under.
    if (registeringContext == nullptr) throw std::invalid_argument("Value cannot be null. (Parameter 'key')");
    // Each owner has one entry, which later subscriptions extend. The event files before it
    // attaches, so a refusal above leaves no listener attached.
    for (auto& [owner, list] : listeners) {
        if (owner == registeringContext) {
            list.push_back(Subscription{&event, delegate, std::move(Remove)});
            return;
        }
    }
    listeners.emplace_back(registeringContext,
                           std::vector<Subscription>{{&event, delegate, std::move(Remove)}});
}

void CoreEventSystem::Unregister(const CoreEventBase& event, const ListenerKey& delegate) {
    for (auto owner = listeners.begin(); owner != listeners.end(); ++owner) {
        std::vector<Subscription>& list = owner->second;
        // Searching from the back takes the newest match of the first owner that has one. A
        // listener filed twice loses one subscription per call.
        for (size_t i = list.size(); i-- > 0;) {
            if (list[i].event != &event || list[i].delegate != delegate) continue;
            // The action is moved out before its record is erased, and runs last, when the lists
            // are consistent again. Erasing the owner also destroys `list`, so neither may be used
            // afterwards.
            std::function<void()> remove = std::move(list[i].Remove);
            list.erase(list.begin() + static_cast<std::ptrdiff_t>(i));
            if (list.empty()) listeners.erase(owner);
            remove();
            return;
        }
    }
}

void CoreEventSystem::RemoveFromAllEvents(const void* context) {
    if (context == nullptr) throw NullReferenceException();
    for (auto owner = listeners.begin(); owner != listeners.end(); ++owner) {
        if (owner->first != context) continue;
        // Taken out first: a detach action may not touch a list being walked.
        std::vector<Subscription> list = std::move(owner->second);
        listeners.erase(owner);
        // Listeners are detached newest first. An owner with no entry is simply ignored.
        for (size_t i = list.size(); i-- > 0;) list[i].Remove();
        return;
    }
}

}  // namespace KTN::Core
