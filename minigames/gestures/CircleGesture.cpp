/*
 * Turns the finger's angle round the popup's centre into progress. InitCircle measures the circle
 * from the scene and picks one of two progress rules. Each accepted drag feeds that rule the
 * fraction of a turn moved since cursorAngle, then advances cursorAngle; the fixed step eases the
 * handle toward it. Because drags are accepted only near the handle, its lag limits how fast the
 * finger can turn. The components at the end move scene pieces from the handle or from the spin
 * event.
 */
#include "minigames/gestures/CircleGesture.h"

#include <algorithm>
#include <cmath>
#include <glm/gtc/quaternion.hpp>

#include "engine/FieldVisitor.h"
#include "engine/RectTransform.h"
#include "engine/SceneObject.h"
#include "engine/Time.h"
#include "engine/Transform.h"
#include "framework/EventHolder.h"
#include "framework/GameEventSystem.h"

namespace {
constexpr float kPi = 3.1415927f;
}

void CircleGesture::Describe(engine::FieldVisitor& visitor) {
    BaseGesture::Describe(visitor);
    visitor.Field("toleranceMinRadius", toleranceMinRadius);
    visitor.Field("toleranceMaxRadius", toleranceMaxRadius);
    visitor.Field("cursorSpeed", cursorSpeed);
    visitor.Field("initialGaugeProgressForSwipe", initialGaugeProgressForSwipe);
}

void CircleGesture::CreateGestureAction(const GestureParameters& parameters) {
    engine::SceneObject* object = cursor != nullptr ? cursor : GetSceneObject();
    auto* action = object->GetComponent<CircleGestureAction>();
    if (action == nullptr) action = object->AddComponent<CircleGestureAction>();
    // Progress events raised during this call come before SetAction, so on a first start
    // AnimProgess answers them with the total progress.
    action->InitCircle(this, parameters);
    SetAction(action);
}

void CircleGesture::CircleGestureAction::InitCircle(CircleGesture* gesture,
                                                    const GestureParameters& parameters) {
    // Comes first: it sets the transform that HandlePosition reads and zeroes the progress that a
    // gauge then raises.
    BaseInit(gesture, parameters);
    const glm::vec3 centre = gesture->GetTransform()->GetPosition();
    centerPosition = glm::vec2(centre);
    z = centre.z;
    // The radius is the handle's distance from the centre at this moment, so it has to be read
    // before the handle is moved to the start angle.
    radius = glm::length(glm::vec2(HandlePosition()) - centerPosition);
    // With a radius of 2 and the default factors, the finger must stay between 1.6 and 2.8 from
    // the centre.
    minRadius = radius * gesture->toleranceMinRadius;
    maxRadius = radius * gesture->toleranceMaxRadius;
    startAngle = static_cast<float>(parameters.startAngle) * 0.017453292f;
    // Brings the angle into the range atan2 returns: 270 degrees, about 4.71, becomes about -1.57.
    if (startAngle > kPi) startAngle -= PI2;
    cursorAngle = startAngle;
    localProgress = 0.0f;
    HandlePosition(TargetPosition());
    direction = parameters.circleDirection;
    // Zero for anything but a gauge, which also switches off the drain in OnFixedStep.
    decreaseSpeed = parameters.IsGauge() ? parameters.decreaseSpeed : 0.0f;
    cursorSpeed = gesture->cursorSpeed;
    if (parameters.IsGauge()) {
        // The curve is evaluated at the size of this one move, not at the total progress; with no
        // curve the fraction is added as it is.
        AddProgress = [this](float fraction) {
            Progress(Progress() + (increaseCurve.length() > 0 ? increaseCurve.Evaluate(fraction) : fraction));
        };
        Progress(gesture->initialGaugeProgressForSwipe);
    } else {
        AddProgress = [this](float fraction) { TurnRule(fraction); };
    }
}

glm::vec3 CircleGesture::CircleGestureAction::TargetPosition() const {
    return glm::vec3(centerPosition + radius * glm::vec2(std::cos(cursorAngle), std::sin(cursorAngle)), z);
}

bool CircleGesture::CircleGestureAction::IsFingerInPositionToDrag() const {
    const float distance = glm::length(fingerPosition - centerPosition);
    return distance >= minRadius && distance <= maxRadius && GestureAction::IsFingerInPositionToDrag();
}

void CircleGesture::CircleGestureAction::OnDrag() {
    const glm::vec2 offset = fingerPosition - centerPosition;
    // A finger exactly on the centre has no direction, and normalizing it would divide by zero.
    if (glm::dot(offset, offset) <= 0.0f) return;
    const glm::vec2 dir = glm::normalize(offset);
    fingerAngle = std::atan2(dir.y, dir.x);
    fingerPosition = centerPosition + dir * radius;
    // Wrapped to the short way round: from a cursor at 3.0 to a finger at -3.0 the raw -6.0
    // becomes about +0.28, a small anticlockwise step.
    float moved = fingerAngle - cursorAngle;
    while (moved > kPi) moved -= PI2;
    while (moved < -kPi) moved += PI2;
    const bool rightWay = direction == CircleDirection::ClockWise ? moved < 0.0f : moved > 0.0f;
    // cursorAngle stays put on a wrong-way move, so turning back and forth earns nothing until the
    // finger passes its furthest point again.
    if (!rightWay) return;
    if (AddProgress) AddProgress(std::abs(moved) / PI2);
    cursorAngle = fingerAngle;
}

void CircleGesture::CircleGestureAction::TurnRule(float fraction) {
    localProgress += fraction;
    // The excess carries into the next turn. With a tolerance of 0.8, 0.75 plus 0.1 counts a turn
    // and leaves 0.05.
    if (localProgress > gameTolerance) {
        localProgress -= gameTolerance;
        owner->CountToGo(owner->CountToGo() - 1);
    }
    // Each turn is an equal share: a quarter turn out of 3 wanted adds about 0.083. If the count
    // has just reached 0 the progress is already 1, and this addition is clamped away.
    Progress(Progress() + fraction / static_cast<float>(std::max(1, owner->WantedCount())));
    // Sent after the carry, so listeners see the piece start again with each counted turn.
    KTN::GameEventSystem::Events().minigameCircleSpin.Invoke(localProgress);
}

void CircleGesture::CircleGestureAction::OnFixedStep() {
    if (owner == nullptr) return;
    // Spherical easing of the handle's offset toward the target: angle and length both interpolated.
    const glm::vec3 centre(centerPosition, HandlePosition().z);
    const glm::vec2 from = glm::vec2(HandlePosition()) - centerPosition;
    const glm::vec2 to = glm::vec2(TargetPosition()) - centerPosition;
    const float fromAngle = std::atan2(from.y, from.x);
    float turn = std::atan2(to.y, to.x) - fromAngle;
    while (turn > kPi) turn -= PI2;
    while (turn < -kPi) turn += PI2;
    // Easing the angle, not the position, keeps the handle on the circle instead of cutting across
    // it. A factor of 0.01 closes one percent of the remaining gap per step.
    const float angle = fromAngle + turn * cursorSpeed;
    const float length = glm::length(from) + (glm::length(to) - glm::length(from)) * cursorSpeed;
    HandlePosition(centre + glm::vec3(length * std::cos(angle), length * std::sin(angle), 0.0f));
    if (decreaseSpeed > 0.0f) UpdateGauge(decreaseSpeed, engine::Time::FixedStep());
}

glm::vec3 CircleGesture::CircleGestureAction::GetAntPos(float f) const {
    // Angles grow anticlockwise, so a clockwise trail subtracts: from start angle 0, f = 0.25 lies
    // at -90 degrees.
    const float angle =
        direction == CircleDirection::AntiClockWise ? startAngle + PI2 * f : startAngle - PI2 * f;
    return glm::vec3(centerPosition + radius * glm::vec2(std::cos(angle), std::sin(angle)), z);
}

float CircleGesture::CircleGestureAction::AnimProgress() const {
    if (owner != nullptr && owner->animationProgressType == GestureParameters::AnimationProgressType::Local)
        return localProgress;
    return GestureAction::AnimProgress();
}

void CircleHandle::Describe(engine::FieldVisitor& visitor) {
    Component::Describe(visitor);
    visitor.Field("contents", contents);
}

void CircleHandle::OnFrame() {
    if (contents == nullptr) return;
    contents->SetPosition(GetTransform()->GetPosition());
    // The GLM constructor takes w first, so this is the identity rotation.
    contents->SetRotation(glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
}

void SwipeMoveObject::Describe(engine::FieldVisitor& visitor) {
    DrawningMoveObject::Describe(visitor);
    visitor.Field("fromVector", fromVector);
    visitor.Field("toVector", toVector);
}

void SwipeMoveObject::Progress(float progress) {
    if (Rect == nullptr) return;
    const float t = std::clamp(progress, 0.0f, 1.0f);
    Rect->SetAnchoredPosition(fromVector + (toVector - fromVector) * t);
}

void CircleMoveObject::Progress(float progress) {
    if (Rect == nullptr) return;
    const float degrees = 360.0f * std::clamp(progress, 0.0f, 1.0f);
    // Negated because a positive turn about z is anticlockwise; a progress of 0.25 gives -90
    // degrees.
    Rect->GetTransform()->SetRotation(glm::angleAxis(-degrees * 0.017453292f, glm::vec3(0.0f, 0.0f, 1.0f)));
}
