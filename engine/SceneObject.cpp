#include "engine/SceneObject.h"

#include "engine/Runtime.h"
#include "engine/SceneManager.h"
#include "engine/Transform.h"

namespace engine {

SceneObject::SceneObject(std::string objectName) {
    SetName(std::move(objectName));
    auto t = std::make_unique<Transform>();
    detail::SetKind(*t, KindOf<Transform>());
    t->lifecycle.noFrameHooks = true;
    t->sceneObject = this;
    transform = t.get();
    components.push_back(std::move(t));
}

SceneObject::~SceneObject() {
    for (auto& c : components) c->MarkDead();
}

SceneObject* SceneObject::Create(std::string name, Transform* parent) {
    return Runtime::Current().CreateObject(std::move(name), parent);
}

Scene* SceneObject::GetScene() const {
    const SceneObject* o = this;
    while (Transform* p = o->transform->GetParent()) o = p->GetSceneObject();
    return o->scene;
}

bool SceneObject::IsTemplate() const {
    Scene* s = GetScene();
    return s && s->hidden;
}

bool SceneObject::ActiveInHierarchy() const {
    // Asked many times a frame for each component (its passes, animators, the game's checks), while the
    // hierarchy seldom changes: the walk up runs once per change.
    if (activeAnsweredAt == hierarchyEdits) return activeInHierarchy;
    // Up to the first ancestor answered since the last change (or the root), then the answers down that
    // path, so that after a change the objects of one hierarchy are answered with one step each.
    constexpr size_t kRemembered = 32;
    const SceneObject* path[kRemembered];
    size_t depth = 0;
    bool active = true;
    const SceneObject* o = this;
    for (; o && depth < kRemembered; o = o->ParentObject()) {
        if (o->activeAnsweredAt == hierarchyEdits) {
            active = o->activeInHierarchy;
            break;
        }
        path[depth++] = o;
    }
    // Deeper than remembered: the rest of the way without remembering.
    if (o && depth == kRemembered)
        for (; o && active; o = o->ParentObject()) active = o->activeSelf;
    for (size_t i = depth; i-- > 0;) {
        active = active && path[i]->activeSelf;
        path[i]->activeInHierarchy = active;
        path[i]->activeAnsweredAt = hierarchyEdits;
    }
    return active;
}

SceneObject* SceneObject::ParentObject() const {
    Transform* p = transform->GetParent();
    return p ? p->GetSceneObject() : nullptr;
}

void SceneObject::PushChildren(std::vector<const SceneObject*>& pending, bool includeInactive) const {
    const auto& children = transform->Children();
    for (auto it = children.rbegin(); it != children.rend(); ++it) {
        const SceneObject* child = (*it)->GetSceneObject();
        if (includeInactive || child->activeSelf) pending.push_back(child);
    }
}

std::vector<SceneObject*> SceneObject::ChildObjects() const {
    std::vector<SceneObject*> out;
    out.reserve(transform->Children().size());
    for (Transform* t : transform->Children()) out.push_back(t->GetSceneObject());
    return out;
}

void SceneObject::SetActive(bool value) {
    if (activeSelf == value) return;
    bool was = ActiveInHierarchy();
    activeSelf = value;
    NoteHierarchyEdit();
    Runtime* runtime = Runtime::TryCurrent();
    if (runtime) runtime->NoteHierarchyChange();
    bool now = ActiveInHierarchy();
    if (was != now && registered && runtime && !IsTemplate())
        runtime->OnHierarchyActivationChanged(this, now);
}

void SceneObject::OnParentActivationChanged(bool nowActive) {
    if (registered && !IsTemplate())
        if (Runtime* runtime = Runtime::TryCurrent()) runtime->OnHierarchyActivationChanged(this, nowActive);
}

Component* SceneObject::Attach(std::unique_ptr<Component> component) {
    Component* raw = component.get();
    raw->sceneObject = this;
    components.push_back(std::move(component));
    if (registered)
        if (Runtime* runtime = Runtime::TryCurrent()) runtime->ActivateComponent(raw);
    return raw;
}

void SceneObject::KeepAcrossLoads() {
    if (Runtime* runtime = Runtime::TryCurrent()) runtime->KeepAcrossLoads(this);
}

}  // namespace engine
