#pragma once
#include <functional>

#include "engine/TypeInfo.h"
#include "minigames/gestures/BaseGesture.h"

namespace engine {
class Transform;
}

// The circle popup: the finger turns the handle round the popup's centre; single and loop circles count
// turns, a gauge circle fills a draining gauge.
class CircleGesture : public BaseGesture {
public:
    ENGINE_TYPE(CircleGesture, BaseGesture)
    void Describe(engine::FieldVisitor& visitor) override;

    class CircleGestureAction;

    // The circle action on the cursor (added when missing) for any kind: gauge and loop bits decide.
    void CreateGestureAction(const GestureParameters& parameters) override;

    // Radii, relative to the handle's distance, between which the finger drives the circle.
    float toleranceMinRadius = 0.8f;
    float toleranceMaxRadius = 1.4f;
    // The handle's easing factor toward the finger, per fixed step.
    float cursorSpeed = 0.01f;
    float initialGaugeProgressForSwipe = 0.25f;
};

class CircleGesture::CircleGestureAction : public BaseGesture::GestureAction {
public:
    ENGINE_TYPE_NAMED(CircleGestureAction, BaseGesture::GestureAction, "CircleGesture.CircleGestureAction")

    void InitCircle(CircleGesture* gesture, const GestureParameters& parameters);
    // The finger snapped to the circle; a move the right way adds its fraction of a turn.
    void OnDrag() override;
    // Within the radii and near the handle.
    bool IsFingerInPositionToDrag() const override;
    // The handle eases toward the cursor angle; a gauge drains.
    void OnFixedStep() override;
    glm::vec3 GetAntPos(float f) const override;
    float AnimProgress() const override;

    float StartAngle() const { return startAngle; }
    float CursorAngle() const { return cursorAngle; }
    float Radius() const { return radius; }
    // Where the handle eases to.
    glm::vec3 TargetPosition() const;

    static constexpr float PI2 = 6.2831855f;

private:
    // Single and loop circles: a turn counts once it passes the tolerance.
    void TurnRule(float fraction);

    glm::vec2 centerPosition{0.0f};
    float radius = 0.0f;
    float z = 0.0f;
    float startAngle = 0.0f;
    CircleDirection direction = CircleDirection::ClockWise;
    float cursorSpeed = 0.01f;
    float decreaseSpeed = 0.0f;
    float minRadius = 0.0f;
    float maxRadius = 0.0f;
    float fingerAngle = 0.0f;
    float cursorAngle = 0.0f;
    float localProgress = 0.0f;
    std::function<void(float)> AddProgress;
};

// Keeps the handle's picture at the handle and upright.
class CircleHandle : public engine::Component {
public:
    ENGINE_TYPE(CircleHandle, engine::Component)
    void Describe(engine::FieldVisitor& visitor) override;
    void OnFrame() override;

    engine::Transform* contents = nullptr;
};

// Moves its rect from fromVector to toVector with the stroke's progress.
class SwipeMoveObject : public DrawningMoveObject {
public:
    ENGINE_TYPE(SwipeMoveObject, DrawningMoveObject)
    void Describe(engine::FieldVisitor& visitor) override;
    void Progress(float progress) override;

    glm::vec2 fromVector{0.0f};
    glm::vec2 toVector{0.0f};
};

// Turns its rect a full turn clockwise with the turn's progress.
class CircleMoveObject : public DrawningMoveObject {
public:
    ENGINE_TYPE(CircleMoveObject, DrawningMoveObject)
    void Progress(float progress) override;
};
