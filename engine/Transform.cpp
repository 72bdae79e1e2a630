/*
 * Computes world matrices, rotations and scales from local values and parents, and edits the
 * hierarchy. Local fields can be written directly, so no setter marks a cache stale; World()
 * instead checks the chain from the root down and recomputes each transform whose local values,
 * parent or parent's stamp differ from those its cache was made from. SetParent keeps the parent
 * pointer and the parent's child list in step, then reports the change to the runtime and, if its
 * active state changed, to the object.
 */
#include "engine/Transform.h"

#include <algorithm>
#include <atomic>
#include <glm/gtc/matrix_transform.hpp>
#include <iterator>
#include <vector>

#include "engine/Bytes.h"
#include "engine/Runtime.h"
#include "engine/SceneObject.h"

namespace engine {

namespace {

glm::mat4 LocalMatrix(const Transform& t) {
    return glm::translate(glm::mat4(1.0f), t.localPosition) * glm::mat4_cast(t.localRotation) *
           glm::scale(glm::mat4(1.0f), t.localScale);
}

// Stamps of world values, unique across every transform of the process, so that a child can tell
// whether its parent's values are still those it was made from (whatever became of the parent).
std::atomic<uint64_t> nextStamp{1};

}  // namespace

// The parent's own cache must be current before this is asked, since only its stamp is read;
// World() ensures that by starting at the root. Stamp 0 is never handed out, as nextStamp starts
// at 1.
bool Transform::CacheCurrent() const {
    if (cache.stamp == 0 || cache.parent != parent || !SameBits(cache.position, localPosition) ||
        !SameBits(cache.rotation, localRotation) || !SameBits(cache.scale, localScale))
        return false;
    return parent == nullptr || cache.parentStamp == parent->cache.stamp;
}

// Each world value combines the parent's world value with this transform's local one, in the order (and so
// with the rounding) of combining them from the root down.
void Transform::Recompute() const {
    cache.position = localPosition;
    cache.rotation = localRotation;
    cache.scale = localScale;
    cache.parent = parent;
    const glm::mat4 local = LocalMatrix(*this);
    if (parent) {
        cache.parentStamp = parent->cache.stamp;
        cache.world = parent->cache.world * local;
        cache.worldRotation = parent->cache.worldRotation * localRotation;
        // Multiplied per axis with rotation left out, so under a rotated parent with uneven scale
        // it only approximates the scale in the matrix.
        cache.worldScale = parent->cache.worldScale * localScale;
    } else {
        cache.parentStamp = 0;
        cache.world = local;
        cache.worldRotation = localRotation;
        cache.worldScale = localScale;
    }
    // A new stamp no longer matches the parentStamp held by the children, so the change passes
    // down when World() reaches them. Relaxed order is enough: the numbers need only be unique.
    cache.stamp = nextStamp.fetch_add(1, std::memory_order_relaxed);
}

// Checks the transforms from the root down, in a loop: a deep hierarchy cannot exhaust the stack.
// Hierarchies up to 64 deep need no allocation.
const Transform::WorldCache& Transform::World() const {
    const Transform* inline_[64];
    std::vector<const Transform*> deep;
    size_t depth = 0;
    for (const Transform* up = this; up; up = up->parent) {
        if (depth < std::size(inline_)) {
            inline_[depth] = up;
        } else {
            // The 65th transform moves the chain to the vector, with the first 64 copied so that
            // one array holds all of it.
            if (deep.empty()) deep.assign(std::begin(inline_), std::end(inline_));
            deep.push_back(up);
        }
        ++depth;
    }
    const Transform* const* chain = deep.empty() ? inline_ : deep.data();
    for (size_t i = depth; i-- > 0;)
        if (!chain[i]->CacheCurrent()) chain[i]->Recompute();
    return cache;
}

glm::mat4 Transform::LocalToWorld() const {
    return World().world;
}

glm::mat4 Transform::WorldToLocal() const {
    const WorldCache& world = World();
    // The inverse is worked out only when asked for and kept until a recompute gives a new stamp;
    // `world` refers to this same cache.
    if (world.inverseStamp != world.stamp) {
        cache.inverse = glm::inverse(world.world);
        cache.inverseStamp = world.stamp;
    }
    return cache.inverse;
}

glm::vec3 Transform::GetPosition() const {
    // Needs only the parent's matrix, so this transform's own cache is not refreshed.
    return parent ? glm::vec3(parent->LocalToWorld() * glm::vec4(localPosition, 1.0f)) : localPosition;
}

void Transform::SetPosition(const glm::vec3& world) {
    localPosition = parent ? glm::vec3(parent->WorldToLocal() * glm::vec4(world, 1.0f)) : world;
}

glm::quat Transform::GetRotation() const {
    return World().worldRotation;
}

void Transform::SetRotation(const glm::quat& world) {
    // World rotation is parent * local, so the parent's inverse goes on the left; quaternion
    // products do not commute.
    localRotation = parent ? glm::inverse(parent->GetRotation()) * world : world;
}

glm::vec3 Transform::GetLossyScale() const {
    return World().worldScale;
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
    // Read while the old links still stand: a transform that becomes a root is given this scene
    // below.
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
        // With the new parent linked, the setters turn the saved world pose into local values
        // under it. Without worldPositionStays the local values are kept, and the object may jump
        // in the world.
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
    // Taken out first, so the index counts places among the other siblings: in A, B, C, moving A
    // to 1 gives B, A, C.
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
        // Only direct children are compared at each step, and the first match is final: with two
        // children named A, a B under the second is not found by "A/B".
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

// True for the transform itself as well as for any ancestor; a null `other` gives false.
bool Transform::IsChildOf(const Transform* other) const {
    for (const Transform* t = this; t; t = t->parent)
        if (t == other) return true;
    return false;
}

}  // namespace engine
