#pragma once
#include "engine/Bounds.h"
#include "engine/Component.h"
#include "engine/TypeInfo.h"

namespace engine {

// Base of everything that is drawn: what it covers and in which order it is drawn. Nothing is drawn yet;
// the state is what tests and the game inspect. Switching it off is disabling the component.
class Renderer : public Component {
public:
    ENGINE_TYPE(Renderer, Component)
    void Describe(FieldVisitor& visitor) override;

    // The box covered, in the object's local space (a drawn shape sets it from what it draws).
    Bounds localBounds;
    // Higher orders are drawn later, over lower ones.
    int sortingOrder = 0;

    // The box covered in world space: the axis-aligned box around localBounds taken through the object's
    // transform.
    Bounds bounds() const;
};

}  // namespace engine
