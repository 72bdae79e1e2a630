#pragma once
#include "app/data/GestureType.h"

namespace engine {
class FieldVisitor;
}
class BaseGesture;

// One row of a gesture list: the popup template for a gesture type.
struct GestureTemplate {
    void Describe(engine::FieldVisitor& visitor);

    GestureType type = GestureType::SingleSwipe;
    BaseGesture* templateForType = nullptr;
};
