/*
 * Exposes a path's corners and status to a visitor, and resets both together so that a cleared
 * path reads as invalid.
 */
#include "engine/NavMeshPath.h"

#include "engine/FieldVisitor.h"

namespace engine {

void NavMeshPath::Describe(FieldVisitor& v) {
    v.Field("corners", corners);
    v.Field("status", status);
}

void NavMeshPath::ClearCorners() {
    corners.clear();
    status = NavMeshPathStatus::PathInvalid;
}

}  // namespace engine
