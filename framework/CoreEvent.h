#pragma once
#include <memory>
#include <string>
#include <typeinfo>
#include <utility>
#include <vector>

#include "framework/CoreEventSystem.h"
#include "framework/Listener.h"

namespace KTN {
struct Void;
}

namespace KTN::Core {

// A core listener: a plain callable bound to a target and a method; equal when both are equal.
template <class... T>
using CoreAction = Callback<T...>;

// Anything that can be raised and knows what it carries.
class IEmitable {
public:
    virtual ~IEmitable() = default;
    virtual const std::type_info& PayloadType() const = 0;
};

// The common base of core events, the event type of a registry entry.
class CoreEventBase {
public:
    CoreEventBase() = default;
    CoreEventBase(const CoreEventBase&) = delete;
    CoreEventBase& operator=(const CoreEventBase&) = delete;
    virtual ~CoreEventBase() = default;
};

// A core event: its listener list is immutable and replaced on each change, so a raise runs on the list
// that existed when it started. Unlike the game events there is no test for destroyed engine objects.
template <class... Args>
class BasicCoreEvent : public CoreEventBase, public IEmitable {
public:
    using Action = CoreAction<Args...>;

    // Calls the listeners in order of attachment; a thrown failure ends the raise and goes to the raiser.
    void Invoke(const Args&... args) const {
        const std::shared_ptr<const std::vector<Action>> list = ActionEvent;
        if (!list) return;
        for (const Action& action : *list) action(args...);
    }

    // Inside an open block: files `action` under the block's owner, then attaches it.
    void AddListener(Action action) {
        CoreEventSystem& system = CoreEventSystem::Instance();
        system.RegisterListener(*this, action.Key(), [this, action] { DirectRemoveListener(action); });
        DirectAddListener(std::move(action));
    }
    // Opens a block for `context` around the addition; the block closes also on failure.
    void AddListener(Action action, const void* context) {
        CoreEventSystem::RegisteringContext block = CoreEventSystem::Context(context);
        AddListener(std::move(action));
    }
    // Removes one filed subscription of this event whose listener equals `call`, and its attachment.
    void RemoveListener(const Action& call) { CoreEventSystem::Instance().Unregister(*this, call.Key()); }

    void DirectAddListener(Action action) {
        auto next = ActionEvent ? std::make_shared<std::vector<Action>>(*ActionEvent)
                                : std::make_shared<std::vector<Action>>();
        next->push_back(std::move(action));
        ActionEvent = std::move(next);
    }
    // Detaches the last attachment equal to `action`; nothing when there is none.
    void DirectRemoveListener(const Action& action) {
        if (!ActionEvent) return;
        for (size_t i = ActionEvent->size(); i-- > 0;) {
            if ((*ActionEvent)[i] == action) {
                auto next = std::make_shared<std::vector<Action>>(*ActionEvent);
                next->erase(next->begin() + static_cast<std::ptrdiff_t>(i));
                ActionEvent = std::move(next);
                return;
            }
        }
    }

    std::shared_ptr<const std::vector<Action>> ActionEvent;
};

// A core event with one payload of type T; `CoreEvent<>` has none.
template <class T = Void>
class CoreEvent : public BasicCoreEvent<T> {
public:
    const std::type_info& PayloadType() const override { return typeid(T); }
};

template <>
class CoreEvent<Void> : public BasicCoreEvent<> {
public:
    const std::type_info& PayloadType() const override;  // the Void marker
};

// The named core events, one per payload type.
class StringEvent : public CoreEvent<std::string> {};
class StringArrayEvent : public CoreEvent<std::vector<std::string>> {};
class BoolEvent : public CoreEvent<bool> {};
class IntEvent : public CoreEvent<int> {};
class IntArrayEvent : public CoreEvent<std::vector<int>> {};
class FloatEvent : public CoreEvent<float> {};

}  // namespace KTN::Core
