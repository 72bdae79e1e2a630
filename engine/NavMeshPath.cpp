#include "engine/NavMeshPath.h"

#include "engine/FieldVisitor.h"

namespace engine {

void NavMeshPath::Describe(FieldVisitor& v) {
    v.Field("corners", corners);
    v.Field("status", status);
}

}  // namespace engine
