#pragma once
// The searches by type of a runtime, a part of engine::Runtime: the components it owns by exact kind, in
// the order it took them, and each family's kinds, so that a search by type visits only the components of
// that type.
#include <unordered_map>
#include <vector>

#include "engine/Runtime.h"

namespace engine {

class Runtime::Searches {
public:
    explicit Searches(Runtime& runtime) : runtime(runtime) {}

    // Into and out of the list of its kind (or of components of no known kind).
    void Enrol(Component* component);
    void Withdraw(Component* component);
    void CollectOfKind(const KindFamily& family, bool (*isA)(Component*), bool includeInactive,
                       std::vector<Component*>& out) const;
    Component* FirstOfKind(const KindFamily& family, bool (*isA)(Component*), bool includeInactive) const;

private:
    // The components of one exact type that the runtime owns, in the order it took them. One that leaves
    // leaves an empty slot; the slots are closed up once they are half the list.
    struct KindList {
        std::vector<Component*> items;
        size_t gaps = 0;
        // Whether the items are in search order (by object, then by their order on it), as they are while
        // components join only the newest objects.
        bool ordered = true;
    };
    // The kind lists of the kinds of `family`, gathered when first asked for and kept up as kinds join.
    const std::vector<KindList*>& ListsOf(const KindFamily& family) const;
    // Search order: by object (their ids grow with creation), then by the order the components joined it.
    static bool SearchesBefore(const Component* a, const Component* b);

    Runtime& runtime;
    // Components by exact kind, and the lists of each family's kinds (node maps: the lists stay put).
    std::unordered_map<const ComponentKind*, KindList> kindLists;
    mutable std::unordered_map<const KindFamily*, std::vector<KindList*>> familyLists;
    KindList untyped;  // components added with their type unknown: a search casts them
    uint64_t attachCount = 0;
};

}  // namespace engine
