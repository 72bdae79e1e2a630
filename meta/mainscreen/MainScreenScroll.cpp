/*
 * Eases a content rect between the fixed positions in contentPositions and fades two sets of
 * canvas groups by the content's horizontal offset. The drag handlers time and measure a drag and
 * pick an index, LerpToPosition turns that index into a target, and OnFrame moves the content
 * there. _lerp hands the movement over from the finger to the frame step, while _locked makes the
 * drag handlers ignore input until LerpToPosition is called again.
 */
#include "meta/mainscreen/MainScreenScroll.h"

#include <algorithm>
#include <cmath>
#include <glm/geometric.hpp>

#include "engine/CanvasGroup.h"
#include "engine/FieldVisitor.h"
#include "engine/RectTransform.h"
#include "engine/SceneObject.h"
#include "engine/ScrollView.h"
#include "engine/Time.h"

void ScrollPositionInfo::Describe(engine::FieldVisitor& v) {
    v.Field("position", position);
    v.Field("locked", locked);
}

void MainScreenScroll::Describe(engine::FieldVisitor& v) {
    KTNComponent::Describe(v);
    v.Field("decelerationRate", decelerationRate);
    v.Field("fastSwipeThresholdTime", fastSwipeThresholdTime);
    v.Field("fastSwipeThresholdDistance", fastSwipeThresholdDistance);
    v.Field("scrollRect", scrollRect);
    v.Field("contentTransform", contentTransform);
    v.Field("contentPositions", contentPositions);
    v.Field("levelsHudCanvasGroups", levelsHudCanvasGroups);
    v.Field("chaptersHudCanvasGroups", chaptersHudCanvasGroups);
}

engine::Routine MainScreenScroll::OnFirstFrame() {
    // The view's width is the upper limit for a fast swipe; without a view the limit stays 0 and
    // no drag passes as one.
    if (engine::ScrollView* view = scrollRect.Get())
        if (auto* rect = view->GetSceneObject()->GetComponent<engine::RectTransform>())
            _fastSwipeThresholdMaxLimit = static_cast<int>(rect->rect().width);
    // The step between the first two positions scales the fades; with fewer than two it stays zero
    // and OnFrame skips them.
    if (contentPositions.size() >= 2)
        _contentPositionDifference = contentPositions[1].position - contentPositions[0].position;
    return KTNComponent::OnFirstFrame();
}

void MainScreenScroll::OnBeginDrag(engine::PointerEventData&) {
    if (_locked) return;
    _lerp = false;
    _dragging = false;
}

void MainScreenScroll::OnDrag(engine::PointerEventData&) {
    // Only the first move of a drag records the start, so the swipe is timed from there and not
    // from the press.
    if (_locked || _dragging) return;
    _dragging = true;
    _timeStamp = engine::Time::RealTimeSinceStart();
    if (contentTransform) _startPosition = contentTransform->anchoredPosition();
}

void MainScreenScroll::OnEndDrag(engine::PointerEventData&) {
    if (_locked) return;
    if (OnDragged) OnDragged();
    const glm::vec2 end = contentTransform ? contentTransform->anchoredPosition() : _startPosition;
    const float d = _startPosition.x - end.x;
    const double lasted = engine::Time::RealTimeSinceStart() - _timeStamp;
    const float distance = std::abs(d);
    // Content dragged from x 0 to -150 in 0.2 s gives d = 150, which with the default thresholds
    // and a wider view steps one index up; a drag to the right steps down.
    if (lasted < fastSwipeThresholdTime && distance > static_cast<float>(fastSwipeThresholdDistance) &&
        distance < static_cast<float>(_fastSwipeThresholdMaxLimit))
        LerpToPosition(_currentPositionIndex + (d > 0 ? 1 : -1));
    else if (ReturnsAfterSlowDrag())
        LerpToNearestPosition();
    _dragging = false;
}

void MainScreenScroll::LerpToPosition(int index) {
    if (_locked) {
        _locked = false;
        if (scrollRect) scrollRect->SetEnabled(true);
    }
    if (contentPositions.empty()) return;
    // A swipe past an end stays there: with three positions, index 3 becomes 2.
    index = std::clamp(index, 0, static_cast<int>(contentPositions.size()) - 1);
    _currentPositionIndex = index;
    _lerpTo = contentPositions[index].position;
    _lerp = true;
    if (contentPositions[index].locked) {
        _locked = true;
        if (scrollRect) scrollRect->SetEnabled(false);
    }
}

void MainScreenScroll::OnFrame() {
    engine::RectTransform* content = contentTransform.Get();
    if (content == nullptr) return;
    if (_lerp) {
        const glm::vec2 from = content->anchoredPosition();
        // The cap prevents overshooting on a long frame: at rate 10, a 0.05 s frame covers half of
        // the remaining way, while 0.2 s would give 2 and is cut to 1.
        const float t = std::min(decelerationRate * engine::Time::DeltaTime(), 1.0f);
        glm::vec2 next = from + (_lerpTo - from) * t;
        const glm::vec2 left = _lerpTo - next;
        // Proportional steps keep shrinking, so within half a unit (0.25 is the square) the
        // content snaps to the target. The view's velocity is cleared so that leftover inertia
        // does not move it on.
        if (glm::dot(left, left) < 0.25f) {
            next = _lerpTo;
            _lerp = false;
            if (scrollRect) scrollRect->velocity = glm::vec2(0.0f);
        }
        content->SetAnchoredPosition(next);
    }
    const float x = content->anchoredPosition().x;
    const float w = std::abs(_contentPositionDifference.x);
    // Also guards the divisions below against a zero width.
    if (w <= 0.0f) return;
    // With w = 1000, an offset of 200 gives both sets alpha 0.6; at 500 the levels are at 0 and
    // the chapters at 1.5, as nothing is clamped here.
    for (const engine::Ref<engine::CanvasGroup>& group : levelsHudCanvasGroups)
        SetGroupAlpha(group.Get(), 1.0f - 2.0f * std::abs(x) / w);
    for (const engine::Ref<engine::CanvasGroup>& group : chaptersHudCanvasGroups)
        SetGroupAlpha(group.Get(), 3.0f * std::abs(x) / w);
}

void MainScreenScroll::SetGroupAlpha(engine::CanvasGroup* group, float alpha) {
    if (group == nullptr) return;
    group->alpha = alpha;
    // With w = 1000 the levels stop blocking raycasts at an offset of about 100 and the chapters
    // start at about 267, so in between neither set does.
    group->blocksRaycasts = alpha > 0.8f;
}
