/*
 * Places an object at the depth of a chosen anchor rather than at the depth its own height would
 * give. Enabling schedules one application for the end of the frame; PlaneProj also calls Apply
 * during its re-placement pass. Both routes set the depth and the sprite's sorting order together,
 * so drawing order and position agree.
 */
#include "characters/PlaneAnchor.h"

#include "characters/PlaneProj.h"
#include "engine/FieldVisitor.h"
#include "engine/Log.h"
#include "engine/SceneObject.h"
#include "engine/SpriteRenderer.h"
#include "engine/Transform.h"

void PlaneAnchor::Describe(engine::FieldVisitor& visitor) {
    KTNComponent::Describe(visitor);
    visitor.Field("OffsetAnchor", OffsetAnchor);
}

void PlaneAnchor::OnEnabled() {
    KTNComponent::OnEnabled();
    StartRoutine(ApplyAtEndOfFrame());
}

engine::Routine PlaneAnchor::ApplyAtEndOfFrame() {
    // PlaneProj has a Height of 0 until its Setup runs, and depth is divided by Height; waiting
    // lets a projection enabled in the same frame be ready first.
    co_await engine::WaitForEndOfFrame{};
    if (const PlaneProj* projection = PlaneProj::Instance()) {
        Apply(*projection);
    } else {
        engine::Debug::LogError("No plane proj");
    }
}

engine::SpriteRenderer* PlaneAnchor::spriteRenderer() {
    if (!_spriteRenderer) {
        _spriteRenderer = GetComponent<engine::SpriteRenderer>();
        if (!_spriteRenderer)
            engine::Debug::LogError("No SpriteRendere found on " + GetSceneObject()->GetName());
    }
    return _spriteRenderer.Get();
}

void PlaneAnchor::Apply(const PlaneProj& planeProj) {
    // With Depth 11 and Height 12, an anchor at screen height -3 gives z = 11 * (-0.25 - 0.5) =
    // -8.25, and with a factor of 10 the sorting order 82.
    const float z = planeProj.ScreenToWorld(OffsetAnchor.ScreenPosition()).z;
    engine::Transform* transform = GetTransform();
    const glm::vec3 position = transform->GetPosition();
    transform->SetPosition({position.x, position.y, z});
    // An object without a sprite renderer still gets its depth; just the sorting order is skipped.
    if (engine::SpriteRenderer* renderer = spriteRenderer())
        renderer->sortingOrder = planeProj.GetSortingOrder(z);
}
