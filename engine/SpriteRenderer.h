#pragma once
#include "engine/Renderer.h"

namespace engine {

class Sprite;

// How a sprite meets sprite masks: not at all, shown only inside them, or only outside them.
enum class SpriteMaskInteraction { None, VisibleInsideMask, VisibleOutsideMask };

// Draws a sprite, tinted by `color`. Mirroring is a negative scale of the transform.
class SpriteRenderer : public Renderer {
public:
    ENGINE_TYPE(SpriteRenderer, Renderer)
    void Describe(FieldVisitor& visitor) override;

    Ref<Sprite> sprite;
    Color color = Color::white;
    SpriteMaskInteraction maskInteraction = SpriteMaskInteraction::None;

    Bounds ShapeBounds() const override;
    Color ShapeColor() const override { return color; }
    const Sprite* DrawnSprite() const override { return sprite.Get(); }
};

// The shape through which masked sprites show; not drawn itself.
class SpriteMask : public Renderer {
public:
    ENGINE_TYPE(SpriteMask, Renderer)
    void Describe(FieldVisitor& visitor) override;

    Ref<Sprite> sprite;

    Bounds ShapeBounds() const override;
    bool IsDrawn() const override { return false; }
};

}  // namespace engine
