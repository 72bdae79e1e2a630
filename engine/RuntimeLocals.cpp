/*
 * Values are stored by slot, type-erased, in a table per runtime and one process-wide table for
 * use with no runtime current. Beside the owners each table keeps an array of raw pointers, and
 * publishing copies that array's address and size into `currentLocals`, which RuntimeLocal<T>
 * reads directly. A store can move the array, so a table in use must be published again after it.
 */
#include "engine/RuntimeLocals.h"

#include "engine/RuntimeLocal.h"

namespace engine {

void* Runtime::Locals::Set(size_t slot, std::shared_ptr<void> value) {
    if (slot >= values.size()) {
        values.resize(slot + 1);
        raw.resize(slot + 1, nullptr);
    }
    // Only a slot that was empty is noted, so replacing a value keeps its place in the destruction
    // order.
    if (!values[slot]) order.push_back(slot);
    values[slot] = std::move(value);
    raw[slot] = values[slot].get();
    return raw[slot];
}

void Runtime::Locals::Publish() {
    detail::currentLocals = detail::LocalTable{raw.data(), raw.size()};
}

void Runtime::Locals::DestroyAll() {
    while (!order.empty()) {
        // The end of `order` is read afresh each round, so a value stored here by a destructor is
        // destroyed next.
        size_t slot = order.back();
        order.pop_back();
        std::shared_ptr<void> value = std::move(values[slot]);
        raw[slot] = nullptr;  // reads during its destruction find none
        value.reset();
    }
    values.clear();
    raw.clear();
}

void* Runtime::SetLocal(size_t slot, std::shared_ptr<void> value) {
    void* stored = locals->Set(slot, std::move(value));
    // Storing into a runtime that is not current must leave the current one's table in place.
    if (current == this) locals->Publish();
    return stored;
}

namespace detail {

LocalTable currentLocals;

size_t NewLocalSlot() {
    static size_t next = 0;
    return next++;
}

// Values used with no runtime current (a tool, or code running before the first runtime).
struct DetachedLocals {
    std::vector<std::shared_ptr<void>> values;
    std::vector<void*> raw;
    // At exit: unpublished first, so destructors that look for a value find none.
    ~DetachedLocals() {
        currentLocals = LocalTable{};
        for (size_t i = values.size(); i-- > 0;) {
            std::shared_ptr<void> value = std::move(values[i]);
            value.reset();
        }
    }
};
static DetachedLocals& Detached() {
    static DetachedLocals detached;
    return detached;
}

void PublishDetached() {
    auto& detached = Detached();
    currentLocals = LocalTable{detached.raw.data(), detached.raw.size()};
}

void* SetLocal(size_t slot, std::shared_ptr<void> value) {
    if (Runtime* runtime = Runtime::TryCurrent()) return runtime->SetLocal(slot, std::move(value));
    auto& detached = Detached();
    if (slot >= detached.values.size()) {
        detached.values.resize(slot + 1);
        detached.raw.resize(slot + 1, nullptr);
    }
    detached.values[slot] = std::move(value);
    detached.raw[slot] = detached.values[slot].get();
    PublishDetached();
    return detached.raw[slot];
}

}  // namespace detail
}  // namespace engine
