#pragma once
#include <functional>
#include <utility>
#include <vector>

#include "framework/Listener.h"

namespace KTN::Core {

class CoreEventBase;

// The catalogue of core events; it declares none.
class CoreEventHolder {};

// The core registry: listeners filed by owner, the one open registering block, and the catalogue. One
// system per runtime, made on first use.
class CoreEventSystem {
public:
    // One registry entry.
    struct Subscription {
        const CoreEventBase* event = nullptr;
        ListenerKey delegate;          // the listener as added
        std::function<void()> Remove;  // detaches it from its event
    };
    // Owners in order of their first subscription, each with its subscriptions in order of addition; no
    // list is empty.
    using ListenersDictionnary = std::vector<std::pair<const void*, std::vector<Subscription>>>;

    // The token of an open block; disposing it (at the latest at the end of its scope) closes the block.
    class [[nodiscard]] RegisteringContext {
    public:
        explicit RegisteringContext(CoreEventSystem* system) : system(system) {}
        RegisteringContext(RegisteringContext&& other) noexcept
            : system(std::exchange(other.system, nullptr)) {}
        RegisteringContext& operator=(RegisteringContext&&) = delete;
        ~RegisteringContext() { Dispose(); }
        void Dispose();
        operator CoreEventHolder&() const;

    private:
        CoreEventSystem* system;
    };

    CoreEventSystem() = default;
    CoreEventSystem(const CoreEventSystem&) = delete;
    CoreEventSystem& operator=(const CoreEventSystem&) = delete;

    static CoreEventSystem& Instance();
    static CoreEventHolder& Events();
    // Opens a block for `context`; throws while one is open, and for an empty owner.
    [[nodiscard]] static RegisteringContext Context(const void* context);
    static void UnregisterFromAllEvents(const void* context);

    RegisteringContext RegisterContextInternal(const void* context);
    // Files one subscription under the open block's owner; throws std::invalid_argument with no block open.
    void RegisterListener(const CoreEventBase& event, const ListenerKey& delegate,
                          std::function<void()> Remove);
    // Removes the first subscription of `event` equal to `delegate` (owners in order, each from its last).
    void Unregister(const CoreEventBase& event, const ListenerKey& delegate);
    void RemoveFromAllEvents(const void* context);

    const ListenersDictionnary& Listeners() const { return listeners; }

private:
    CoreEventHolder eventHolder;
    ListenersDictionnary listeners;
    const void* registeringContext = nullptr;
};

}  // namespace KTN::Core
