#pragma once
#include <glm/glm.hpp>
#include <memory>
#include <string_view>

#include "engine/Asset.h"
#include "engine/Bounds.h"
#include "engine/Object.h"
#include "engine/Rect.h"
#include "engine/TypeInfo.h"

namespace engine {

class Texture;

// A rectangle of a texture shown in the world: `rect` in the texture's pixels, `pivot` the point of the
// rectangle (fractions, (0.5, 0.5) the centre) at the object's position, `pixelsPerUnit` pixels in one
// world unit. Loaded by resource path, or made at run time.
class Sprite : public Asset {
public:
    ENGINE_TYPE(Sprite, Asset)
    void Describe(FieldVisitor& visitor) override;

    Ref<Texture> texture;
    Rect rect;
    glm::vec2 pivot{0.5f, 0.5f};
    float pixelsPerUnit = 100.0f;
    // The sliced image's border in pixels of the rect: left, bottom, right, top.
    glm::vec4 border{0.0f};

    // A new sprite; the caller owns it.
    static std::unique_ptr<Sprite> Create(Texture* texture, Rect rect, glm::vec2 pivot = {0.5f, 0.5f},
                                          float pixelsPerUnit = 100.0f);
    // The box it covers in its object's local space (z size 0).
    Bounds bounds() const;
};

}  // namespace engine
