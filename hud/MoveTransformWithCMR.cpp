/*
 * Flies an object along a curve. MoveTransform stores the flight in a mover component and switches
 * it on; OnFrame advances it, then switches it off and reports the arrival.
 */
#include "hud/MoveTransformWithCMR.h"

#include <algorithm>
#include <glm/geometric.hpp>

#include "engine/SceneObject.h"
#include "engine/Time.h"
#include "engine/Transform.h"
#include "framework/CatmullRom.h"

void MoveTransformWithCMR::MoveTransform(engine::Transform* transform, glm::vec3 start, glm::vec3 end,
                                         int travelDuration, float controlPointInfluenceFactor,
                                         std::function<void()> onArrived) {
    if (transform == nullptr) return;
    engine::SceneObject* object = transform->GetSceneObject();
    auto* mover = object->GetComponent<MoveTransformWithCMR>();
    if (mover == nullptr) mover = object->AddComponent<MoveTransformWithCMR>();
    mover->elapsed = 0.0f;
    mover->SetEnabled(true);
    mover->start = start;
    mover->end = end;
    mover->travelDuration = travelDuration;
    mover->controlPointInfluenceFactor = controlPointInfluenceFactor;
    mover->onArrived = std::move(onArrived);
    transform->SetPosition(start);
}

// A duration of 0 or less arrives on the first frame. Clamping t to 1 makes a late frame end the
// curve and not overshoot it.
void MoveTransformWithCMR::OnFrame() {
    elapsed += engine::Time::DeltaTime() * 1000.0f;
    const float t = travelDuration > 0 ? std::min(elapsed / static_cast<float>(travelDuration), 1.0f) : 1.0f;
    // With a distance of 4 and a factor of 0.5 the outer points lie 2 below start and end.
    const glm::vec3 below(0.0f, -controlPointInfluenceFactor * glm::distance(start, end), 0.0f);
    GetTransform()->SetPosition(KTN::CatmullRom::Get(start + below, start, end, end + below, t));
    if (t < 1.0f) return;
    // Switching off and moving the callback to a local come before the call, so the callback may
    // start a new flight on this same object: its settings are not undone, and the running
    // function is not overwritten.
    SetEnabled(false);
    if (auto arrived = std::move(onArrived)) arrived();
}
