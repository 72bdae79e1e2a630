/*
 * Derives a placement point's positions as a chain, screen to world to navigation mesh, each step
 * taking the one before as input. Initialize runs the chain from a base position; the offset
 * setter reruns it after shifting the screen position.
 */
#include "characters/AnchorPoint.h"

#include "characters/PlaneProj.h"
#include "engine/FieldVisitor.h"

void AnchorPoint::Describe(engine::FieldVisitor& visitor) {
    visitor.Field("screenOffset", screenOffset);
    visitor.Field("forward", forward);
    visitor.Field("takenByLuggage", takenByLuggage);
}

void AnchorPoint::Initialize(glm::vec2 baseScreenPosition, const PlaneProj& planeProj) {
    screenPos = baseScreenPosition + screenOffset;
    worldPos = planeProj.ScreenToWorld(*screenPos);
    navMeshPos = planeProj.WorldToNavmesh(*worldPos);
}

void AnchorPoint::ScreenOffset(glm::vec2 value) {
    // The base is not stored, so the old offset must still be in place here: going from 2 to 5
    // shifts by 3.
    if (screenPos) *screenPos += value - screenOffset;
    screenOffset = value;
    const PlaneProj* projection = PlaneProj::Instance();
    if (projection == nullptr) return;
    if (screenPos) worldPos = projection->ScreenToWorld(*screenPos);
    if (worldPos) navMeshPos = projection->WorldToNavmesh(*worldPos);
}

glm::vec2 AnchorPoint::ScreenDirection() {
    if (forward == glm::vec2(0.0f)) forward = {0.0f, -1.0f};
    return forward;
}
