#include "hud/SimpleInstancedMaterialControl.h"

#include "engine/FieldVisitor.h"
#include "engine/SceneObject.h"
#include "engine/Sprite.h"
#include "engine/SpriteRenderer.h"

void SimpleInstancedMaterialControl::Describe(engine::FieldVisitor& visitor) {
    KTNComponent::Describe(visitor);
    visitor.Field("spriteRenderer", spriteRenderer);
}

void SimpleInstancedMaterialControl::BlinkTint(engine::Color /*color*/, int /*numberOfBlinks*/,
                                               int /*blinkDuration*/) {
    Record("BlinkTint");
}

void SimpleInstancedMaterialControl::SetDefaultTintAndApply(engine::Color color) {
    Record("SetDefaultTintAndApply");
    defaultTint = color;
    if (engine::SpriteRenderer* renderer = GetSpriteRenderer()) renderer->color = color;
}

void SimpleInstancedMaterialControl::SetTint(engine::Color color) {
    Record("SetTint");
    if (engine::SpriteRenderer* renderer = GetSpriteRenderer()) renderer->color = color;
}

void SimpleInstancedMaterialControl::SetObjectVisibility(bool visible) {
    Record(visible ? "ShowObject" : "HideObject");
    if (engine::SpriteRenderer* renderer = GetSpriteRenderer()) renderer->SetEnabled(visible);
}

engine::Sprite* SimpleInstancedMaterialControl::GetSprite() const {
    engine::SpriteRenderer* renderer = GetSpriteRenderer();
    return renderer ? renderer->sprite.Get() : nullptr;
}

engine::SpriteRenderer* SimpleInstancedMaterialControl::GetSpriteRenderer() const {
    if (engine::SpriteRenderer* renderer = spriteRenderer.Get()) return renderer;
    return GetComponent<engine::SpriteRenderer>();
}
