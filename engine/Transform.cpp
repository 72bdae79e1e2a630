#include "engine/Transform.h"

#include <algorithm>
#include <glm/gtc/matrix_transform.hpp>

#include "engine/Runtime.h"
#include "engine/SceneObject.h"

namespace engine {

glm::mat4 Transform::LocalToWorld() const {
    glm::mat4 local = glm::translate(glm::mat4(1.0f), localPosition) * glm::mat4_cast(localRotation) *
                      glm::scale(glm::mat4(1.0f), localScale);
    return parent ? parent->LocalToWorld() * local : local;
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
    return parent ? parent->GetRotation() * localRotation : localRotation;
}

void Transform::SetRotation(const glm::quat& world) {
    localRotation = parent ? glm::inverse(parent->GetRotation()) * world : world;
}

glm::vec3 Transform::GetLossyScale() const {
    return parent ? parent->GetLossyScale() * localScale : localScale;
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
