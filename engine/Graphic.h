#pragma once
#include "engine/Color.h"
#include "engine/Component.h"
#include "engine/Object.h"
#include "engine/Rect.h"
#include "engine/TypeInfo.h"

namespace engine {

class Canvas;
class Material;
class RectTransform;
class Sprite;
class Texture;

// Something an interface element shows inside its RectTransform: tinted by `color`, drawn with `material`
// (none: the default), and, as a raycast target, hit by the pointer.
class Graphic : public Component {
public:
    ENGINE_TYPE(Graphic, Component)
    void Describe(FieldVisitor& visitor) override;
    void OnEnabled() override;
    void OnDisabled() override;

    Color color = Color::white;
    Ref<Material> material;
    bool raycastTarget = true;

    // False for a graphic that only takes the pointer: the draw lists leave it out.
    virtual bool Draws() const { return true; }
    RectTransform* rectTransform() const;
    // The nearest canvas on the object or above it; none outside any canvas.
    Canvas* canvas() const;

private:
    mutable Ref<RectTransform> cachedRect;  // raycasts ask for it for every graphic
};

// How an image fills its rectangle: stretched whole, partly by its fill, as nine slices by its sprite's
// border (corners at their size, edges stretched along one axis, the centre along both), or repeated at
// the sprite's size from the bottom left. The values are those the scene files hold.
enum class ImageType { Simple = 0, Filled = 1, Sliced = 2, Tiled = 3 };
// The way a filled image grows: from one side to the other, or round a corner, an edge's middle or the
// centre. The values are those the scene files hold.
enum class FillMethod { Horizontal = 0, Vertical = 1, Radial360 = 2, Radial90 = 3, Radial180 = 4 };
// Where a fill starts. Horizontal: Left, Right; vertical: Bottom, Top; radial 90: the corner; radial 180:
// the edge; radial 360: the side it starts towards.
namespace FillOrigin {
inline constexpr int Left = 0, Right = 1;
inline constexpr int Bottom = 0, Top = 1;
namespace Radial90 {
inline constexpr int BottomLeft = 0, TopLeft = 1, TopRight = 2, BottomRight = 3;
}
namespace Radial180 {
inline constexpr int Bottom = 0, Left = 1, Top = 2, Right = 3;
}
namespace Radial {
inline constexpr int Bottom = 0, Right = 1, Top = 2, Left = 3;
}
}  // namespace FillOrigin

// A sprite in an interface element, whole or partly filled.
class Image : public Graphic {
public:
    ENGINE_TYPE(Image, Graphic)
    void Describe(FieldVisitor& visitor) override;

    Ref<Sprite> sprite;
    ImageType type = ImageType::Simple;
    FillMethod fillMethod = FillMethod::Radial360;
    int fillOrigin = 0;
    bool fillClockwise = true;  // radial fills only

    // A simple or filled image shows the sprite at its own proportions, placed in the rectangle by its pivot.
    bool preserveAspect = false;

    // The filled part, 0..1 (values outside are clamped).
    float fillAmount() const { return fill; }
    void SetFillAmount(float value);

    // Sizes the rectangle to the sprite's pixels (nothing without a sprite).
    void SetNativeSize();
    // The part of the rectangle the sprite covers (all of it unless the aspect is preserved), local space.
    Rect DrawnRect() const;
    // The rectangle's units one sprite pixel covers at a sliced image's corners and in a tile: 100 over the
    // sprite's pixels per unit (1 without a sprite), as a canvas takes 100 pixels to a unit.
    float UnitsPerSpritePixel() const;

private:
    float fill = 1.0f;
};

// A texture in an interface element, whole or the part `uvRect` gives (fractions of the texture: (0, 0, 1, 1)
// is all of it), tinted like any graphic.
class RawImage : public Graphic {
public:
    ENGINE_TYPE(RawImage, Graphic)
    void Describe(FieldVisitor& visitor) override;

    Ref<Texture> texture;
    Rect uvRect{0.0f, 0.0f, 1.0f, 1.0f};
};

}  // namespace engine
