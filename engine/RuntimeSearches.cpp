/*
 * Answers searches for components by kind and for objects by name or tag. Enrol and Withdraw keep
 * one list per kind, and each family searched for remembers which of those lists belong to it, so
 * a search by kind visits only likely components. SearchedObjects then decides whether a
 * component's object counts. Results come in the order of SearchesBefore, and sorting is skipped
 * when the lists already give that order.
 */
#include "engine/RuntimeSearches.h"

#include <algorithm>

#include "engine/RuntimeObjects.h"
#include "engine/SceneManager.h"

namespace engine {

// By object id first, then by attach order: the ninth component attached, on object 3, comes
// before the second, on object 5. Both must still have their object.
bool Runtime::Searches::SearchesBefore(const Component* a, const Component* b) {
    const uint64_t objectA = a->GetSceneObject()->GetInstanceId();
    const uint64_t objectB = b->GetSceneObject()->GetInstanceId();
    if (objectA != objectB) return objectA < objectB;
    return a->lifecycle.attachOrder < b->lifecycle.attachOrder;
}

// The component must not be in a list already, since its slot is overwritten here. One without a
// kind goes to `untyped`, whose members each search has to test with a cast.
void Runtime::Searches::Enrol(Component* c) {
    c->lifecycle.attachOrder = ++attachCount;
    KindList* list = &untyped;
    if (const ComponentKind* kind = c->lifecycle.kind) {
        auto [at, added] = kindLists.try_emplace(kind);
        // Family lists hold this address, so `kindLists` must not move its lists as it grows.
        list = &at->second;
        // A new kind joins the lists of every family above it that a search has asked for already.
        if (added)
            for (const KindFamily* family = kind->family; family; family = family->parent)
                if (auto known = familyLists.find(family); known != familyLists.end())
                    known->second.push_back(list);
    }
    if (!list->items.empty() && list->ordered) {
        const Component* last = list->items.back();
        // The end of the list may be gaps; the newcomer is compared with the last component still
        // there. One on object 4 joining after one on object 9 marks the list unordered, and
        // searches then sort.
        for (auto it = list->items.rbegin(); !last && it != list->items.rend(); ++it) last = *it;
        if (last && SearchesBefore(c, last)) list->ordered = false;
    }
    c->lifecycle.kindSlot = static_cast<int>(list->items.size());
    list->items.push_back(c);
}

// Leaves a gap rather than shifting the list, so the slots held by the other components stay
// right. A component that is not enrolled is ignored.
void Runtime::Searches::Withdraw(Component* c) {
    const int slot = c->lifecycle.kindSlot;
    if (slot < 0) return;
    c->lifecycle.kindSlot = -1;
    KindList& list = c->lifecycle.kind ? kindLists.at(c->lifecycle.kind) : untyped;
    list.items[static_cast<size_t>(slot)] = nullptr;
    // Closed up once half the slots are gaps: in a list of 10, the fourth gap leaves it alone (8 <
    // 10) and the fifth closes it.
    if (++list.gaps * 2 < list.items.size()) return;
    // Closed up in place: the order stays.
    size_t kept = 0;
    for (Component* item : list.items)
        if (item) {
            item->lifecycle.kindSlot = static_cast<int>(kept);
            list.items[kept++] = item;
        }
    list.items.resize(kept);
    list.gaps = 0;
    // The component that was out of order may be among those gone, so the list can become ordered
    // again.
    list.ordered = std::is_sorted(list.items.begin(), list.items.end(), SearchesBefore);
}

// The first request for a family scans every kind; later ones reuse the answer, which Enrol
// extends when a new kind appears.
const std::vector<Runtime::Searches::KindList*>& Runtime::Searches::ListsOf(const KindFamily& family) const {
    auto [at, added] = familyLists.try_emplace(&family);
    if (added)
        for (auto& [kind, list] : kindLists)
            if (detail::FamilyIsA(kind->family, &family)) at->second.push_back(const_cast<KindList*>(&list));
    return at->second;
}

void Runtime::Searches::CollectOfKind(const KindFamily& family, bool (*isA)(Component*), bool includeInactive,
                                      std::vector<Component*>& out) const {
    SearchedObjects searched(includeInactive);
    bool sort = false;
    size_t lists = 0;
    const std::vector<KindList*>& kinds = ListsOf(family);
    // An upper bound, gaps included, so `out` need not grow during the walk.
    size_t most = untyped.items.size();
    for (const KindList* list : kinds) most += list->items.size();
    out.reserve(most);
    auto take = [&](const KindList& list, bool cast) {
        const size_t before = out.size();
        for (Component* c : list.items) {
            if (!c) continue;
            ++runtime.searchCost.visited;
            // The climb up the hierarchy comes last, after the cheaper checks.
            if (c->lifecycle.destroyRequested || (cast && !isA(c)) || !searched.Counts(c->GetSceneObject()))
                continue;
            out.push_back(c);
        }
        if (out.size() == before) return;
        // One ordered list needs no sort, even if other lists were visited and gave nothing. A
        // second list that contributes does, as the two may interleave.
        sort = sort || !list.ordered || ++lists > 1;
    };
    for (const KindList* list : kinds) take(*list, false);
    if (!untyped.items.empty()) take(untyped, true);
    // The whole of `out` is sorted and then counted as found, including anything it held on entry.
    if (sort) std::sort(out.begin(), out.end(), SearchesBefore);
    runtime.searchCost.found += out.size();
}

Component* Runtime::Searches::FirstOfKind(const KindFamily& family, bool (*isA)(Component*),
                                          bool includeInactive) const {
    SearchedObjects searched(includeInactive);
    Component* first = nullptr;
    auto take = [&](const KindList& list, bool cast) {
        for (Component* c : list.items) {
            if (!c) continue;
            ++runtime.searchCost.visited;
            // A component that would not come before the best so far is dropped without climbing
            // its hierarchy.
            if (c->lifecycle.destroyRequested || (cast && !isA(c)) || (first && !SearchesBefore(c, first)) ||
                !searched.Counts(c->GetSceneObject()))
                continue;
            first = c;
            // In an ordered list, the first counted is the list's earliest.
            if (list.ordered) return;
        }
    };
    for (const KindList* list : ListsOf(family)) take(*list, false);
    if (!untyped.items.empty()) take(untyped, true);
    if (first) ++runtime.searchCost.found;
    return first;
}

Component* Runtime::FindComponentWhere(bool (*isA)(const Object*), bool includeInactive) const {
    SearchedObjects searched(includeInactive);
    for (auto& [id, object] : objects->byId)
        for (auto& c : object->components)
            if (!c->GetLifecycleDestroyRequested() && isA(c.get())) {
                // The object's first such component, as GetComponent answers it.
                if (searched.Counts(object.get())) return c.get();
                // The object does not count, so its remaining components cannot either.
                break;
            }
    return nullptr;
}

void Runtime::CollectOfKind(const KindFamily& family, bool (*isA)(Component*), bool includeInactive,
                            std::vector<Component*>& out) const {
    searches->CollectOfKind(family, isA, includeInactive, out);
}

Component* Runtime::FirstOfKind(const KindFamily& family, bool (*isA)(Component*),
                                bool includeInactive) const {
    return searches->FirstOfKind(family, isA, includeInactive);
}

// Walks the objects by id, so among several of that name the earliest created wins. The name is
// compared first, which spares most objects the hierarchy checks.
SceneObject* Runtime::FindObject(std::string_view name) const {
    for (auto& [id, o] : objects->byId)
        if (o->GetName() == name && !o->IsTemplate() && o->ActiveInHierarchy()) return o.get();
    return nullptr;
}

SceneObject* Runtime::FindObjectWithTag(std::string_view tag) const {
    for (auto& [id, o] : objects->byId)
        if (o->tag == tag && !o->IsTemplate() && o->ActiveInHierarchy()) return o.get();
    return nullptr;
}

std::vector<SceneObject*> Runtime::FindObjectsWithTag(std::string_view tag) const {
    std::vector<SceneObject*> out;
    for (auto& [id, o] : objects->byId)
        if (o->tag == tag && !o->IsTemplate() && o->ActiveInHierarchy()) out.push_back(o.get());
    return out;
}

// Up to 32 levels, the object included, are answered by the climb alone. Deeper ones use answers
// remembered in `deep`, which hold only while parents and activity stay unchanged, so an instance
// should serve a single search.
bool SearchedObjects::Counts(const SceneObject* object) {
    // Climbing a few levels costs less than remembering: most objects are answered so.
    constexpr int kClimb = 32;
    int climbed = 0;
    bool active = true;
    const SceneObject* at = object;
    for (; at && climbed < kClimb; ++climbed) {
        active = active && at->ActiveSelf();
        if (!at->ParentObject()) {
            const Scene* scene = at->GetScene();
            return !(scene && scene->hidden) && (includeInactive || active);
        }
        at = at->ParentObject();
    }
    // Deep: up to the first ancestor answered (or the root), then the answers down that path.
    path.clear();
    bool answer = true;
    for (at = object; at; at = at->ParentObject()) {
        if (auto it = deep.find(at); it != deep.end()) {
            // This answer already covers everything above the ancestor, so the ancestor itself
            // stays off the path.
            answer = it->second;
            break;
        }
        path.push_back(at);
        if (!at->ParentObject()) {
            const Scene* scene = at->GetScene();
            // Only the scene is judged here; the root is on the path, so its own activity is
            // applied below.
            answer = !(scene && scene->hidden);
            break;
        }
    }
    // From the top of the path down: an object counts when its parent does and it is active itself.
    for (auto it = path.rbegin(); it != path.rend(); ++it) {
        // With an active root, an inactive child and an active grandchild, the answers are true,
        // false, false; with `includeInactive` all three are true.
        answer = answer && (includeInactive || (*it)->ActiveSelf());
        deep[*it] = answer;
    }
    return answer;
}

}  // namespace engine
