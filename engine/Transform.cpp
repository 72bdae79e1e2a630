#include "engine/Transform.h"

#include <algorithm>
#include <glm/gtc/matrix_transform.hpp>
#include <iterator>
#include <vector>

#include "engine/Runtime.h"
#include "engine/SceneObject.h"

namespace engine {

namespace {

glm::mat4 LocalMatrix(const Transform& t) {
    return glm::translate(glm::mat4(1.0f), t.localPosition) * glm::mat4_cast(t.localRotation) *
           glm::scale(glm::mat4(1.0f), t.localScale);
}

// Combines `local` of every transform from the root down to `t`, root first (the order, and so the
// rounding, of combining each parent's world value with its child's local one), in a loop: a deep
// hierarchy cannot exhaust the stack. Hierarchies up to 64 deep need no allocation.
template <class Value, class Local>
Value FromRootDown(const Transform* t, Local local) {
    const Transform* inline_[64];
    std::vector<const Transform*> deep;
    size_t depth = 0;
    for (const Transform* up = t; up; up = up->GetParent()) {
        if (depth < std::size(inline_)) {
            inline_[depth] = up;
        } else {
            if (deep.empty()) deep.assign(std::begin(inline_), std::end(inline_));
            deep.push_back(up);
        }
        ++depth;
    }
    const Transform* const* chain = deep.empty() ? inline_ : deep.data();
    Value value = local(*chain[depth - 1]);
    for (size_t i = depth - 1; i-- > 0;) value = value * local(*chain[i]);
    return value;
}

}  // namespace

glm::mat4 Transform::LocalToWorld() const {
    return FromRootDown<glm::mat4>(this, LocalMatrix);
}

glm::mat4 Transform::WorldToLocal() const {
    return glm::inverse(LocalToWorld());
}

glm::vec3 Transform::GetPosition() const {
    return parent ? glm::vec3(parent->LocalToWorld() * glm::vec4(localPosition, 1.0f)) : localPosition;
}

void Transform::SetPosition(const glm::vec3& world) {
    localPosition = parent ? glm::vec3(parent->WorldToLocal() * glm::vec4(world, 1.0f)) : world;
}

glm::quat Transform::GetRotation() const {
    return FromRootDown<glm::quat>(this, [](const Transform& t) { return t.localRotation; });
}

void Transform::SetRotation(const glm::quat& world) {
    localRotation = parent ? glm::inverse(parent->GetRotation()) * world : world;
}

glm::vec3 Transform::GetLossyScale() const {
    return FromRootDown<glm::vec3>(this, [](const Transform& t) { return t.localScale; });
}

glm::vec3 Transform::GetEulerAngles() const {
    return glm::degrees(glm::eulerAngles(GetRotation()));
}

void Transform::SetEulerAngles(const glm::vec3& degrees) {
    SetRotation(glm::quat(glm::radians(degrees)));
}

glm::vec3 Transform::TransformPoint(const glm::vec3& local) const {
    return glm::vec3(LocalToWorld() * glm::vec4(local, 1.0f));
}

glm::vec3 Transform::InverseTransformPoint(const glm::vec3& world) const {
    return glm::vec3(WorldToLocal() * glm::vec4(world, 1.0f));
}

glm::vec3 Transform::Right() const {
    return GetRotation() * glm::vec3(1, 0, 0);
}
glm::vec3 Transform::Up() const {
    return GetRotation() * glm::vec3(0, 1, 0);
}
glm::vec3 Transform::Forward() const {
    return GetRotation() * glm::vec3(0, 0, 1);
}

void Transform::SetParent(Transform* newParent, bool worldPositionStays) {
    if (newParent == parent || newParent == this) return;
    if (newParent && newParent->IsChildOf(this)) return;  // would make a cycle
    SceneObject* object = GetSceneObject();
    bool wasActive = object->ActiveInHierarchy();
    // The pose and the former scene cost a walk up the hierarchy: taken only when they are used.
    glm::vec3 worldPos{0.0f}, worldScale{1.0f};
    glm::quat worldRot{1.0f, 0.0f, 0.0f, 0.0f};
    if (worldPositionStays) {
        worldPos = GetPosition();
        worldRot = GetRotation();
        worldScale = GetLossyScale();
    }
    Scene* formerScene = newParent ? nullptr : object->GetScene();
    if (parent)
        parent->children.erase(std::remove(parent->children.begin(), parent->children.end(), this),
                               parent->children.end());
    parent = newParent;
    SceneObject::NoteHierarchyEdit();
    if (parent) {
        parent->children.push_back(this);
    } else {
        object->SetScene(formerScene);
    }
    if (worldPositionStays) {
        SetPosition(worldPos);
        SetRotation(worldRot);
        glm::vec3 parentScale = parent ? parent->GetLossyScale() : glm::vec3(1.0f);
        localScale = worldScale / glm::max(parentScale, glm::vec3(1e-6f));
    }
    if (Runtime* runtime = Runtime::TryCurrent()) runtime->NoteHierarchyChange();
    bool nowActive = object->ActiveInHierarchy();
    if (wasActive != nowActive) object->OnParentActivationChanged(nowActive);
}

int Transform::GetSiblingIndex() const {
    if (!parent) return 0;
    auto it = std::find(parent->children.begin(), parent->children.end(), this);
    return static_cast<int>(it - parent->children.begin());
}

void Transform::SetSiblingIndex(int index) {
    if (!parent) return;
    auto& list = parent->children;
    list.erase(std::remove(list.begin(), list.end(), this), list.end());
    index = std::clamp(index, 0, static_cast<int>(list.size()));
    list.insert(list.begin() + index, this);
}

void Transform::SetAsLastSibling() {
    if (parent) SetSiblingIndex(static_cast<int>(parent->children.size()));
}

Transform* Transform::Find(std::string_view path) const {
    const Transform* at = this;
    while (!path.empty()) {
        size_t slash = path.find('/');
        std::string_view name = path.substr(0, slash);
        const Transform* next = nullptr;
        for (Transform* child : at->children)
            if (child->GetSceneObject()->GetName() == name) {
                next = child;
                break;
            }
        if (!next) return nullptr;
        at = next;
        if (slash == std::string_view::npos) break;
        path = path.substr(slash + 1);
    }
    return at == this ? nullptr : const_cast<Transform*>(at);
}

Transform* Transform::Root() {
    Transform* t = this;
    while (t->parent) t = t->parent;
    return t;
}

bool Transform::IsChildOf(const Transform* other) const {
    for (const Transform* t = this; t; t = t->parent)
        if (t == other) return true;
    return false;
}

}  // namespace engine
