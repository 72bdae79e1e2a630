#pragma once
#include "characters/AnchorReference.h"
#include "engine/Object.h"
#include "engine/TypeInfo.h"
#include "framework/KTNComponent.h"

namespace engine {
class SpriteRenderer;
}
class PlaneProj;

// Gives a sprite the depth of an anchor point.
class PlaneAnchor : public KTN::KTNComponent {
public:
    ENGINE_TYPE(PlaneAnchor, KTN::KTNComponent)
    void Describe(engine::FieldVisitor& visitor) override;

    // Applies itself at the end of the frame with the projection singleton.
    void OnEnabled() override;
    // The object takes the depth of the anchor's screen position; its sprite the matching order.
    void Apply(const PlaneProj& planeProj);
    // The object's sprite renderer, looked up when missing; none (with an error line) without one.
    engine::SpriteRenderer* spriteRenderer();

    AnchorReference OffsetAnchor;

private:
    engine::Routine ApplyAtEndOfFrame();
    engine::Ref<engine::SpriteRenderer> _spriteRenderer;
};
