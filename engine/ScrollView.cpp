/*
 * Scrolls a content rectangle inside a view and snaps it to pages. Drag events move the content at
 * once, measured from where the drag began; the late-frame hook then springs it back or glides it
 * on, measures the drag's speed, raises onValueChanged and syncs the bars. Both paths rest on
 * CurrentBounds, which puts view and content into one space, and CalculateOffset, which tells how
 * far the content lies outside. ScrollSnap keeps only a target page and steers the view through
 * SetNormalizedPosition, waiting while a drag is on.
 */
#include "engine/ScrollView.h"

#include <algorithm>
#include <cmath>

#include "engine/FieldVisitor.h"
#include "engine/RectTransform.h"
#include "engine/SceneObject.h"
#include "engine/Time.h"
#include "engine/Toggle.h"
#include "engine/Transform.h"

namespace engine {

namespace {
// How far a pull of `overStretching` beyond an edge shows, for a view of `viewSize`: less and less.
float RubberDelta(float overStretching, float viewSize) {
    if (viewSize <= 0.0f) return 0.0f;
    const float sign = overStretching < 0.0f ? -1.0f : 1.0f;
    // The result nears viewSize but never reaches it: in a view of 500, a pull of 100 shows about
    // 49.5 and a pull of 1000 about 262.
    return (1.0f - 1.0f / (std::abs(overStretching) * 0.55f / viewSize + 1.0f)) * viewSize * sign;
}
}  // namespace

float SmoothDamp(float current, float target, float& velocity, float smoothTime, float deltaTime) {
    smoothTime = std::max(0.0001f, smoothTime);
    const float omega = 2.0f / smoothTime;
    const float x = omega * deltaTime;
    const float decay = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);
    const float change = current - target;
    const float temp = (velocity + omega * change) * deltaTime;
    velocity = (velocity - omega * temp) * decay;
    float result = target + (change + temp) * decay;
    // Never past the target.
    if ((target - current > 0.0f) == (result > target)) {
        // Landing exactly on the target also leaves the speed at zero, so the next call starts
        // from rest.
        result = target;
        velocity = deltaTime > 0.0f ? (result - target) / deltaTime : 0.0f;
    }
    return result;
}

void ScrollView::Describe(FieldVisitor& v) {
    Component::Describe(v);
    v.Field("content", content);
    v.Field("viewport", viewport);
    v.Field("horizontal", horizontal);
    v.Field("vertical", vertical);
    v.Field("movementType", movementType);
    v.Field("elasticity", elasticity);
    v.Field("inertia", inertia);
    v.Field("decelerationRate", decelerationRate);
    v.Field("horizontalScrollbar", horizontalScrollbar);
    v.Field("verticalScrollbar", verticalScrollbar);
}

void ScrollView::UpdateScrollbars() {
    Scrollbar* bars[2] = {horizontalScrollbar.Get(), verticalScrollbar.Get()};
    if (!bars[0] && !bars[1]) return;
    // Moves made on a bar are read first, because the loop further down overwrites the bar's
    // value. A negative shownOnBars means nothing was shown yet, so a bar's initial value does not
    // move the content.
    for (int axis = 0; axis < 2; ++axis)
        if (bars[axis] && shownOnBars[axis] >= 0.0f && bars[axis]->value() != shownOnBars[axis])
            SetNormalizedPosition(bars[axis]->value(), axis);  // moved on the bar
    const Bounds b = CurrentBounds();
    const glm::vec2 position = normalizedPosition();
    for (int axis = 0; axis < 2; ++axis) {
        if (!bars[axis]) continue;
        const float content = b.content.size()[axis];
        bars[axis]->SetSize(content > 0.0f ? b.view.size()[axis] / content : 1.0f);
        bars[axis]->SetValueWithoutNotify(position[axis]);
        // Read back from the bar rather than copied from position, so a value the bar stores
        // differently is not taken for a user's move next frame.
        shownOnBars[axis] = bars[axis]->value();
    }
}

RectTransform* ScrollView::ViewRect() const {
    return viewport ? viewport.Get() : GetComponent<RectTransform>();
}

ScrollView::Bounds ScrollView::CurrentBounds() const {
    Bounds bounds;
    const RectTransform* view = ViewRect();
    if (!view || !content) return bounds;
    bounds.view = view->rect();
    glm::vec3 corners[4];
    content->GetWorldCorners(corners);
    const Transform* viewTransform = view->GetTransform();
    glm::vec2 low(INFINITY), high(-INFINITY);
    // The box around all four corners, so scaled or rotated content is still measured along the
    // view's axes.
    for (const glm::vec3& corner : corners) {
        const glm::vec2 p(viewTransform->InverseTransformPoint(corner));
        low = glm::min(low, p);
        high = glm::max(high, p);
    }
    glm::vec2 position = low, size = high - low;
    for (int axis = 0; axis < 2; ++axis) {
        const float excess = bounds.view.size()[axis] - size[axis];
        if (excess > 0.0f) {
            // Content of 100 in a view of 400 has an excess of 300; with pivot 0.5 its low edge
            // moves down by 150 and its size becomes 400. Content is thus never smaller than the
            // view, which the edge tests in CalculateOffset rely on.
            position[axis] -= excess * content->pivot[axis];
            size[axis] = bounds.view.size()[axis];
        }
    }
    bounds.content = {position.x, position.y, size.x, size.y};
    return bounds;
}

glm::vec2 ScrollView::CalculateOffset(glm::vec2 delta) const {
    glm::vec2 offset(0.0f);
    if (movementType == MovementType::Unrestricted || !content) return offset;
    const Bounds b = CurrentBounds();
    const bool axes[2] = {horizontal, vertical};
    for (int axis = 0; axis < 2; ++axis) {
        if (!axes[axis]) continue;
        const float low = b.content.position()[axis] + delta[axis];
        const float high = low + b.content.size()[axis];
        // With the view at 0..400 and content at -100..900, a delta of 150 puts the low edge at
        // 50, giving minOffset -50; a delta of -600 puts the high edge at 300, giving maxOffset
        // 100. As content is at least view-sized, a gap opens on one side only.
        const float minOffset = b.view.position()[axis] - low;
        const float maxOffset = b.view.position()[axis] + b.view.size()[axis] - high;
        if (minOffset < -0.001f)
            offset[axis] = minOffset;
        else if (maxOffset > 0.001f)
            offset[axis] = maxOffset;
    }
    return offset;
}

glm::vec2 ScrollView::ContentPosition() const {
    return content ? content->anchoredPosition() : glm::vec2(0.0f);
}

void ScrollView::SetContentPosition(glm::vec2 position) {
    if (!content) return;
    // An axis that may not scroll keeps its present position.
    glm::vec2 now = content->anchoredPosition();
    if (horizontal) now.x = position.x;
    if (vertical) now.y = position.y;
    content->SetAnchoredPosition(now);
}

glm::vec2 ScrollView::normalizedPosition() const {
    const Bounds b = CurrentBounds();
    glm::vec2 result(0.0f);
    for (int axis = 0; axis < 2; ++axis) {
        const float hidden = b.content.size()[axis] - b.view.size()[axis];
        const float shown = b.view.position()[axis] - b.content.position()[axis];
        // With the view at 0..400 and content 1000 long starting at -300, 300 of the 600 hidden
        // units are passed, which reads 0.5. When nothing is hidden the division is avoided and
        // the answer is 0 or 1.
        if (std::abs(hidden) > 0.001f)
            result[axis] = shown / hidden;
        else
            result[axis] = shown > 0.001f ? 1.0f : 0.0f;
    }
    return result;
}

void ScrollView::SetNormalizedPosition(glm::vec2 value) {
    SetNormalizedPosition(value.x, 0);
    SetNormalizedPosition(value.y, 1);
}

void ScrollView::SetNormalizedPosition(float value, int axis) {
    if (!content || axis < 0 || axis > 1) return;
    const Bounds b = CurrentBounds();
    const float hidden = b.content.size()[axis] - b.view.size()[axis];
    const float wantedLow = b.view.position()[axis] - value * hidden;
    glm::vec2 position = content->anchoredPosition();
    const float moved = wantedLow - b.content.position()[axis];
    position[axis] += moved;
    velocity[axis] = 0.0f;
    // The velocity is cleared even when the move is too small to make. This exit also ends the
    // recursion if a listener sets the same value again.
    if (std::abs(moved) <= 0.01f) return;
    glm::vec2 now = content->anchoredPosition();
    now[axis] = position[axis];
    content->SetAnchoredPosition(now);
    // Keeps OnLateFrame from reporting this move a second time or measuring it as drag speed.
    previousPosition = now;
    onValueChanged.Invoke(normalizedPosition());
}

bool ScrollView::ViewPoint(const PointerEventData& data, glm::vec2& point) const {
    const RectTransform* view = ViewRect();
    return view && view->ScreenPointToLocalPoint(data.position, data.pressEventCamera, point);
}

void ScrollView::OnBeginDrag(PointerEventData& data) {
    if (data.button != PointerButton::Primary || !IsActiveAndEnabled() || !content) return;
    if (!ViewPoint(data, pointerStart)) return;
    contentStart = ContentPosition();
    velocity = glm::vec2(0.0f);
    dragging = true;
}

void ScrollView::OnDrag(PointerEventData& data) {
    if (!dragging || data.button != PointerButton::Primary || !IsActiveAndEnabled()) return;
    glm::vec2 point;
    if (!ViewPoint(data, point)) return;
    // Counted from the drag's start, not from the last event, so pulls shortened at an edge do not
    // add up and the content meets the pointer again on the way back.
    glm::vec2 position = contentStart + (point - pointerStart);
    const glm::vec2 offset = CalculateOffset(position - ContentPosition());
    position += offset;
    if (movementType == MovementType::Elastic) {
        const Bounds b = CurrentBounds();
        // The position is at the edge by now; this lets part of the pull show again. An offset of
        // -100 in a view of 500 puts the content about 49.5 past the edge.
        for (int axis = 0; axis < 2; ++axis)
            if (offset[axis] != 0.0f) position[axis] -= RubberDelta(offset[axis], b.view.size()[axis]);
    }
    SetContentPosition(position);
}

void ScrollView::OnEndDrag(PointerEventData& data) {
    if (data.button == PointerButton::Primary) dragging = false;
}

void ScrollView::OnDisabled() {
    // Otherwise a drag cut off here would still count as running and hold back both the glide and
    // ScrollSnap.
    dragging = false;
    velocity = glm::vec2(0.0f);
}

void ScrollView::OnLateFrame() {
    if (!content) return;
    const float dt = Time::UnscaledDeltaTime();
    // The measured speed below divides by dt.
    if (dt <= 0.0f) return;
    const glm::vec2 offset = CalculateOffset(glm::vec2(0.0f));
    if (!dragging && (offset != glm::vec2(0.0f) || velocity != glm::vec2(0.0f))) {
        glm::vec2 position = ContentPosition();
        for (int axis = 0; axis < 2; ++axis) {
            if (movementType == MovementType::Elastic && offset[axis] != 0.0f) {
                float speed = velocity[axis];
                position[axis] =
                    SmoothDamp(position[axis], position[axis] + offset[axis], speed, elasticity, dt);
                if (std::abs(speed) < 1.0f) speed = 0.0f;
                velocity[axis] = speed;
            } else if (inertia) {
                // Scaling by a power of dt makes the slowdown independent of the frame rate: at
                // 0.135, one step of 0.5 seconds or two of 0.25 both leave about 37% of the speed.
                velocity[axis] *= std::pow(decelerationRate, dt);
                if (std::abs(velocity[axis]) < 1.0f) velocity[axis] = 0.0f;
                position[axis] += velocity[axis] * dt;
            } else {
                velocity[axis] = 0.0f;
            }
        }
        if (movementType == MovementType::Clamped) position += CalculateOffset(position - ContentPosition());
        SetContentPosition(position);
    }
    const glm::vec2 now = ContentPosition();
    if (dragging && inertia && hasPrevious) {
        const glm::vec2 measured = (now - previousPosition) / dt;
        // Blends over about a tenth of a second, so one jerky frame does not set the glide. A move
        // of 10 in 0.02 seconds measures 500, and from rest raises the velocity to 100.
        velocity = glm::mix(velocity, measured, std::min(1.0f, dt * 10.0f));
    }
    if (hasPrevious && glm::distance(now, previousPosition) > 0.0001f)
        onValueChanged.Invoke(normalizedPosition());
    previousPosition = now;
    hasPrevious = true;
    UpdateScrollbars();
}

void ScrollSnap::Describe(FieldVisitor& v) {
    Component::Describe(v);
    v.Field("transitionSpeed", transitionSpeed);
}

ScrollView* ScrollSnap::View() const {
    return GetComponent<ScrollView>();
}

int ScrollSnap::PageCount() const {
    const ScrollView* view = View();
    if (!view || !view->content) return 0;
    int count = 0;
    for (const SceneObject* page : view->content->GetSceneObject()->ChildObjects())
        if (page->ActiveSelf()) ++count;
    return count;
}

int ScrollSnap::CurrentPage() const {
    const int count = PageCount();
    if (count < 2) return 0;
    // A count of two or more implies that View() is there. With 5 pages, a position of 0.3 gives
    // 1.2, so page 1; the clamp covers content pulled beyond an edge.
    const float at = View()->horizontalNormalizedPosition() * static_cast<float>(count - 1);
    return std::clamp(static_cast<int>(std::lround(at)), 0, count - 1);
}

void ScrollSnap::ChangePage(int page) {
    const int count = PageCount();
    target = count > 0 ? std::clamp(page, 0, count - 1) : -1;
}

void ScrollSnap::OnBeginDrag(PointerEventData&) {
    target = -1;
}

void ScrollSnap::OnEndDrag(PointerEventData&) {
    // The target may be set before the scroll view has ended its own drag; OnLateFrame waits for
    // that.
    ChangePage(CurrentPage());
}

void ScrollSnap::OnLateFrame() {
    ScrollView* view = View();
    const int count = PageCount();
    if (target < 0 || !view || count < 2 || view->isDragging()) return;
    const float goal = static_cast<float>(target) / static_cast<float>(count - 1);
    const float now = view->horizontalNormalizedPosition();
    // Capped at 1 so that a long frame lands on the goal instead of passing it.
    const float step = std::min(1.0f, Time::UnscaledDeltaTime() * transitionSpeed);
    // Measured in pages, so the threshold is a thousandth of a page however many there are.
    const bool arrived = std::abs(goal - now) * static_cast<float>(count - 1) < 0.001f;
    view->SetNormalizedPosition(arrived ? goal : now + (goal - now) * step, 0);
    if (arrived) target = -1;
}

}  // namespace engine
