#pragma once
#include "engine/Renderer.h"
#include "engine/TypeInfo.h"

namespace engine {

class Sprite;

// Draws a sprite.
class SpriteRenderer : public Renderer {
    ENGINE_TYPE(SpriteRenderer, Renderer)
    void Describe(FieldVisitor& visitor) override;

    Ref<Sprite> sprite;
};

}  // namespace engine
