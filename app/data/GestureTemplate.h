#pragma once
#include "app/data/Fwd.h"
#include "app/data/GestureType.h"

namespace engine {
class FieldVisitor;
}

// One row of a gesture list: the popup template for a gesture type.
struct GestureTemplate {
    void Describe(engine::FieldVisitor& visitor);

    GestureType type = GestureType::SingleSwipe;
    BaseGesture* templateForType = nullptr;
};
