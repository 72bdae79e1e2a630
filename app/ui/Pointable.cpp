/*
 * Keeps an object's tap rectangles in world space and passes pointer events on to its listeners.
 * RefreshHitbox shifts the local hitboxes to a position, and the point test and GetWorldCorners
 * read those shifted copies, so an object that moves needs a refresh before it is tested again.
 * PointerManager tests the registered pointables and triggers their events. The pressed flag set
 * along the way switches the test to the grown rectangles.
 */
#include "app/ui/Pointable.h"

#include <algorithm>

#include "app/ui/PointerManager.h"
#include "engine/EventSystem.h"
#include "engine/FieldVisitor.h"
#include "engine/Input.h"
#include "engine/Log.h"
#include "engine/Runtime.h"
#include "engine/RuntimeLocal.h"
#include "engine/SceneObject.h"
#include "engine/Transform.h"

namespace KTN {

namespace {
struct PointableSettings {
    float safetyMargin = 1.0f;
};

bool Contains(const engine::Rect& rect, const glm::vec2& point) {
    return point.x >= rect.xMin() && point.x < rect.xMax() && point.y >= rect.yMin() && point.y < rect.yMax();
}
}  // namespace

// Starts with one unit square centred on the object's position.
Pointable::Pointable() : hitboxes{engine::Rect{-0.5f, -0.5f, 1.0f, 1.0f}} {}

void Pointable::Describe(engine::FieldVisitor& visitor) {
    KTNComponent::Describe(visitor);
    visitor.Field("overridePriority", overridePriority);
    visitor.Field("priority", priority);
    visitor.Field("hitboxes", hitboxes);
}

float& Pointable::safetyMargin() {
    return engine::RuntimeLocal<PointableSettings>::Get().safetyMargin;
}

void Pointable::SanityCheck() {
    KTNComponent::SanityCheck();
    // Invalid boxes are only reported; they stay in the list.
    for (size_t i = hitboxes.size(); i-- > 0;)
        if (hitboxes[i].width <= 0 || hitboxes[i].height <= 0)
            engine::Debug::LogError("Hitbox[" + std::to_string(i) + "] of '" + GetSceneObject()->GetName() +
                                    "' is invalid.");
}

void Pointable::OnEnabled() {
    // The world hitboxes are filled before registration, because the manager may test any listed
    // pointable on its next frame.
    RefreshHitbox(GetTransform()->GetPosition());
    PointerManager::AddPointableObject(this);
}

void Pointable::OnDisabled() {
    PointerManager::RemovePointableObject(this);
}

void Pointable::RefreshHitbox(const glm::vec3& hitboxPosition) {
    // HitboxesContainPoint trusts this flag when it takes the first box unchecked, so it is
    // updated together with the two world lists.
    hasOnlyOneHitbox = hitboxes.size() == 1;
    const float margin = safetyMargin();
    worldSpaceHitboxes.resize(hitboxes.size());
    worldSpaceHitboxesWithSafetyMargin.resize(hitboxes.size());
    for (size_t i = 0; i < hitboxes.size(); ++i) {
        engine::Rect moved = hitboxes[i];
        moved.x += hitboxPosition.x;
        moved.y += hitboxPosition.y;
        worldSpaceHitboxes[i] = moved;
        // The margin is the total growth, half on each side: with a margin of 1, a box from -0.5
        // to 0.5 becomes one from -1 to 1.
        worldSpaceHitboxesWithSafetyMargin[i] = {moved.x - margin / 2, moved.y - margin / 2,
                                                 moved.width + margin, moved.height + margin};
    }
}

bool Pointable::HitboxesContainPoint(const glm::vec2& point) const {
    // The larger boxes let a pointer slide slightly past the edge during a press and still count
    // as on the object.
    const std::vector<engine::Rect>& boxes =
        _isPressed ? worldSpaceHitboxesWithSafetyMargin : worldSpaceHitboxes;
    if (hasOnlyOneHitbox) return Contains(boxes.front(), point);
    return std::any_of(boxes.rbegin(), boxes.rend(),
                       [&](const engine::Rect& box) { return Contains(box, point); });
}

void Pointable::TriggerOnPressed() {
    _isPressed = true;
    OnPointerPressed.Invoke();
}

void Pointable::TriggerOnReleased() {
    _isPressed = false;
    OnPointerReleased.Invoke();
    if (engine::Runtime::Current().GetInput().touchSupported) OnPointerExit.Invoke();
}

void Pointable::TriggerOnClicked() {
    if (!IsPointerOverUIObject()) OnPointerClicked.Invoke();
}

bool Pointable::IsPointerOverUIObject() {
    const glm::vec2 position = engine::Runtime::Current().GetInput().PointerPosition();
    // Asks the event system afresh at the current pointer position; a single hit of any kind is
    // enough to suppress the click.
    return !engine::EventSystem::current().RaycastAll(position).empty();
}

void Pointable::GetWorldCorners(std::array<glm::vec3, 4>& worldCorners) const {
    // Without a world box there is nothing to start the bounds from, so all four corners become
    // the origin.
    if (worldSpaceHitboxes.empty()) {
        worldCorners.fill(glm::vec3(0.0f));
        return;
    }
    float minX = worldSpaceHitboxes.front().xMin(), maxX = worldSpaceHitboxes.front().xMax();
    float minY = worldSpaceHitboxes.front().yMin(), maxY = worldSpaceHitboxes.front().yMax();
    for (const engine::Rect& box : worldSpaceHitboxes) {
        minX = std::min(minX, box.xMin());
        maxX = std::max(maxX, box.xMax());
        minY = std::min(minY, box.yMin());
        maxY = std::max(maxY, box.yMax());
    }
    worldCorners = {glm::vec3(minX, minY, 0), glm::vec3(minX, maxY, 0), glm::vec3(maxX, maxY, 0),
                    glm::vec3(maxX, minY, 0)};
}

void UIPointable::ActivateUIPointable(const glm::vec2& UIPosition, bool activate) {
    SetEnabled(activate);
    if (!activate) return;
    RefreshHitbox(glm::vec3(UIPosition, 0.0f));
    // AddPointableObject throws on a pointable that is already listed, so it is removed first.
    // Being last in the list, it is met first by the manager's backward walk and wins ties.
    PointerManager::RemovePointableObject(this);
    PointerManager::AddPointableObject(this);
}

// A plain Pointable keeps the boxes from when it was enabled until someone refreshes them; this
// one follows a moving object at the cost of a refresh each frame.
void DynamicPointable::OnFrame() {
    RefreshHitbox(GetTransform()->GetPosition());
}

}  // namespace KTN
