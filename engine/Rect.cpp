/*
 * Hands a rectangle's four fields to a visitor under fixed names.
 */
#include "engine/Rect.h"

#include "engine/FieldVisitor.h"

namespace engine {

void Rect::Describe(FieldVisitor& v) {
    v.Field("x", x);
    v.Field("y", y);
    v.Field("width", width);
    v.Field("height", height);
}

}  // namespace engine
