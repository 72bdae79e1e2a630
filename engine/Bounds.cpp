/*
 * Hands a box's center and size to a visitor under fixed names.
 */
#include "engine/Bounds.h"

#include "engine/FieldVisitor.h"

namespace engine {

void Bounds::Describe(FieldVisitor& v) {
    v.Field("center", center);
    v.Field("size", size);
}

}  // namespace engine
