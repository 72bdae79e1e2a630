#pragma once
#include <cstdint>
#include <limits>
#include <typeinfo>
#include <utility>
#include <vector>

#include "framework/Listener.h"  // the event system itself stays out: every component includes this

namespace KTN {

// The payload type of an event without payload.
struct Void {};

// Anything that can be raised and knows what it carries.
class IEmitable {
public:
    virtual ~IEmitable() = default;
    virtual const std::type_info& PayloadType() const = 0;
};

// What every event shares with the event system: its identity in the registry.
class GameEventBase : public IEmitable {
public:
    GameEventBase() = default;
    GameEventBase(const GameEventBase&) = delete;
    GameEventBase& operator=(const GameEventBase&) = delete;
    // Drops the registry entries of this event, if any.
    ~GameEventBase() override;
    // Detaches every attachment equal to the listener, without touching the registry.
    virtual void DirectRemoveListener(const ListenerKey& key) = 0;

protected:
    // Files a listener of this event under the open registering block (throws when none is open).
    void FileListener(const ListenerKey& key);
    // Detaches and forgets every filed entry of this event whose listener is `key`.
    void UnfileListener(const ListenerKey& key);
    // Runs `add(self, action)` inside a registering block opened for `context`.
    void InBlock(const void* context, void (*add)(GameEventBase& self, void* action), void* action);

private:
    friend class GameEventSystem;
    mutable bool filed = false;  // the registry may hold entries for this event
};

// An event with its attachment list. A raise calls the attachments present when it started, in order
// of attachment, skipping listeners whose engine object was destroyed; a thrown failure ends it.
template <class... Args>
class BasicGameEvent : public GameEventBase {
public:
    using Action = Callback<Args...>;

    void Invoke(const Args&... args);
    // The same raise; the form that scene emitters find by name.
    void Emit(const Args&... args) { Invoke(args...); }

    // Inside an open registering block: files `action` under the block's owner and attaches it.
    void AddListener(Action action) {
        this->FileListener(action.Key());
        DirectAddListener(std::move(action));
    }
    // Opens a block for `context` around the addition.
    void AddListener(Action action, const void* context);
    // Detaches and forgets every filed entry of this event whose listener equals `call`.
    void RemoveListener(const Action& call) { this->UnfileListener(call.Key()); }
    // Attaches without filing; an empty listener attaches nothing.
    void DirectAddListener(Action action);
    // Detaches every attachment equal to the listener, without touching the registry.
    void DirectRemoveListener(const Action& action) { DirectRemoveListener(action.Key()); }
    void DirectRemoveListener(const ListenerKey& key) override;
    // Whether an attached listener calls a method of that object.
    bool HasListenerTargeting(const void* target) const {
        for (const Attachment& attachment : attachments)
            if (attachment.removedAt == attached && attachment.listener.Key().target == target) return true;
        return false;
    }

private:
    static constexpr uint64_t attached = std::numeric_limits<uint64_t>::max();
    struct Attachment {
        Action listener;
        uint64_t removedAt;  // stamp of its detachment, `attached` while attached
    };
    void Compact();

    // Detachments during a raise only stamp the attachment; the list is compacted when no raise runs,
    // so raises walk stable indices and need no copy of the list.
    std::vector<Attachment> attachments;
    uint64_t clock = 0;  // stamps detachments
    int raising = 0;
    bool hasDetached = false;
};

// An event with one payload of type T; `GameEvent<>` has none.
template <class T = Void>
class GameEvent : public BasicGameEvent<T> {
public:
    const std::type_info& PayloadType() const override { return typeid(T); }
};

template <>
class GameEvent<Void> : public BasicGameEvent<> {
public:
    const std::type_info& PayloadType() const override { return typeid(Void); }
};

template <class... Args>
void BasicGameEvent<Args...>::Invoke(const Args&... args) {
    const size_t count = attachments.size();
    if (count == 0) return;
    // Detachments stamp with ++clock, so those made before this raise carry a stamp <= start.
    const uint64_t start = clock;
    ++raising;
    struct RaiseScope {
        BasicGameEvent& event;
        ~RaiseScope() {
            if (--event.raising == 0 && event.hasDetached) [[unlikely]]
                event.Compact();
        }
    } scope{*this};
    for (size_t i = 0; i < count; ++i) {
        const Attachment& attachment = attachments[i];
        if (attachment.removedAt <= start || !attachment.listener.IsTargetAlive()) continue;
        attachment.listener(args...);
    }
}

template <class... Args>
void BasicGameEvent<Args...>::AddListener(Action action, const void* context) {
    InBlock(
        context,
        [](GameEventBase& self, void* held) {
            static_cast<BasicGameEvent&>(self).AddListener(std::move(*static_cast<Action*>(held)));
        },
        &action);
}

template <class... Args>
void BasicGameEvent<Args...>::DirectAddListener(Action action) {
    if (action.Empty()) return;
    attachments.push_back(Attachment{std::move(action), attached});
}

template <class... Args>
void BasicGameEvent<Args...>::DirectRemoveListener(const ListenerKey& key) {
    if (raising == 0) {
        std::erase_if(attachments, [&](const Attachment& a) { return a.listener.Key() == key; });
        return;
    }
    const uint64_t stamp = ++clock;
    for (Attachment& a : attachments) {
        if (a.removedAt == attached && a.listener.Key() == key) {
            a.removedAt = stamp;
            hasDetached = true;
        }
    }
}

template <class... Args>
void BasicGameEvent<Args...>::Compact() {
    std::erase_if(attachments, [](const Attachment& a) { return a.removedAt != attached; });
    hasDetached = false;
}

}  // namespace KTN
