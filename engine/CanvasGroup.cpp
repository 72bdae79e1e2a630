#include "engine/CanvasGroup.h"

#include "engine/FieldVisitor.h"

namespace engine {

void CanvasGroup::Describe(FieldVisitor& visitor) {
    Component::Describe(visitor);
    visitor.Field("alpha", alpha);
}

}  // namespace engine
