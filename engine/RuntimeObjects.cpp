#include "engine/RuntimeObjects.h"

#include "engine/RuntimeFrames.h"
#include "engine/RuntimeRoutines.h"
#include "engine/RuntimeSearches.h"
#include "engine/RuntimeShared.h"
#include "engine/SceneManager.h"
#include "engine/Transform.h"

namespace engine {

SceneObject* Runtime::Objects::Create(std::string name, Transform* parent, bool activeSelf,
                                      size_t componentCount, size_t childCount) {
    ++runtime.searchEdits;
    auto owned = std::make_unique<SceneObject>(std::move(name));
    SceneObject* object = owned.get();
    // Instance ids only grow: the new object goes last.
    byId.emplace_hint(byId.end(), object->GetInstanceId(), std::move(owned));
    object->components.reserve(componentCount);
    runtime.searches->Enrol(object->transform);
    object->transform->children.reserve(childCount);
    if (!activeSelf) {
        object->activeSelf = false;
        SceneObject::NoteHierarchyEdit();
        runtime.NoteHierarchyChange();
    }
    if (parent) {
        object->GetTransform()->SetParent(parent, false);
    } else {
        object->SetScene(runtime.scenes->ActiveOrDefault());
    }
    // Owned by the runtime from here on; its start under an inactive parent concerns none of its hooks.
    object->registered = true;
    return object;
}

namespace {
// Whether the object is part of a template, as far as a short climb tells.
bool NearTemplate(const SceneObject* object) {
    // A few levels' climb, as a search's own check: one deeper is taken as no template (and is only
    // visited, never counted), so that a deep hierarchy is not climbed for every component.
    constexpr int kClimb = 32;
    for (int climbed = 0; object && climbed < kClimb; ++climbed) {
        if (!object->ParentObject()) {
            const Scene* scene = object->GetScene();
            return scene && scene->hidden;
        }
        object = object->ParentObject();
    }
    return false;
}
}  // namespace

void Runtime::Objects::Activate(Component* c, bool hierarchyKnown) {
    ++runtime.searchEdits;
    // A template's components never count in a search, so they are left out of the kind lists; should
    // one's object leave the templates, its next activation enrols it.
    if (c->lifecycle.kindSlot < 0 && !c->lifecycle.destroyRequested &&
        (hierarchyKnown || !NearTemplate(c->GetSceneObject())))
        runtime.searches->Enrol(c);
    SceneObject* object = c->GetSceneObject();
    // Activity first: it ends at the first inactive object up the hierarchy, and objects being loaded are all
    // inactive, so a deep file loads in time linear in its objects.
    if (!hierarchyKnown && (!object || !object->ActiveInHierarchy() || object->IsTemplate())) return;
    auto& lc = c->lifecycle;
    if (lc.noFrameHooks) return;
    if (!lc.created) {
        lc.created = true;
        // OnCreated may destroy the component or its object at once: ask the liveness record, not them.
        std::shared_ptr<Lifetime> life = c->GetLifetime();
        const uint64_t before = runtime.hierarchyChanges;
        detail::CallHook(c, [c] { c->OnCreated(); });
        if (!life->alive || (runtime.hierarchyChanges != before && !object->ActiveInHierarchy())) return;
    }
    if (c->enabled && !lc.enabledHooked) {
        lc.enabledHooked = true;
        if (lc.firstFrameDone) {
            runtime.frames->Enlist(c);
        } else if (c->Hooks() != 0 && !lc.firstFramePending) {
            // A type with no per-frame hook needs no first frame either.
            lc.firstFramePending = true;
            runtime.frames->AwaitFirstFrame(c);
        }
        detail::CallHook(c, [c] { c->OnEnabled(); });
    }
}

void Runtime::Objects::Deactivate(Component* c) {
    auto& lc = c->lifecycle;
    if (!lc.enabledHooked) return;
    lc.enabledHooked = false;
    runtime.frames->Delist(c);
    detail::CallHook(c, [c] { c->OnDisabled(); });
}

namespace {
// Visits the object and its descendants that follow its activation (those active themselves), parents
// first, children in order; a loop, so a deep hierarchy cannot exhaust the stack. `stack` is the walk's
// storage, left empty; an object without children needs none.
template <class Visit>
void ForFollowing(SceneObject* root, std::vector<SceneObject*>& stack, Visit&& visit) {
    stack.clear();
    for (SceneObject* object = root;;) {
        visit(object);
        const auto& children = object->GetTransform()->Children();
        for (auto it = children.rbegin(); it != children.rend(); ++it)
            if ((*it)->GetSceneObject()->ActiveSelf()) stack.push_back((*it)->GetSceneObject());
        if (stack.empty()) return;
        object = stack.back();
        stack.pop_back();
    }
}
}  // namespace

void Runtime::Objects::OnHierarchyActivationChanged(SceneObject* object, bool active) {
    // Transforms get no hooks; only a routine started on one needs stopping.
    auto concerned = [active](const Component& c) {
        return !c.lifecycle.noFrameHooks || (!active && !c.routines.empty());
    };
    size_t count = 0;
    std::vector<SceneObject*> stack;
    ForFollowing(object, stack, [&](SceneObject* o) {
        for (auto& c : o->components) count += concerned(*c);
    });
    if (count == 0) return;
    // Held weakly: a hook may destroy components of the hierarchy.
    std::vector<Ref<Component>> components;
    components.reserve(count);
    ForFollowing(object, stack, [&](SceneObject* o) {
        for (auto& c : o->components)
            if (concerned(*c)) components.emplace_back(c.get());
    });
    // Every affected object is active in a hierarchy that is no template, until a hook changes that.
    const uint64_t stamp = runtime.hierarchyChanges;
    for (auto& ref : components) {
        Component* c = ref.Get();
        if (!c) continue;
        if (active) {
            Activate(c, runtime.hierarchyChanges == stamp);
        } else {
            Deactivate(c);
            runtime.routines->StopAllOf(c);
        }
    }
}

}  // namespace engine
