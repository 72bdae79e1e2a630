/*
 * Holds the data side of interface graphics: their described fields, their place in the registry
 * and the geometry of an image. A graphic is in InterfaceRegistry's list from OnEnabled to
 * OnDisabled. The image methods reach their rectangle through the cached rectTransform and combine
 * it with the sprite's size.
 */
#include "engine/Graphic.h"

#include <algorithm>
#include <cmath>

#include "engine/Canvas.h"
#include "engine/FieldVisitor.h"
#include "engine/InterfaceRegistry.h"
#include "engine/Material.h"
#include "engine/RectTransform.h"
#include "engine/RuntimeLocal.h"
#include "engine/SceneObject.h"
#include "engine/Sprite.h"
#include "engine/Texture.h"

namespace engine {

void Graphic::Describe(FieldVisitor& v) {
    Component::Describe(v);
    v.Field("color", color);
    v.Field("material", material);
    v.Field("raycastTarget", raycastTarget);
}

void Graphic::OnEnabled() {
    InterfaceRegistry::Enlist(&InterfaceRegistry::graphics, static_cast<Graphic*>(this));
}

void Graphic::OnDisabled() {
    InterfaceRegistry::Delist(&InterfaceRegistry::graphics, static_cast<Graphic*>(this));
}

RectTransform* Graphic::rectTransform() const {
    RectTransform* rect = cachedRect.Get();
    // Looks the component up again when the cached reference is empty or its target has been asked
    // to be destroyed, so a dying rectangle is not handed out from the cache.
    if (!rect || rect->GetLifecycleDestroyRequested()) {
        rect = GetComponent<RectTransform>();
        cachedRect = rect;
    }
    return rect;
}

Canvas* Graphic::canvas() const {
    return CanvasOf(GetSceneObject());
}

void Image::Describe(FieldVisitor& v) {
    Graphic::Describe(v);
    v.Field("sprite", sprite);
    v.Field("type", type);
    v.Field("fillMethod", fillMethod);
    v.Field("fillOrigin", fillOrigin);
    v.Field("fillClockwise", fillClockwise);
    v.Field("fillAmount", fill);
    // The visitor may have written any value into `fill`, so the 0..1 range SetFillAmount keeps is
    // restored here.
    fill = std::clamp(fill, 0.0f, 1.0f);
    v.Field("preserveAspect", preserveAspect);
}

float Image::UnitsPerSpritePixel() const {
    // A zero, negative or non-finite value falls back to 1, which keeps the division finite. A
    // sprite with 50 pixels per unit gives 2.
    return sprite && sprite->pixelsPerUnit > 0.0f && std::isfinite(sprite->pixelsPerUnit)
               ? 100.0f / sprite->pixelsPerUnit
               : 1.0f;
}

void RawImage::Describe(FieldVisitor& v) {
    Graphic::Describe(v);
    v.Field("texture", texture);
    v.Field("uvRect", uvRect);
}

void Image::SetFillAmount(float value) {
    fill = std::clamp(value, 0.0f, 1.0f);
}

void Image::SetNativeSize() {
    RectTransform* rect = rectTransform();
    if (!sprite || !rect) return;
    const glm::vec2 pixels = sprite->rect.size();
    rect->SetSizeWithCurrentAnchors(RectTransform::Axis::Horizontal, pixels.x);
    rect->SetSizeWithCurrentAnchors(RectTransform::Axis::Vertical, pixels.y);
}

Rect Image::DrawnRect() const {
    const RectTransform* rect = rectTransform();
    const Rect whole = rect ? rect->rect() : Rect{};
    const bool stretched = type == ImageType::Simple || type == ImageType::Filled;
    // The aspect applies to simple and filled images only, and the size checks keep both divisions
    // below away from zero.
    if (!preserveAspect || !stretched || !sprite || sprite->rect.width <= 0.0f ||
        sprite->rect.height <= 0.0f || whole.width <= 0.0f || whole.height <= 0.0f)
        return whole;
    const float spriteAspect = sprite->rect.width / sprite->rect.height;
    glm::vec2 size = whole.size();
    // Shrinks the side that is too long. A square sprite in a 200 by 100 rectangle has aspect 1
    // against 2, so the width becomes 100.
    if (size.x / size.y > spriteAspect)
        size.x = size.y * spriteAspect;
    else
        size.y = size.x / spriteAspect;
    const glm::vec2 pivot = rect->pivot;
    // The pivot shares out the space left over: with 100 spare units across, pivot 0.5 moves the
    // image 50 to the right and pivot 0 leaves it at the left edge.
    const glm::vec2 origin = whole.position() + (whole.size() - size) * pivot;
    return {origin.x, origin.y, size.x, size.y};
}

}  // namespace engine
