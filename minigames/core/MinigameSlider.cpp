/*
 * Runs a draggable handle on a straight track, and a cursor that glides toward a point. Init
 * caches the track's start, direction and squared length in world space; dragging, handle
 * placement and the ant trail all work from that cache, so rects moved later count only after
 * another Init. A drag becomes a fraction of the track, which sets the handle and the fill and
 * then feeds the two callbacks. The cursor shares no state with the slider and moves only when its
 * owner calls Update.
 */
#include "minigames/core/MinigameSlider.h"

#include <algorithm>
#include <cmath>
#include <glm/geometric.hpp>

#include "app/ui/AntTrail.h"
#include "engine/Camera.h"
#include "engine/Canvas.h"
#include "engine/FieldVisitor.h"
#include "engine/Graphic.h"
#include "engine/RectTransform.h"
#include "engine/SceneObject.h"
#include "engine/Sprite.h"
#include "engine/Time.h"
#include "engine/Transform.h"

namespace {
// The finish callback runs once the progress passes this.
constexpr float kFinishProgress = 0.95f;
}  // namespace

void MinigameSlider::Describe(engine::FieldVisitor& visitor) {
    Component::Describe(visitor);
    visitor.Field("startRect", startRect);
    visitor.Field("endRect", endRect);
    visitor.Field("handleRect", handleRect);
    visitor.Field("startProgress", startProgress);
    visitor.Field("ant", ant);
    visitor.Field("antCount", antCount);
    visitor.Field("antSpeed", antSpeed);
    visitor.Field("hideAnts", hideAnts);
    visitor.Field("imageGaugeFill", imageGaugeFill);
    visitor.Field("imageHandle", imageHandle);
    visitor.Field("isInteractable", isInteractable);
}

engine::Routine MinigameSlider::OnFirstFrame() {
    Init();
    if (hideAnts) {
        if (engine::SceneObject* first = ant.Get()) first->SetActive(false);
        return {};
    }
    antProgress = 0.0f;
    // Markers gathered before are kept, so the trail is not built twice.
    if (ant && antCount > 0 && ants.empty()) ants = AntTrail::Gather(ant.Get(), antCount);
    return {};
}

void MinigameSlider::Init() {
    if (const engine::RectTransform* start = startRect.Get())
        startPosition = start->GetTransform()->GetPosition();
    if (const engine::RectTransform* finish = endRect.Get())
        endPosition = finish->GetTransform()->GetPosition();
    startToEnd = endPosition - startPosition;
    // The squared length saves OnDrag a square root; it stays 0 when both ends coincide.
    startToEndSquareMagniture = glm::dot(startToEnd, startToEnd);
    fingerPosition = startPosition;
    SetProgress(startProgress);
}

// Relies on the startPosition that Init caches; before that, the handle would go to the world
// origin.
void MinigameSlider::Initialize(std::function<void()> finishCallback) {
    if (engine::RectTransform* handle = handleRect.Get()) handle->GetTransform()->SetPosition(startPosition);
    end = false;
    endCallback = std::move(finishCallback);
}

void MinigameSlider::PlaceHandle(const glm::vec3& position) {
    if (engine::RectTransform* handle = handleRect.Get()) handle->GetTransform()->SetPosition(position);
}

// Neither callback runs from here, even past the finish mark. A value of 1.5 puts the handle half
// a track length beyond the end.
void MinigameSlider::SetProgress(float val) {
    progress = val;
    PlaceHandle(startPosition + startToEnd * val);
    Fill(progress);
}

void MinigameSlider::Fill(float fillAmount) {
    if (engine::Image* fill = imageGaugeFill.Get()) fill->SetFillAmount(fillAmount);
}

void MinigameSlider::SetHandleSprite(engine::Sprite* sprite) {
    engine::Image* handle = imageHandle.Get();
    if (handle == nullptr) return;
    handle->sprite = sprite;
    // The fill image goes dark too if it lies under this object.
    for (engine::Image* image : GetSceneObject()->GetComponentsInChildren<engine::Image>(true))
        if (image != handle) image->SetEnabled(false);
}

void MinigameSlider::OnDrag(engine::PointerEventData& data) {
    if (!isInteractable) return;
    // On a canvas the finger meets the track's plane through the canvas's camera (none for an overlay,
    // whose world is the screen's pixels); a slider in the world is seen by the main camera.
    const engine::RectTransform* track = startRect.Get();
    glm::vec3 onPlane;
    if (track && GetSceneObject()->GetComponentInParent<engine::Canvas>() &&
        track->ScreenPointToWorldPoint(data.position, data.pressEventCamera, onPlane))
        fingerPosition = onPlane;
    else if (const engine::Camera* camera = engine::Camera::main())
        fingerPosition = camera->ScreenToWorldPoint(glm::vec3(data.position, 0.0f));
    const glm::vec2 along(startToEnd);
    const glm::vec2 finger = glm::vec2(fingerPosition) - glm::vec2(startPosition);
    // The projection drops the finger's sideways offset. On a flat track from x 100 to x 300, a
    // finger at x 250 gives 150 * 200 / 40000 = 0.75. A track without length gives 0 instead of a
    // division by zero.
    const float p =
        startToEndSquareMagniture > 0.0f ? glm::dot(finger, along) / startToEndSquareMagniture : 0.0f;
    progress = std::clamp(p, 0.0f, 1.0f);
    const glm::vec3 onTrack = startPosition + startToEnd * progress;
    PlaceHandle({onTrack.x, onTrack.y, 0.0f});
    Fill(progress);
    // Exactly 0.95 does not finish yet. The flag is set before the call, so a drag raised inside
    // the callback cannot run it again.
    if (progress > kFinishProgress && !end) {
        end = true;
        if (endCallback) endCallback();
    }
    // Comes after the finish callback, and passes on whatever progress that callback may have set.
    if (OnProgressChange) OnProgressChange(progress);
}

glm::vec3 MinigameSlider::TrackPoint(float fraction) const {
    // The clock is cut into half seconds: at 1.2 s the count is 2, even, so fraction 0.25 lands at
    // 0.75 of the track; at 1.7 s it is 3, odd, and 0.25 stays.
    const bool odd = static_cast<long long>(engine::Time::TimeSinceStart() * 2.0) % 2 != 0;
    const float g = odd ? fraction : 1.0f - fraction;
    const glm::vec3 point = startPosition + startToEnd * g;
    return {point.x, point.y, 0.0f};
}

void MinigameSlider::OnFrame() {
    if (hideAnts || ants.empty()) return;
    AntTrail::Advance(antProgress, antSpeed, engine::Time::DeltaTime());
    const int n = static_cast<int>(ants.size());
    // The markers share one antProgress; the index alone sets each one's place along the trail.
    for (int i = 0; i < n; ++i)
        if (engine::SceneObject* marker = ants[static_cast<size_t>(i)].Get())
            marker->GetTransform()->SetPosition(TrackPoint(AntTrail::Parameter(antProgress, i, n)));
}

// Without this the target stays at the origin, and Update would glide there.
void MiniGameCursor::Init() {
    if (transform != nullptr) target = transform->GetPosition();
}

void MiniGameCursor::SetTargetPosition(const glm::vec3& position) {
    target = {position.x, position.y, transform ? transform->GetPosition().z : position.z};
}

// The target is left as it was, so the next Update pulls the transform back toward it unless a new
// target is set too.
void MiniGameCursor::SetDirectPosition(const glm::vec3& point) {
    if (transform == nullptr) return;
    transform->SetPosition({point.x, point.y, transform->GetPosition().z});
}

void MiniGameCursor::Update(float deltaTime) {
    if (transform == nullptr) return;
    const glm::vec3 position = transform->GetPosition();
    const float distance = glm::distance(position, target);
    if (distance < 0.01f) return;
    const float step = speed * deltaTime;
    // At distance 10, speed 4 and 0.5 s the step is 2, a fifth of the way. A step longer than the
    // distance lands on the target, so it never overshoots; the early return above keeps the
    // divisor away from zero.
    transform->SetPosition(distance < step ? target : position + (target - position) / distance * step);
}
