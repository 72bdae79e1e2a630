/*
 * Adds the walkable flag to the fields described by Component.
 */
#include "engine/NavMeshArea.h"

#include "engine/FieldVisitor.h"

namespace engine {

void NavMeshArea::Describe(FieldVisitor& v) {
    Component::Describe(v);
    v.Field("walkable", walkable);
}

}  // namespace engine
