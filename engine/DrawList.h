#pragma once
#include <vector>

#include "engine/Bounds.h"
#include "engine/Color.h"

namespace engine {

class Renderer;
class Sprite;
class Mesh;
class Material;
class Camera;
class RenderTexture;

// One thing shown, as a presenter would draw it.
struct DrawItem {
    const Renderer* renderer;
    Bounds bounds;  // world space
    const Sprite* sprite;
    const Mesh* mesh;
    const Material* material;
    Color color;  // Renderer::EffectiveColor
    int sortingOrder;
    bool masked;  // shown only inside or only outside sprite masks
};

// What the current runtime shows: every enabled renderer on an active object that draws, in drawing order:
// by sorting order, then farther from the main camera first (distance along its view), then creation order.
std::vector<DrawItem> DrawList();

// A camera that draws into a render texture instead of the screen (a window's view shown by a raw image).
struct TextureView {
    const Camera* camera;
    const RenderTexture* target;
};

// The drawing cameras of the current runtime that render into a texture, in drawing order.
std::vector<TextureView> TextureViews();

}  // namespace engine
