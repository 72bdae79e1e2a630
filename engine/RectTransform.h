#pragma once
#include <cstdint>
#include <glm/glm.hpp>

#include "engine/Component.h"
#include "engine/Rect.h"
#include "engine/TypeInfo.h"

namespace engine {

class Camera;
class Transform;

// A parent element's rectangle read once for elements placed one after another under the same parent; it
// holds while nothing but such placements runs (the caller forgets it when anything else may have run).
struct ParentRectMemo {
    const Transform* parent = nullptr;
    Rect rect{};
    bool known = false;
    void Forget() { known = false; }
};

// The rectangle of an interface element, beside the object's Transform. Its anchors are fractions of the
// parent element's rectangle (the parent object's RectTransform; none for the outermost element, whose
// parent rectangle is empty). The element's pivot sits at the object's Transform position: the anchored
// position is read from and written to the Transform's local x and y, so moving or reparenting the object
// moves the element.
class alignas(64) RectTransform final : public Component {
public:
    ENGINE_TYPE(RectTransform, Component)
    RectTransform();
    void Describe(FieldVisitor& visitor) override;

    glm::vec2 anchorMin{0.5f, 0.5f};
    glm::vec2 anchorMax{0.5f, 0.5f};
    glm::vec2 pivot{0.5f, 0.5f};      // fraction of the rectangle at the object's position
    glm::vec2 sizeDelta{0.0f, 0.0f};  // the size beyond the anchors' span of the parent rectangle

    // The rectangle in the object's local space: size = sizeDelta + the parent rectangle's size times
    // (anchorMax - anchorMin), placed so that the pivot is at the origin.
    Rect rect() const;
    // The pivot's position relative to the anchors' reference point (the point at the pivot's fraction
    // between the two anchors), in the parent's space.
    glm::vec2 anchoredPosition() const;
    void SetAnchoredPosition(const glm::vec2& position);
    // The same, with the parent rectangle taken from `memo` when it holds this element's parent's.
    void SetAnchoredPosition(const glm::vec2& position, ParentRectMemo& memo);
    // The rectangle's corners in world space through the object's Transform: bottom left, top left,
    // top right, bottom right.
    void GetWorldCorners(glm::vec3 corners[4]) const;

    // The lower left corner's offset from the lower left anchor, and the upper right corner's from the
    // upper right anchor, in the parent's space. Setting one keeps the other corner where it is.
    glm::vec2 offsetMin() const;
    glm::vec2 offsetMax() const;
    void SetOffsetMin(const glm::vec2& value);
    void SetOffsetMax(const glm::vec2& value);
    enum class Axis { Horizontal, Vertical };
    // Makes the rectangle `size` long along `axis` with the anchors as they are, about the pivot.
    void SetSizeWithCurrentAnchors(Axis axis, float size);
    // A number that tells the rectangle rect() answers apart from every earlier one: it changes whenever the
    // rectangle is worked out again (this element's fields or its parent's rectangle changed), so a caller
    // that kept it knows whether the rectangle may differ.
    uint64_t rectStamp() const;
    // The rectangle for a parent rectangle `parent` (rect() uses the parent element's).
    Rect RectWithin(const Rect& parent) const;

    // Where the screen point, seen through `camera` (none for an overlay canvas), meets the rectangle's
    // plane: in the object's local space, or in world space. False when the view runs parallel to the
    // plane or the plane is behind the camera; the point need not lie inside the rectangle.
    bool ScreenPointToLocalPoint(glm::vec2 screen, const Camera* camera, glm::vec2& local) const;
    bool ScreenPointToWorldPoint(glm::vec2 screen, const Camera* camera, glm::vec3& world) const;
    // The screen point, seen through `camera`, falls inside the rectangle.
    bool ContainsScreenPoint(glm::vec2 screen, const Camera* camera) const;

private:
    // The anchors' reference point in the parent's space.
    glm::vec2 AnchorReference() const;
    glm::vec2 AnchorReferenceWithin(const Rect& parent) const;
    // The parent object's element. The answer is kept while the parent transform is the same, no element
    // has been made since (one may have been added to the parent) and the element found is not destroyed.
    const RectTransform* ParentElement() const;
    // The rectangle is cached like the world values of a Transform: kept while this element's fields and
    // its parent element's cached rectangle (by stamp) are those it was made from, so an element whose
    // parent is resized, or that is reparented, works its rectangle out again at the next read.
    bool RectCurrent(const RectTransform* parent) const;
    void RecomputeRect(const RectTransform* parent) const;

    struct ParentLookup {
        uint64_t made = 0;  // the count of elements made when looked up (0: not looked up yet)
        const Transform* parent = nullptr;
        Ref<RectTransform> element;
    };
    struct RectCache {
        glm::vec2 anchorMin{0.0f}, anchorMax{0.0f}, pivot{0.0f}, sizeDelta{0.0f};
        uint64_t parentStamp = 0;
        uint64_t stamp = 0;  // 0: none made yet
        Rect rect{};
    };
    // The object's Transform, kept once found: it lives as long as this component.
    Transform* OwnTransform() const;
    mutable Transform* ownTransform = nullptr;
    mutable ParentLookup lookup;
    mutable RectCache cache;
};

}  // namespace engine
