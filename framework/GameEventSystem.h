#pragma once
#include <functional>
#include <memory>
#include <optional>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "framework/Listener.h"

namespace engine {
class Object;
struct MethodInfo;
}  // namespace engine

namespace KTN {

class EventHolder;
class GameEventBase;
struct Void;
template <class T>
class GameEvent;
template <class... Args>
class BasicGameEvent;

// The event bus: the catalogue of the game's events, every listener added through it filed under the
// owner that was registering at that moment, and the one open registering block.
class GameEventSystem {
public:
    // One filed listener.
    struct Remover {
        std::optional<ListenerKey> eventDelegate;  // none for an attachment made by event name
        std::function<void()> remove;              // detaches the listener from its event
        const void* context = nullptr;             // owner registering when the entry was made

        // Detaches and answers true when the listener equals `d`.
        bool RemoveIfDelegateIs(const ListenerKey& d);
        // Detaches and answers true when the owner is `contextToRemove` itself.
        bool RemoveIfContextIs(const void* contextToRemove);
    };
    // True when the entry has been detached and leaves the registry.
    using RemoveCondition = std::function<bool(Remover&)>;
    // Event identity to its entries in order of addition; no list is empty.
    using ListenersDictionnary = std::unordered_map<const GameEventBase*, std::vector<Remover>>;

    // The token of an open registering block: disposing it (at the latest when it goes out of scope) closes
    // the block. It converts to the catalogue, through which the block's body reaches its events.
    class [[nodiscard]] RegisteringContext {
    public:
        explicit RegisteringContext(GameEventSystem* system) : system(system) {}
        RegisteringContext(RegisteringContext&& other) noexcept;
        RegisteringContext& operator=(RegisteringContext&&) = delete;
        ~RegisteringContext();
        // Closes whichever block is open now; again on every call.
        void Dispose();
        operator EventHolder&() const;

    private:
        GameEventSystem* system;
        bool disposed = false;
    };

    ~GameEventSystem();
    GameEventSystem(const GameEventSystem&) = delete;
    GameEventSystem& operator=(const GameEventSystem&) = delete;

    static GameEventSystem& Instance();
    static EventHolder& Events();
    // Opens a registering block for `context`; a second block while one is open throws.
    [[nodiscard]] static RegisteringContext Context(const void* context);
    // Detaches and forgets every listener filed under `context`, on every event.
    static void UnregisterFromAllEvents(const void* context);
    // Attaches the registered method `call` of `target` to the catalogue event of that field name, filed
    // under the open block's owner. Failures are logged, never thrown.
    static void Register(std::string_view gameEventName, engine::Object* target,
                         const engine::MethodInfo* call);

    RegisteringContext RegisterContextInternal(const void* context);
    void Register(GameEvent<Void>& event, Callback<> action);
    void AddTargetDelegate(const GameEventBase& event, const ListenerKey& actionTarget,
                           std::function<void()> removeAction);
    void AddTargetMethod(const GameEventBase& event, std::function<void()> removeAction);
    void AddTarget(const GameEventBase& event, Remover ar);
    void Unregister(const GameEventBase& event, const ListenerKey& actionTarget);
    void UnregisterIf(const GameEventBase& event, const RemoveCondition& condition);
    void RemoveFromAllEvents(const void* context);

    const ListenersDictionnary& Listeners() const { return listeners; }
    // Class-wide, per run; off at the start. While on, every filed listener and every removal of an
    // owner's listeners writes a log line.
    static bool& debug() { return Instance().debugLog; }
    // Called by an event that goes away: its entries would otherwise detach from a dead event.
    void ForgetEvent(const GameEventBase& event);
    // The run's system when it exists; never creates one.
    static GameEventSystem* TryInstance();

private:
    GameEventSystem();

    struct Holder;
    std::unique_ptr<EventHolder> eventHolder;
    ListenersDictionnary listeners;
    const void* registeringContext = nullptr;
    bool debugLog = false;
};

}  // namespace KTN
