/*
 * Lists a sprite's fields for the visitor, builds sprites at run time and derives their local box.
 */
#include "engine/Sprite.h"

#include "engine/FieldVisitor.h"
#include "engine/Texture.h"

namespace engine {

void Sprite::Describe(FieldVisitor& v) {
    Asset::Describe(v);
    v.Field("texture", texture);
    v.Field("rect", rect);
    v.Field("pivot", pivot);
    v.Field("pixelsPerUnit", pixelsPerUnit);
    v.Field("border", border);
}

std::unique_ptr<Sprite> Sprite::Create(Texture* texture, Rect rect, glm::vec2 pivot, float pixelsPerUnit) {
    auto sprite = std::make_unique<Sprite>();
    sprite->texture = texture;
    sprite->rect = rect;
    sprite->pivot = pivot;
    sprite->pixelsPerUnit = pixelsPerUnit;
    if (texture) sprite->SetName(texture->GetName());
    return sprite;
}

Bounds Sprite::bounds() const {
    // A zero or negative pixelsPerUnit gives a box of zero size instead of a division by zero.
    const float scale = pixelsPerUnit > 0.0f ? 1.0f / pixelsPerUnit : 0.0f;
    const glm::vec2 size = rect.size() * scale;
    // With pivot (0, 0), 200 by 100 pixels at 100 per unit give size (2, 1) and centre (1, 0.5).
    const glm::vec2 center = (glm::vec2(0.5f) - pivot) * size;
    return {{center.x, center.y, 0.0f}, {size.x, size.y, 0.0f}};
}

}  // namespace engine
