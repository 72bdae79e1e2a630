/*
 * Carries out destruction, either at once or from a list of timed requests worked through at the
 * end of each frame. Both ways meet in DestroyNow, which picks between a single component and a
 * whole object hierarchy. Each of those disables first, stops routines, runs OnDestroyed, marks
 * things dead and only then frees them, so hooks still see live objects.
 */
#include "engine/RuntimeDestruction.h"

#include <algorithm>

#include "engine/RuntimeObjects.h"
#include "engine/RuntimeRoutines.h"
#include "engine/RuntimeSearches.h"
#include "engine/RuntimeShared.h"
#include "engine/Transform.h"

namespace engine {

// The delay counts in scaled time: requested at 2.0 with delay 0.5, it falls due at the end of the
// first frame whose time reaches 2.5. The liveness record is kept beside the pointer so that
// CarryOut can tell an object already gone without touching it.
void Runtime::Destruction::Request(Object* object, float delay) {
    if (!IsAlive(object)) return;
    pending.push_back({object, object->GetLifetime(), runtime.time.time + delay});
}

void Runtime::Destruction::CarryOut() {
    // By index and with the size read anew, because hooks run by DestroyNow may add requests;
    // those already due are handled in this same loop.
    for (size_t i = 0; i < pending.size(); ++i) {
        PendingDestroy& p = pending[i];
        if (!p.life->alive || p.at > runtime.time.time + detail::kTimeEpsilon) continue;
        Object* object = p.object;
        // Cleared before the call: a request added by a hook can move the vector's storage, after
        // which `p` must not be used.
        p.object = nullptr;
        DestroyNow(object);
    }
    std::erase_if(pending, [](const PendingDestroy& p) { return p.object == nullptr || !p.life->alive; });
}

void Runtime::Destruction::DestroyNow(Object* object) {
    if (!IsAlive(object)) return;
    if (auto* so = dynamic_cast<SceneObject*>(object)) {
        DestroyObjectNow(so);
    } else if (auto* c = dynamic_cast<Component*>(object)) {
        // A transform cannot go alone; destroying it takes its whole object.
        if (dynamic_cast<Transform*>(c)) {
            DestroyObjectNow(c->GetSceneObject());
        } else {
            DestroyComponentNow(c);
        }
    } else {
        object->MarkDead();
    }
}

void Runtime::Destruction::DestroyComponentNow(Component* c) {
    if (!IsAlive(c)) return;
    SceneObject* object = c->GetSceneObject();
    c->lifecycle.destroyRequested = true;
    runtime.objects->Deactivate(c);
    runtime.routines->StopAllOf(c);
    if (c->lifecycle.created) detail::CallHook(c, [c] { c->OnDestroyed(); });
    c->MarkDead();
    runtime.searches->Withdraw(c);
    auto& list = object->components;
    // Looked up only after the hooks, which may have changed the list. Erasing frees the
    // component, so `c` is not used afterwards.
    auto it = std::find_if(list.begin(), list.end(), [c](auto& p) { return p.get() == c; });
    if (it != list.end()) list.erase(it);
    ++runtime.searchEdits;
}

void Runtime::Destruction::DestroyObjectNow(SceneObject* object) {
    if (!IsAlive(object)) return;
    runtime.NoteHierarchyChange();
    ++runtime.searchEdits;
    // Lists parents before their children: A with children B and C gives A, C, B.
    std::vector<SceneObject*> all;
    std::vector<SceneObject*> stack{object};
    while (!stack.empty()) {
        SceneObject* o = stack.back();
        stack.pop_back();
        all.push_back(o);
        for (Transform* child : o->GetTransform()->Children()) stack.push_back(child->GetSceneObject());
    }
    for (SceneObject* o : all) o->destroyRequested = true;
    // The whole hierarchy is disabled before the first OnDestroyed runs, and nothing is marked
    // dead until the last has run.
    for (SceneObject* o : all)
        for (auto& c : o->components) {
            c->lifecycle.destroyRequested = true;
            runtime.objects->Deactivate(c.get());
            runtime.routines->StopAllOf(c.get());
        }
    // Components that were never created get no OnDestroyed.
    for (SceneObject* o : all)
        for (size_t i = 0; i < o->components.size(); ++i) {
            Component* c = o->components[i].get();
            if (c->lifecycle.created && c->IsAlive()) detail::CallHook(c, [c] { c->OnDestroyed(); });
        }
    for (SceneObject* o : all) {
        for (auto& c : o->components) {
            runtime.routines->StopAllOf(c.get());  // routines started from OnDestroyed
            c->MarkDead();
            runtime.searches->Withdraw(c.get());
        }
        o->MarkDead();
    }
    // Only the top object needs unlinking from a surviving parent.
    if (Transform* parent = object->GetTransform()->GetParent()) {
        auto& siblings = parent->children;
        siblings.erase(std::remove(siblings.begin(), siblings.end(), object->GetTransform()), siblings.end());
        object->GetTransform()->parent = nullptr;
        SceneObject::NoteHierarchyEdit();
    }
    // Children first, so no transform outlives its parent's bookkeeping.
    for (auto it = all.rbegin(); it != all.rend(); ++it) runtime.objects->byId.erase((*it)->GetInstanceId());
    // Counted a second time so that a search stamp taken by a hook during the destruction is out
    // of date too.
    ++runtime.searchEdits;
}

}  // namespace engine
