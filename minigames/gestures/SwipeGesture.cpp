/*
 * Turns drags and clicks on a swipe popup into gesture progress. CreateGestureAction picks the one
 * action that fits the gesture type and sets it up on the cursor. The shared base stores the path
 * from start to end and projects the finger onto it; the kinds differ in how they turn that
 * fraction, or a click, into progress. The two gauge kinds also pass their decrease speed and the
 * frame time to UpdateGauge on every frame. Set-up must run first, as the drag code relies on the
 * path and owner it stores.
 */
#include "minigames/gestures/SwipeGesture.h"

#include <algorithm>
#include <cmath>
#include <glm/gtc/quaternion.hpp>
#include <stdexcept>
#include <typeinfo>

#include "engine/FieldVisitor.h"
#include "engine/Graphic.h"
#include "engine/SceneObject.h"
#include "engine/Sprite.h"
#include "engine/Text.h"
#include "engine/Time.h"
#include "engine/Transform.h"
#include "framework/EventHolder.h"
#include "framework/GameEventSystem.h"

namespace {

constexpr float kDegrees = 0.017453292f;

// The component of exactly type T on the object (a kind's subclass does not count), added when missing.
template <class T>
T* ExactAction(engine::SceneObject* object) {
    // The exact type matters because the gauge swipe derives from the loop swipe: a gauge action
    // left on the object must not be taken for a loop action.
    for (T* found : object->GetComponents<T>())
        if (typeid(*found) == typeid(T)) return found;
    return object->AddComponent<T>();
}

glm::quat AboutDepth(float degrees) {
    return glm::angleAxis(degrees * kDegrees, glm::vec3(0.0f, 0.0f, 1.0f));
}

}  // namespace

void SwipeGesture::Describe(engine::FieldVisitor& visitor) {
    BaseGesture::Describe(visitor);
    visitor.Field("start", start);
    visitor.Field("end", end);
    visitor.Field("arrow", arrow);
    visitor.Field("singleSwipeArrow", singleSwipeArrow);
    visitor.Field("loopSwipeArrow", loopSwipeArrow);
    visitor.Field("initialTouchGaugeProgress", initialTouchGaugeProgress);
    visitor.Field("initialSwipeGaugeProgress", initialSwipeGaugeProgress);
}

void SwipeGesture::CreateGestureAction(const GestureParameters& parameters) {
    engine::SceneObject* object = cursor != nullptr ? cursor : GetSceneObject();
    // The cursor can carry actions of several kinds. Those present are switched off first, so that
    // only the one chosen below ends up enabled.
    for (SwipeGestureAction* present : object->GetComponents<SwipeGestureAction>())
        present->SetEnabled(false);
    SwipeGestureAction* action = nullptr;
    switch (parameters.gestureType) {
        case GestureType::SingleSwipe:
            action = ExactAction<SingleSwipeGestureAction>(object);
            break;
        case GestureType::LoopSwipe:
            action = ExactAction<LoopSwipeGestureAction>(object);
            break;
        case GestureType::GaugeSwipe:
            action = ExactAction<GaugeSwipeGestureAction>(object);
            break;
        case GestureType::GaugeTouch:
            action = ExactAction<GaugeTouchGestureAction>(object);
            break;
        case GestureType::SliderSwipe:
            action = ExactAction<SliderSwipeGestureAction>(object);
            break;
        default:
            throw std::out_of_range("a swipe popup cannot play the gesture type " +
                                    GestureTypeName(parameters.gestureType));
    }
    // Set up before it is enabled, so the action does not run with the path or progress of an
    // earlier gesture.
    action->InitSwipe(this, parameters);
    SetAction(action);
    action->SetEnabled(true);
}

// The swipe base.

float SwipeGesture::SwipeGestureAction::PathAngle(const GestureParameters& parameters) {
    // In degrees. Without an arbitrary angle, the direction's numeric value counts quarter turns:
    // a value of 2 gives 180.
    return parameters.arbitraryAngle ? parameters.angle
                                     : static_cast<float>(parameters.swipeDirection) * 90.0f;
}

void SwipeGesture::SwipeGestureAction::InitSwipe(SwipeGesture* gesture, const GestureParameters& parameters) {
    swipe = gesture;
    BaseInit(gesture, parameters);
    // The path is computed in two dimensions; this depth is put back whenever a path point becomes
    // a world position.
    z = gesture->GetTransform()->GetPosition().z;
    const float pathAngle = PathAngle(parameters);
    if (gesture->arrow != nullptr) {
        gesture->arrow->GetSceneObject()->SetActive(!parameters.IsTouch());
        engine::Transform* arrow = gesture->arrow->GetTransform();
        const bool right = !parameters.arbitraryAngle && parameters.swipeDirection == SwipeDirection::Right;
        // Mirrored vertically for everything but a plain Right swipe, an arbitrary angle included.
        arrow->localScale = right ? glm::vec3(1.0f) : glm::vec3(1.0f, -1.0f, 1.0f);
        arrow->localRotation = AboutDepth(pathAngle);
    }
    startPosition = gesture->start ? glm::vec2(gesture->start->GetPosition()) : glm::vec2(HandlePosition());
    fingerPosition = startPosition;
    HandlePosition(glm::vec3(startPosition, z));
    // Without an end marker the path has no length, and GetFingerProgress then stays at 0.
    endPosition = gesture->end ? glm::vec2(gesture->end->GetPosition()) : startPosition;
    startToEnd = endPosition - startPosition;
    startToEndSquareMagniture = glm::dot(startToEnd, startToEnd);
    if (parameters.gestureType == GestureType::SliderSwipe && gesture->cursor != nullptr) {
        engine::Transform* inner = gesture->cursor->GetTransform()->Find("Cursor");
        if (engine::Transform* arrow = inner ? inner->Find("Arrow") : nullptr)
            arrow->localRotation = AboutDepth(pathAngle);
    }
    // Moves only the handle to the middle of the path; startPosition, from which progress is
    // measured, stays at the path's start.
    if (parameters.IsLoop()) HandlePosition(glm::vec3(startPosition + startToEnd * 0.5f, z));
}

// Projects the finger onto the path, so sideways movement has no effect. With the path from (0,0)
// to (4,0) and the finger at (3,2), the dot product 12 over the squared length 16 gives 0.75. The
// result is not clamped: a finger before the start gives a negative value, one beyond the end more
// than 1. A path without length gives 0 instead of a division by zero.
float SwipeGesture::SwipeGestureAction::GetFingerProgress() const {
    if (startToEndSquareMagniture <= 0.0f) return 0.0f;
    return glm::dot(fingerPosition - startPosition, startToEnd) / startToEndSquareMagniture;
}

glm::vec3 SwipeGesture::SwipeGestureAction::PathPoint(float f) const {
    return glm::vec3(startPosition + startToEnd * f, z);
}

void SwipeGesture::SwipeGestureAction::RaiseSpin(float value) const {
    KTN::GameEventSystem::Events().minigameCircleSpin.Invoke(value);
}

// Progress never falls here: if the finger reaches 0.6 and goes back to 0.4, progress and handle
// stay at 0.6, while the spin event still carries the raw 0.4.
void SwipeGesture::SwipeGestureAction::ForwardOnlyStep() {
    const float p = GetFingerProgress();
    if (p > Progress()) Progress(std::clamp(p, 0.0f, 1.0f));
    HandlePosition(PathPoint(Progress()));
    RaiseSpin(p);
}

// Single swipe.

void SwipeGesture::SingleSwipeGestureAction::InitSwipe(SwipeGesture* gesture,
                                                       const GestureParameters& parameters) {
    SwipeGestureAction::InitSwipe(gesture, parameters);
    if (gesture->arrow != nullptr) gesture->arrow->sprite = gesture->singleSwipeArrow;
}

void SwipeGesture::SingleSwipeGestureAction::OnDrag() {
    ForwardOnlyStep();
}

// Slider swipe.

void SwipeGesture::SliderSwipeGestureAction::InitSwipe(SwipeGesture* gesture,
                                                       const GestureParameters& parameters) {
    SwipeGestureAction::InitSwipe(gesture, parameters);
    slider = gesture->arrow != nullptr ? gesture->arrow->GetTransform() : nullptr;
    // The fill is looked up by name under the arrow; without the arrow, the child or its image,
    // the swipe plays on with no fill shown.
    engine::Transform* fill = slider ? slider->Find("SliderFill") : nullptr;
    fillImage = fill ? fill->GetSceneObject()->GetComponent<engine::Image>() : nullptr;
    if (fillImage != nullptr) fillImage->SetFillAmount(0.0f);
}

void SwipeGesture::SliderSwipeGestureAction::OnDrag() {
    ForwardOnlyStep();
    // After the step, so the fill shows the progress this drag has just reached.
    if (fillImage != nullptr) fillImage->SetFillAmount(Progress());
}

// Loop swipe.

void SwipeGesture::LoopSwipeGestureAction::InitSwipe(SwipeGesture* gesture,
                                                     const GestureParameters& parameters) {
    SwipeGestureAction::InitSwipe(gesture, parameters);
    localProgress = 0.0f;
    forward = true;
    if (gesture->arrow != nullptr) gesture->arrow->sprite = gesture->loopSwipeArrow;
    if (gesture->countText != nullptr) {
        // Puts the count beside the middle of the path, a quarter of its length away at a right
        // angle. For a path of (4,0) the quarter (1,0) turns into (0,1), so the text sits at (2,1)
        // from the start.
        const glm::vec2 quarter = startToEnd * 0.25f;
        const glm::vec2 turned(-quarter.y, quarter.x);
        gesture->countText->GetTransform()->SetPosition(
            glm::vec3(startPosition + startToEnd * 0.5f + turned, z));
    }
}

// Follows strokes back and forth. A stroke ends at the path's end, or when the finger turns back
// once the tolerance is reached. With a tolerance of 0.8, going to 0.85 and back to 0.7 ends the
// forward stroke; the backward one may then end by turning once it is down to about 0.2. Turning
// earlier returns at once, leaving the handle at the furthest point until the finger passes it
// again.
void SwipeGesture::LoopSwipeGestureAction::OnDrag() {
    const float p = GetFingerProgress();
    const float t = gameTolerance;
    const float before = localProgress;
    bool strokeEnds = false;
    if (forward) {
        if (p >= localProgress) {
            localProgress = std::min(p, 1.0f);
            strokeEnds = localProgress >= 1.0f;
        } else if (localProgress >= t) {
            strokeEnds = true;
        } else {
            return;  // turned back before the tolerance
        }
    } else {
        if (p < localProgress) {
            localProgress = std::max(p, 0.0f);
            strokeEnds = localProgress <= 0.0f;
        } else if (localProgress <= 1.0f - t) {
            strokeEnds = true;
        } else {
            return;
        }
    }
    if (strokeEnds) {
        owner->CountToGo(owner->CountToGo() - 1);
        forward = !forward;
    }
    const int wanted = std::max(1, owner->WantedCount());
    // Overall progress grows by the distance covered over the strokes wanted: with 4 wanted, a
    // full stroke adds 0.25. A drag that ends a stroke by turning leaves localProgress unchanged
    // and so adds nothing. The minimum of 1 keeps the division valid.
    Progress(Progress() + std::abs(localProgress - before) / static_cast<float>(wanted));
    HandlePosition(PathPoint(localProgress));
    RaiseSpin(localProgress);
}

// Local follows the handle within the current stroke, rising and falling with it; otherwise the
// base decides.
float SwipeGesture::LoopSwipeGestureAction::AnimProgress() const {
    if (owner != nullptr && owner->animationProgressType == GestureParameters::AnimationProgressType::Local)
        return localProgress;
    return GestureAction::AnimProgress();
}

// Gauge swipe.

void SwipeGesture::GaugeSwipeGestureAction::InitSwipe(SwipeGesture* gesture,
                                                      const GestureParameters& parameters) {
    LoopSwipeGestureAction::InitSwipe(gesture, parameters);
    // Set after the loop set-up, so the gauge counts as a single stroke whatever it left there;
    // filling the gauge replaces counting strokes.
    gesture->WantedCount(1);
    gesture->CountToGo(1);
    decreaseSpeed = parameters.decreaseSpeed;
    hadForwardProgress = false;
    hadBackwardProgress = false;
    Progress(gesture->initialSwipeGaugeProgress);
}

void SwipeGesture::GaugeSwipeGestureAction::OnDrag() {
    const float q = std::clamp(GetFingerProgress(), 0.0f, 1.0f);
    const float d = q - localProgress;
    if (d > 0.0f) hadForwardProgress = true;
    if (d < 0.0f) hadBackwardProgress = true;
    localProgress = q;
    HandlePosition(PathPoint(q));
    if (!hadForwardProgress || !hadBackwardProgress) return;
    const float gain = increaseCurve.length() > 0 ? increaseCurve.Evaluate(std::abs(d)) : std::abs(d);
    Progress(Progress() + gain);
    RaiseSpin(localProgress);
}

void SwipeGesture::GaugeSwipeGestureAction::OnFrame() {
    UpdateGauge(decreaseSpeed, engine::Time::DeltaTime());
}

glm::vec3 SwipeGesture::GaugeSwipeGestureAction::GetAntPos(float f) const {
    // The direction flips every half second: at 1.2 s the count is 2, even, and the point runs
    // from end to start; at 1.7 s it is 3 and runs from start to end.
    const auto halfSeconds = static_cast<long long>(engine::Time::TimeSinceStart() * 2.0);
    return PathPoint(halfSeconds % 2 == 1 ? f : 1.0f - f);
}

// Gauge touch.

void SwipeGesture::GaugeTouchGestureAction::InitSwipe(SwipeGesture* gesture,
                                                      const GestureParameters& parameters) {
    SwipeGestureAction::InitSwipe(gesture, parameters);
    decreaseSpeed = parameters.decreaseSpeed;
    // Must follow the base set-up, which puts the handle at the path's start; a touch gauge keeps
    // it at the popup's own position.
    HandlePosition(gesture->GetTransform()->GetPosition());
    Progress(gesture->initialTouchGaugeProgress);
}

void SwipeGesture::GaugeTouchGestureAction::OnFrame() {
    UpdateGauge(decreaseSpeed, engine::Time::DeltaTime());
}

void SwipeGesture::GaugeTouchGestureAction::OnPointerClick(engine::PointerEventData&) {
    if (owner == nullptr) return;
    // The curve is read at the current progress, not at a distance as in the gauge swipe, so the
    // gain of a click can depend on how full the gauge is. Without keys each click adds 0.5,
    // taking 0.2 to 0.7.
    Progress(Progress() + (increaseCurve.length() > 0 ? increaseCurve.Evaluate(Progress()) : 0.5f));
}
