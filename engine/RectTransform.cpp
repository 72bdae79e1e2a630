/*
 * Works out interface rectangles from anchors, pivot and size, and turns screen points into points
 * on them. rect() climbs to the outermost element, then comes back down, renewing each cached
 * rectangle whose fields or parent stamp differ. The position is not part of that cache: it stays
 * in the Transform, and the anchored position is converted to and from it through the anchors'
 * reference point. Screen tests carry a ray into the element's local space, where the rectangle
 * lies in the plane z = 0.
 */
#include "engine/RectTransform.h"

#include <atomic>
#include <iterator>
#include <vector>

#include "engine/Bytes.h"
#include "engine/Camera.h"
#include "engine/FieldVisitor.h"
#include "engine/Ray.h"
#include "engine/SceneObject.h"
#include "engine/Transform.h"

namespace engine {

namespace {
// One counter serves all elements, so a child moved to another parent cannot find the old parent's
// stamp there. It starts at 1 because 0 means no rectangle yet.
std::atomic<uint64_t> nextRectStamp{1};
// Elements made so far, from 1: a lookup that found no parent element, or another one, is redone once an
// element is made.
std::atomic<uint64_t> elementsMade{1};

// The pivot's local position is x and y of the Transform's.
void PlaceAt(Transform* transform, glm::vec2 local) {
    transform->localPosition.x = local.x;
    transform->localPosition.y = local.y;
}

// The parent element's rectangle; empty when the parent object is no interface element.
Rect ParentRect(const RectTransform* parent) {
    return parent ? parent->rect() : Rect{};
}
}  // namespace

void RectTransform::Describe(FieldVisitor& v) {
    Component::Describe(v);
    v.Field("anchorMin", anchorMin);
    v.Field("anchorMax", anchorMax);
    v.Field("pivot", pivot);
    v.Field("sizeDelta", sizeDelta);
}

RectTransform::RectTransform() {
    elementsMade.fetch_add(1, std::memory_order_relaxed);
}

Transform* RectTransform::OwnTransform() const {
    // A null is not kept, so the search runs again at the next call.
    if (!ownTransform) ownTransform = GetTransform();
    return ownTransform;
}

const RectTransform* RectTransform::ParentElement() const {
    const Transform* transform = OwnTransform();
    const Transform* parent = transform ? transform->GetParent() : nullptr;
    const uint64_t made = elementsMade.load(std::memory_order_relaxed);
    // A lookup that found no element is kept too, which spares an outermost element a new search
    // at each read. An element that has since been destroyed, or is about to be, falls through to
    // the search below.
    if (lookup.made == made && lookup.parent == parent) {
        const RectTransform* found = lookup.element.Raw();
        if (!found) return nullptr;
        if (lookup.element.Get() && !found->GetLifecycleDestroyRequested()) return found;
    }
    const SceneObject* parentObject = parent ? parent->GetSceneObject() : nullptr;
    RectTransform* element = parentObject ? parentObject->GetComponent<RectTransform>() : nullptr;
    lookup.made = made;
    lookup.parent = parent;
    lookup.element = element;
    return element;
}

bool RectTransform::RectCurrent(const RectTransform* parent) const {
    if (cache.stamp == 0 || !SameBits(cache.anchorMin, anchorMin) || !SameBits(cache.anchorMax, anchorMax) ||
        !SameBits(cache.pivot, pivot) || !SameBits(cache.sizeDelta, sizeDelta))
        return false;
    // Reads the parent's stamp as it stands, so the parent must be brought up to date first, as
    // the order in rect() ensures. No parent counts as 0, a stamp no finished rectangle has, so
    // gaining or losing a parent also shows.
    return cache.parentStamp == (parent ? parent->cache.stamp : 0);
}

void RectTransform::RecomputeRect(const RectTransform* parent) const {
    cache.anchorMin = anchorMin;
    cache.anchorMax = anchorMax;
    cache.pivot = pivot;
    cache.sizeDelta = sizeDelta;
    cache.parentStamp = parent ? parent->cache.stamp : 0;
    cache.rect = RectWithin(parent ? parent->cache.rect : Rect{});
    // The stamp is new even if the rectangle comes out equal, so child elements work theirs out
    // again at their next read.
    cache.stamp = nextRectStamp.fetch_add(1, std::memory_order_relaxed);
}

Rect RectTransform::rect() const {
    // Each rectangle depends on its parent's: checked from the outermost element down, in a loop, so a
    // deep hierarchy cannot exhaust the stack.
    // Interfaces nest a few levels: up to 32 need no allocation.
    const RectTransform* near[32];
    std::vector<const RectTransform*> far;
    size_t depth = 0;
    for (const RectTransform* at = this; at; at = at->ParentElement(), ++depth) {
        if (depth < std::size(near))
            near[depth] = at;
        else
            far.push_back(at);
    }
    const RectTransform* parent = nullptr;
    // Runs from the outermost element down to this one at index 0. With a depth of 34, indices 33
    // and 32 come from far[1] and far[0], the rest from near.
    for (size_t i = depth; i-- > 0;) {
        const RectTransform* at = i < std::size(near) ? near[i] : far[i - std::size(near)];
        if (!at->RectCurrent(parent)) at->RecomputeRect(parent);
        parent = at;
    }
    return cache.rect;
}

uint64_t RectTransform::rectStamp() const {
    // Called to renew the cache, without which the stamp could belong to an outdated rectangle.
    rect();
    return cache.stamp;
}

Rect RectTransform::RectWithin(const Rect& parent) const {
    // With a parent 200 wide, anchors at 0 and 1, sizeDelta.x -20 and pivot 0.5, the width is 180
    // and x is -90.
    const glm::vec2 size = sizeDelta + parent.size() * (anchorMax - anchorMin);
    return {-pivot.x * size.x, -pivot.y * size.y, size.x, size.y};
}

glm::vec2 RectTransform::AnchorReference() const {
    return AnchorReferenceWithin(ParentRect(ParentElement()));
}

glm::vec2 RectTransform::AnchorReferenceWithin(const Rect& parent) const {
    // For a parent from x = -100 with width 200, anchors 0.25 and 0.75 and pivot 1 give the
    // fraction 0.75, so the reference is at 50.
    return parent.position() + parent.size() * (anchorMin + (anchorMax - anchorMin) * pivot);
}

glm::vec2 RectTransform::anchoredPosition() const {
    const Transform* transform = OwnTransform();
    const glm::vec2 local = transform ? glm::vec2(transform->localPosition) : glm::vec2(0.0f);
    return local - AnchorReference();
}

void RectTransform::SetAnchoredPosition(const glm::vec2& position) {
    Transform* transform = OwnTransform();
    if (!transform) return;
    PlaceAt(transform, AnchorReference() + position);
}

void RectTransform::SetAnchoredPosition(const glm::vec2& position, ParentRectMemo& memo) {
    Transform* transform = OwnTransform();
    if (!transform) return;
    // The same parent transform means the same parent element while nothing else runs.
    const Transform* parent = transform->GetParent();
    // A null parent is a valid key for the memo, so `known` is needed to tell it from a memo not
    // filled yet.
    if (!memo.known || memo.parent != parent) {
        memo.rect = ParentRect(ParentElement());
        memo.parent = parent;
        memo.known = true;
    }
    PlaceAt(transform, AnchorReferenceWithin(memo.rect) + position);
}

void RectTransform::GetWorldCorners(glm::vec3 corners[4]) const {
    const Rect r = rect();
    const glm::vec3 local[4] = {{r.xMin(), r.yMin(), 0.0f},
                                {r.xMin(), r.yMax(), 0.0f},
                                {r.xMax(), r.yMax(), 0.0f},
                                {r.xMax(), r.yMin(), 0.0f}};
    const Transform* transform = GetTransform();
    for (int i = 0; i < 4; ++i) corners[i] = transform ? transform->TransformPoint(local[i]) : local[i];
}

glm::vec2 RectTransform::offsetMin() const {
    // The parent's size cancels out: the corner lies pivot * (sizeDelta + span) below the pivot,
    // and the lower anchor pivot * span below the reference point.
    return anchoredPosition() - sizeDelta * pivot;
}

glm::vec2 RectTransform::offsetMax() const {
    return anchoredPosition() + sizeDelta * (glm::vec2(1.0f) - pivot);
}

void RectTransform::SetOffsetMin(const glm::vec2& value) {
    // The change is taken before sizeDelta is touched, since offsetMin reads it. With sizeDelta.x
    // 100, pivot 0.5 and position 0, the offsets are -50 and 50; setting the lower to -30 gives a
    // change of 20, size 80 and position 10, so the upper stays 50.
    const glm::vec2 change = value - offsetMin();
    sizeDelta -= change;
    SetAnchoredPosition(anchoredPosition() + change * (glm::vec2(1.0f) - pivot));
}

void RectTransform::SetOffsetMax(const glm::vec2& value) {
    const glm::vec2 change = value - offsetMax();
    sizeDelta += change;
    // The pivot moves by its own fraction of the growth: at pivot 0 the position stays and only
    // the size changes.
    SetAnchoredPosition(anchoredPosition() + change * pivot);
}

void RectTransform::SetSizeWithCurrentAnchors(Axis axis, float size) {
    const int i = axis == Axis::Horizontal ? 0 : 1;
    // Solves RectWithin's size for sizeDelta: a length of 150 under a parent 200 long with an
    // anchor span of 0.5 needs 50.
    sizeDelta[i] = size - ParentRect(ParentElement()).size()[i] * (anchorMax[i] - anchorMin[i]);
}

bool RectTransform::ScreenPointToLocalPoint(glm::vec2 screen, const Camera* camera, glm::vec2& local) const {
    const Ray world = ScreenPointToRay(screen, camera);
    const Transform* transform = GetTransform();
    if (!transform) return false;
    const glm::mat4 toLocal = transform->WorldToLocal();
    // The w of 1 lets translation move the origin; the w of 0 keeps it out of the direction.
    const Ray ray{glm::vec3(toLocal * glm::vec4(world.origin, 1.0f)),
                  glm::vec3(toLocal * glm::vec4(world.direction, 0.0f))};
    return MeetPlaneZ0(ray, local);
}

bool RectTransform::ScreenPointToWorldPoint(glm::vec2 screen, const Camera* camera, glm::vec3& world) const {
    glm::vec2 local;
    if (!ScreenPointToLocalPoint(screen, camera, local)) return false;
    // The Transform needs no check here, as the call above fails without one.
    world = GetTransform()->TransformPoint(glm::vec3(local, 0.0f));
    return true;
}

bool RectTransform::ContainsScreenPoint(glm::vec2 screen, const Camera* camera) const {
    glm::vec2 local;
    if (!ScreenPointToLocalPoint(screen, camera, local)) return false;
    const Rect r = rect();
    // The edges count as inside, so a point on a border shared by two elements is in both.
    return local.x >= r.xMin() && local.x <= r.xMax() && local.y >= r.yMin() && local.y <= r.yMax();
}

Ray ScreenPointToRay(glm::vec2 screen, const Camera* camera) {
    // A plane at z = 0 is met at t = 1; one below z = -1 counts as behind the origin.
    if (!camera) return {{screen.x, screen.y, -1.0f}, {0.0f, 0.0f, 1.0f}};
    const glm::vec3 near = camera->ScreenToWorldPoint({screen.x, screen.y, 0.0f});
    const glm::vec3 far = camera->ScreenToWorldPoint({screen.x, screen.y, 1.0f});
    return {near, far - near};
}

bool MeetPlaneZ0(const Ray& ray, glm::vec2& point) {
    // Measured against the direction's length, so scaling the ray does not change the answer; a
    // zero direction fails as well. On failure `point` is left unwritten.
    if (std::abs(ray.direction.z) <= 1e-6f * glm::length(ray.direction)) return false;
    const float t = -ray.origin.z / ray.direction.z;
    if (t < 0.0f) return false;
    point = glm::vec2(ray.origin + ray.direction * t);
    return true;
}

}  // namespace engine
