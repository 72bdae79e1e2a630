#pragma once
#include "engine/TypeInfo.h"
#include "minigames/gestures/BaseGesture.h"

namespace engine {
class Image;
class Sprite;
class Transform;
}  // namespace engine

// The swipe popup: a straight path from `start` to `end` along which the finger drags the handle, with an
// action per swipe kind (single, loop, gauge, touch, slider).
class SwipeGesture : public BaseGesture {
public:
    ENGINE_TYPE(SwipeGesture, BaseGesture)
    void Describe(engine::FieldVisitor& visitor) override;

    class SwipeGestureAction;
    class SingleSwipeGestureAction;
    class LoopSwipeGestureAction;
    class GaugeSwipeGestureAction;
    class GaugeTouchGestureAction;
    class SliderSwipeGestureAction;

    // Disables every swipe action on the cursor, then starts the one of the parameters' kind (added when
    // missing); any other kind is an argument error (std::out_of_range).
    void CreateGestureAction(const GestureParameters& parameters) override;

    engine::Transform* start = nullptr;
    engine::Transform* end = nullptr;
    engine::Image* arrow = nullptr;
    engine::Sprite* singleSwipeArrow = nullptr;
    engine::Sprite* loopSwipeArrow = nullptr;
    float initialTouchGaugeProgress = 0.25f;
    float initialSwipeGaugeProgress = 0.25f;
};

class SwipeGesture::SwipeGestureAction : public BaseGesture::GestureAction {
public:
    ENGINE_TYPE_NAMED(SwipeGestureAction, BaseGesture::GestureAction, "SwipeGesture.SwipeGestureAction")

    // The shared set-up, the arrow at the path's angle, the path's ends and the handle at the start.
    virtual void InitSwipe(SwipeGesture* gesture, const GestureParameters& parameters);
    // The finger projected on the path: 0 at the start, 1 at the end, possibly outside 0..1.
    float GetFingerProgress() const;
    // The path's angle in degrees: `angle` when arbitrary, else the direction times 90.
    static float PathAngle(const GestureParameters& parameters);

protected:
    glm::vec3 PathPoint(float f) const;
    // The single swipe's step: the progress follows the finger forward only; the handle at the furthest
    // point.
    void ForwardOnlyStep();
    void RaiseSpin(float value) const;

    glm::vec2 startPosition{0.0f};
    glm::vec2 endPosition{0.0f};
    glm::vec2 startToEnd{0.0f};
    float startToEndSquareMagniture = 0.0f;
    float z = 0.0f;
    SwipeGesture* swipe = nullptr;
};

// Drag toward the end; the progress never decreases.
class SwipeGesture::SingleSwipeGestureAction : public SwipeGesture::SwipeGestureAction {
public:
    ENGINE_TYPE_NAMED(SingleSwipeGestureAction, SwipeGestureAction, "SwipeGesture.SingleSwipeGestureAction")
    void InitSwipe(SwipeGesture* gesture, const GestureParameters& parameters) override;
    void OnDrag() override;
    glm::vec3 GetAntPos(float f) const override { return PathPoint(f); }
};

// Strokes back and forth: each stroke to an end (or past the tolerance and turned back) counts one.
class SwipeGesture::LoopSwipeGestureAction : public SwipeGesture::SwipeGestureAction {
public:
    ENGINE_TYPE_NAMED(LoopSwipeGestureAction, SwipeGestureAction, "SwipeGesture.LoopSwipeGestureAction")
    void InitSwipe(SwipeGesture* gesture, const GestureParameters& parameters) override;
    void OnDrag() override;
    glm::vec3 GetAntPos(float f) const override { return PathPoint(forward ? f : 1.0f - f); }
    float AnimProgress() const override;
    float LocalProgress() const { return localProgress; }

protected:
    bool forward = true;
    float localProgress = 0.0f;
};

// Rubbing back and forth fills a draining gauge, once the finger has moved both ways.
class SwipeGesture::GaugeSwipeGestureAction : public SwipeGesture::LoopSwipeGestureAction {
public:
    ENGINE_TYPE_NAMED(GaugeSwipeGestureAction, LoopSwipeGestureAction, "SwipeGesture.GaugeSwipeGestureAction")
    void InitSwipe(SwipeGesture* gesture, const GestureParameters& parameters) override;
    void OnDrag() override;
    void OnFrame() override;
    // The ants reverse every half second of game time.
    glm::vec3 GetAntPos(float f) const override;

private:
    float decreaseSpeed = 0.0f;
    bool hadForwardProgress = false;
    bool hadBackwardProgress = false;
};

// Tapping the handle fills a draining gauge; it is never dragged.
class SwipeGesture::GaugeTouchGestureAction : public SwipeGesture::SwipeGestureAction,
                                              public engine::IPointerClickHandler {
public:
    ENGINE_TYPE_NAMED(GaugeTouchGestureAction, SwipeGestureAction, "SwipeGesture.GaugeTouchGestureAction")
    void InitSwipe(SwipeGesture* gesture, const GestureParameters& parameters) override;
    void OnDrag() override {}
    void OnFrame() override;
    bool CursorDraged() const override { return false; }
    void CursorDraged(bool) override {}
    // Adds the curve's value at the current progress, or 0.5 without a curve.
    void OnPointerClick(engine::PointerEventData& data) override;
    glm::vec3 GetAntPos(float) const override { return glm::vec3(100000.0f); }

private:
    float decreaseSpeed = 0.0f;
};

// A single swipe whose arrow fills as the progress grows.
class SwipeGesture::SliderSwipeGestureAction : public SwipeGesture::SwipeGestureAction {
public:
    ENGINE_TYPE_NAMED(SliderSwipeGestureAction, SwipeGestureAction, "SwipeGesture.SliderSwipeGestureAction")
    void InitSwipe(SwipeGesture* gesture, const GestureParameters& parameters) override;
    void OnDrag() override;
    glm::vec3 GetAntPos(float f) const override { return PathPoint(f); }

private:
    engine::Transform* slider = nullptr;
    engine::Image* fillImage = nullptr;
};
