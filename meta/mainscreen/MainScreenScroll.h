#pragma once
#include <functional>
#include <glm/vec2.hpp>
#include <vector>

#include "engine/Object.h"
#include "engine/PointerEvents.h"
#include "engine/Routine.h"
#include "engine/TypeInfo.h"
#include "framework/KTNComponent.h"

namespace engine {
class CanvasGroup;
class RectTransform;
class ScrollView;
}  // namespace engine

// One resting place of a MainScreenScroll's content; a locked one stops dragging while the content is there.
struct ScrollPositionInfo {
    glm::vec2 position{0.0f};
    bool locked = false;
    void Describe(engine::FieldVisitor& visitor);
};

// A content moved between a few fixed positions (the main screen's level and chapter screens): a fast swipe
// goes one position on, a slow drag eases back; the content's offset fades the levels interface out and the
// chapters interface in.
class MainScreenScroll : public KTN::KTNComponent,
                         public engine::IBeginDragHandler,
                         public engine::IDragHandler,
                         public engine::IEndDragHandler {
public:
    ENGINE_TYPE(MainScreenScroll, KTN::KTNComponent)
    void Describe(engine::FieldVisitor& visitor) override;

    engine::Routine OnFirstFrame() override;
    void OnFrame() override;
    void OnBeginDrag(engine::PointerEventData& eventData) override;
    void OnDrag(engine::PointerEventData& eventData) override;
    void OnEndDrag(engine::PointerEventData& eventData) override;

    // Unlocks first, clamps the index, and eases to that position; a locked position locks the scroll.
    void LerpToPosition(int index);
    void LerpToNearestPosition() { LerpToPosition(_currentPositionIndex); }
    int CurrentPositionIndex() const { return _currentPositionIndex; }
    bool IsLocked() const { return _locked; }

    float decelerationRate = 10.0f;
    float fastSwipeThresholdTime = 0.3f;  // unscaled seconds
    int fastSwipeThresholdDistance = 100;
    engine::Ref<engine::ScrollView> scrollRect;
    engine::Ref<engine::RectTransform> contentTransform;
    std::vector<ScrollPositionInfo> contentPositions;
    std::vector<engine::Ref<engine::CanvasGroup>> levelsHudCanvasGroups;
    std::vector<engine::Ref<engine::CanvasGroup>> chaptersHudCanvasGroups;
    // Run at the end of every drag.
    std::function<void()> OnDragged;

protected:
    // A slow drag eases back to the current position; the chapter scroll leaves the content where it is.
    virtual bool ReturnsAfterSlowDrag() const { return true; }

private:
    void SetGroupAlpha(engine::CanvasGroup* group, float alpha);

    glm::vec2 _startPosition{0.0f};
    glm::vec2 _lerpTo{0.0f};
    bool _lerp = false;
    bool _dragging = false;
    bool _locked = false;
    double _timeStamp = 0.0;
    int _fastSwipeThresholdMaxLimit = 0;
    int _currentPositionIndex = 0;
    glm::vec2 _contentPositionDifference{0.0f};
};

// The chapter screen's twin of MainScreenScroll, stepped by its own arrows.
class LevelChapterScroll : public MainScreenScroll {
public:
    ENGINE_TYPE(LevelChapterScroll, MainScreenScroll)

    void NextPosition() { LerpToPosition(CurrentPositionIndex() + 1); }
    void PrevPosition() { LerpToPosition(CurrentPositionIndex() - 1); }
    int PositionsCount() const { return static_cast<int>(contentPositions.size()); }

protected:
    bool ReturnsAfterSlowDrag() const override { return false; }
};
