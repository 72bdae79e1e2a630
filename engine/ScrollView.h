#pragma once
#include <glm/glm.hpp>

#include "engine/Component.h"
#include "engine/Listeners.h"
#include "engine/PointerEvents.h"
#include "engine/Rect.h"
#include "engine/TypeInfo.h"

namespace engine {

class RectTransform;
class Scrollbar;

// A content rectangle moved inside a viewport by dragging, with inertia after the drag and, when elastic,
// a spring back from beyond the edges. Normalised positions are 0 at the content's left or bottom edge and
// 1 at its right or top edge in view, and run past 0..1 while the content is pulled beyond an edge. It
// moves in its late-frame hook on unscaled time.
class ScrollView : public Component, public IBeginDragHandler, public IDragHandler, public IEndDragHandler {
public:
    ENGINE_TYPE(ScrollView, Component)
    void Describe(FieldVisitor& visitor) override;
    void OnLateFrame() override;
    void OnDisabled() override;

    enum class MovementType { Unrestricted, Elastic, Clamped };

    Ref<RectTransform> content;
    Ref<RectTransform> viewport;  // none: the scroll view's own rectangle
    bool horizontal = true;
    bool vertical = true;
    MovementType movementType = MovementType::Elastic;
    float elasticity = 0.1f;  // seconds the spring back takes, about
    bool inertia = true;
    float decelerationRate = 0.135f;  // the part of the velocity left after a second
    glm::vec2 velocity{0.0f};         // canvas units per second
    Listeners<glm::vec2> onValueChanged;
    // Bars that show, and set, the horizontal and vertical positions.
    Ref<Scrollbar> horizontalScrollbar;
    Ref<Scrollbar> verticalScrollbar;

    bool isDragging() const { return dragging; }

    glm::vec2 normalizedPosition() const;
    float horizontalNormalizedPosition() const { return normalizedPosition().x; }
    float verticalNormalizedPosition() const { return normalizedPosition().y; }
    void SetNormalizedPosition(glm::vec2 value);
    // Moves the content so that the axis (0 horizontal, 1 vertical) reads `value`; clears that axis's
    // velocity and raises onValueChanged when the content moved.
    virtual void SetNormalizedPosition(float value, int axis);

    void OnBeginDrag(PointerEventData& data) override;
    void OnDrag(PointerEventData& data) override;
    void OnEndDrag(PointerEventData& data) override;

private:
    struct Bounds {
        Rect view, content;
    };
    RectTransform* ViewRect() const;
    // The view's and the content's rectangles in the view's space; a content smaller than the view counts
    // as the view's size about its pivot.
    Bounds CurrentBounds() const;
    // How far the content must move to be back inside the view after moving by `delta`.
    glm::vec2 CalculateOffset(glm::vec2 delta) const;
    glm::vec2 ContentPosition() const;
    void SetContentPosition(glm::vec2 position);
    bool ViewPoint(const PointerEventData& data, glm::vec2& point) const;
    void UpdateScrollbars();

    bool dragging = false;
    glm::vec2 pointerStart{0.0f};
    glm::vec2 contentStart{0.0f};
    glm::vec2 previousPosition{0.0f};
    bool hasPrevious = false;
    float shownOnBars[2] = {-1.0f, -1.0f};  // the values last given to the bars
};

// Pages of a horizontal scroll view on the same object: each active child of its content is a page. After
// a drag, and after ChangePage, the content glides to the page nearest its position, `transitionSpeed`
// setting how fast (the part of the way covered per second, about).
class ScrollSnap : public Component, public IBeginDragHandler, public IEndDragHandler {
public:
    ENGINE_TYPE(ScrollSnap, Component)
    void Describe(FieldVisitor& visitor) override;
    void OnLateFrame() override;

    float transitionSpeed = 10.0f;

    int PageCount() const;
    // The page nearest the content's position.
    int CurrentPage() const;
    // Glides to `page` (clamped to the pages).
    void ChangePage(int page);

    void OnBeginDrag(PointerEventData& data) override;
    void OnEndDrag(PointerEventData& data) override;

private:
    ScrollView* View() const;
    int target = -1;  // the page glided to; -1 while none
};

// A critically damped move of `current` towards `target` over about `smoothTime` seconds, keeping its
// speed in `velocity` between calls.
float SmoothDamp(float current, float target, float& velocity, float smoothTime, float deltaTime);

}  // namespace engine
