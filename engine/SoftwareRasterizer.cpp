#include "engine/SoftwareRasterizer.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <optional>

#include "engine/Camera.h"
#include "engine/Canvas.h"
#include "engine/CanvasGroup.h"
#include "engine/DrawList.h"
#include "engine/FontFace.h"
#include "engine/Graphic.h"
#include "engine/InterfaceDrawList.h"
#include "engine/RectTransform.h"
#include "engine/Renderer.h"
#include "engine/Runtime.h"
#include "engine/SceneObject.h"
#include "engine/Screen.h"
#include "engine/Sprite.h"
#include "engine/SpriteRenderer.h"
#include "engine/Text.h"
#include "engine/Texture.h"
#include "engine/Transform.h"
#include "engine/VideoPlayer.h"
#include "engine/VideoSystem.h"

namespace engine {

void Picture::Resize(int newWidth, int newHeight) {
    width = std::max(newWidth, 0);
    height = std::max(newHeight, 0);
    pixels.resize(static_cast<size_t>(width) * static_cast<size_t>(height));
}

Color32 Picture::At(int x, int y) const {
    if (x < 0 || y < 0 || x >= width || y >= height) return {};
    return pixels[static_cast<size_t>(height - 1 - y) * static_cast<size_t>(width) + static_cast<size_t>(x)];
}

namespace {

uint8_t ToByte(float value) {
    if (!(value > 0.0f)) return 0;  // NaN too
    if (value >= 1.0f) return 255;
    return static_cast<uint8_t>(value * 255.0f + 0.5f);
}

Color32 ToColor32(const Color& c) {
    return {ToByte(c.r), ToByte(c.g), ToByte(c.b), ToByte(c.a)};
}

uint8_t Mul(unsigned a, unsigned b) {
    return static_cast<uint8_t>((a * b + 127) / 255);
}

Color32 Modulate(Color32 s, Color32 t) {
    return {Mul(s.r, t.r), Mul(s.g, t.g), Mul(s.b, t.b), Mul(s.a, t.a)};
}

// Source over destination, straight alpha.
inline void Blend(Color32& d, Color32 s) {
    if (s.a == 255) {
        d = s;
        return;
    }
    if (s.a == 0) return;
    const unsigned a = s.a, ia = 255 - a;
    d.r = static_cast<uint8_t>((s.r * a + d.r * ia + 127) / 255);
    d.g = static_cast<uint8_t>((s.g * a + d.g * ia + 127) / 255);
    d.b = static_cast<uint8_t>((s.b * a + d.b * ia + 127) / 255);
    d.a = static_cast<uint8_t>(a + (d.a * ia + 127) / 255);
}

bool Finite(glm::vec2 p) {
    return std::isfinite(p.x) && std::isfinite(p.y);
}

// A pixel rectangle, y from the bottom, maxima exclusive.
struct Clip {
    int x0 = 0, y0 = 0, x1 = 0, y1 = 0;
    bool Empty() const { return x0 >= x1 || y0 >= y1; }
    Clip Intersect(const Clip& o) const {
        return {std::max(x0, o.x0), std::max(y0, o.y0), std::min(x1, o.x1), std::min(y1, o.y1)};
    }
};

// The pixels whose centres lie in [lo, hi), clamped to [0, limit].
void Span(float lo, float hi, int limit, int& first, int& end) {
    const float l = std::clamp(std::ceil(lo - 0.5f), 0.0f, static_cast<float>(limit));
    const float h = std::clamp(std::ceil(hi - 0.5f), 0.0f, static_cast<float>(limit));
    first = static_cast<int>(l);
    end = static_cast<int>(h);
}

Clip BoundsOf(const glm::vec2* points, int count, int width, int height) {
    float minX = points[0].x, maxX = points[0].x, minY = points[0].y, maxY = points[0].y;
    for (int i = 1; i < count; ++i) {
        minX = std::min(minX, points[i].x);
        maxX = std::max(maxX, points[i].x);
        minY = std::min(minY, points[i].y);
        maxY = std::max(maxY, points[i].y);
    }
    Clip c;
    Span(minX, maxX, width, c.x0, c.x1);
    Span(minY, maxY, height, c.y0, c.y1);
    return c;
}

// The part of an image's rectangle its fill shows, by the point's fractions (u across, v up).
struct FillShape {
    FillMethod method = FillMethod::Horizontal;
    int origin = 0;
    bool clockwise = true;
    float amount = 1.0f;

    bool Shows(float u, float v) const {
        switch (method) {
            case FillMethod::Horizontal:
                return origin == FillOrigin::Right ? u >= 1.0f - amount : u <= amount;
            case FillMethod::Vertical:
                return origin == FillOrigin::Top ? v >= 1.0f - amount : v <= amount;
            case FillMethod::Radial360: {
                if (amount >= 1.0f) return true;
                // The angle from the origin's direction, turning the fill's way, as a fraction of a turn.
                const float start = static_cast<float>(origin) * 0.25f;  // bottom, right, top, left
                float angle = std::atan2(u - 0.5f, -(v - 0.5f)) / (2.0f * std::numbers::pi_v<float>);
                if (!clockwise) angle = -angle;
                float turn = angle - (clockwise ? start : -start);
                turn -= std::floor(turn);
                return turn <= amount;
            }
        }
        return true;
    }
};

// The texels of a sprite's rect, ready to sample.
struct Source {
    const Color32* texels = nullptr;
    int textureWidth = 0;
    int x0 = 0, y0 = 0, x1 = 0, y1 = 0;  // the rect, clamped to the texture, maxima exclusive

    int Column(float u) const {
        const int x = x0 + static_cast<int>(std::floor(u * static_cast<float>(x1 - x0)));
        return std::clamp(x, x0, x1 - 1);
    }
    int Row(float v) const {
        const int y = y0 + static_cast<int>(std::floor(v * static_cast<float>(y1 - y0)));
        return std::clamp(y, y0, y1 - 1);
    }
};

// The sprite's pixels, or false when it has none to show.
bool SourceOf(const Sprite* sprite, Source& out) {
    const Texture* texture = sprite ? sprite->texture.Get() : nullptr;
    if (!texture || texture->width <= 0 || texture->height <= 0) return false;
    const auto& pixels = texture->pixels();
    if (pixels.size() != static_cast<size_t>(texture->width) * static_cast<size_t>(texture->height))
        return false;
    const Rect& r = sprite->rect;
    if (!std::isfinite(r.x) || !std::isfinite(r.y) || !std::isfinite(r.width) || !std::isfinite(r.height))
        return false;
    const auto clampTo = [](float v, int limit) {
        return static_cast<int>(std::clamp(v, 0.0f, static_cast<float>(limit)));
    };
    out.texels = pixels.data();
    out.textureWidth = texture->width;
    out.x0 = clampTo(std::floor(r.xMin()), texture->width);
    out.x1 = clampTo(std::ceil(r.xMax()), texture->width);
    out.y0 = clampTo(std::floor(r.yMin()), texture->height);
    out.y1 = clampTo(std::ceil(r.yMax()), texture->height);
    return out.x0 < out.x1 && out.y0 < out.y1;
}

}  // namespace

Color32 PlaceholderColor(std::string_view name) {
    uint32_t h = 2166136261u;  // FNV-1a
    for (char c : name) {
        h ^= static_cast<uint8_t>(c);
        h *= 16777619u;
    }
    h ^= h >> 15;
    h *= 0x2c1b3c6du;
    h ^= h >> 12;
    // A hue from the name, saturation and value in a band that stays readable under black or white text.
    const float hue = static_cast<float>(h % 360u) / 60.0f;
    const float saturation = 0.40f + static_cast<float>((h >> 9) % 31u) / 100.0f;
    const float value = 0.70f + static_cast<float>((h >> 17) % 26u) / 100.0f;
    const float chroma = value * saturation;
    const float x = chroma * (1.0f - std::fabs(std::fmod(hue, 2.0f) - 1.0f));
    float r = 0, g = 0, b = 0;
    switch (static_cast<int>(hue)) {
        case 0:
            r = chroma, g = x;
            break;
        case 1:
            r = x, g = chroma;
            break;
        case 2:
            g = chroma, b = x;
            break;
        case 3:
            g = x, b = chroma;
            break;
        case 4:
            r = x, b = chroma;
            break;
        default:
            r = chroma, b = x;
            break;
    }
    const float m = value - chroma;
    return {ToByte(r + m), ToByte(g + m), ToByte(b + m), 255};
}

// The lean of italic text: across per pixel up, about twelve degrees.
constexpr float kItalicSlant = 0.21f;

struct SoftwareRasterizer::Impl {
    Picture* picture = nullptr;
    int width = 0, height = 0;
    Clip screen;
    std::vector<int> columns;         // texel column per pixel column of the quad being drawn
    std::optional<Clip> spriteMasks;  // this frame's, once asked for

    Color32* Row(int y) { return picture->pixels.data() + static_cast<size_t>(height - 1 - y) * width; }

    void Clear(Color32 color) { std::fill(picture->pixels.begin(), picture->pixels.end(), color); }

    void FillRect(const Clip& area, Color32 color) {
        const Clip c = area.Intersect(screen);
        if (c.Empty() || color.a == 0) return;
        for (int y = c.y0; y < c.y1; ++y) {
            Color32* row = Row(y);
            if (color.a == 255)
                std::fill(row + c.x0, row + c.x1, color);
            else
                for (int x = c.x0; x < c.x1; ++x) Blend(row[x], color);
        }
    }

    // A quad with corners bottom left, top left, top right, bottom right (screen pixels, y up): the
    // sprite's texels across it tinted, or the tint alone; only where `fill` shows and inside `clip`.
    // The covered pixels, for an outline.
    Clip Quad(const glm::vec2 c[4], const Source* source, Color32 tint, const FillShape* fill, Clip clip) {
        for (int i = 0; i < 4; ++i)
            if (!Finite(c[i])) return {};
        const glm::vec2 o = c[0], ex = c[3] - c[0], ey = c[1] - c[0];
        const float det = ex.x * ey.y - ex.y * ey.x;
        if (!(std::fabs(det) > 1e-6f) || !std::isfinite(det)) return {};
        const Clip box = BoundsOf(c, 4, width, height);
        const Clip area = box.Intersect(clip).Intersect(screen);
        if (area.Empty() || tint.a == 0) return box;
        if (ex.y == 0.0f && ey.x == 0.0f) {
            AxisAligned(o, ex.x, ey.y, area, source, tint, fill);
            return box;
        }
        // Any other parallelogram: each pixel centre back to the quad's fractions.
        const float dudx = ey.y / det, dvdx = -ex.y / det;
        for (int y = area.y0; y < area.y1; ++y) {
            Color32* row = Row(y);
            const glm::vec2 d(static_cast<float>(area.x0) + 0.5f - o.x, static_cast<float>(y) + 0.5f - o.y);
            float u = (d.x * ey.y - d.y * ey.x) / det;
            float v = (ex.x * d.y - ex.y * d.x) / det;
            for (int x = area.x0; x < area.x1; ++x, u += dudx, v += dvdx) {
                if (u < 0.0f || u >= 1.0f || v < 0.0f || v >= 1.0f) continue;
                if (fill && !fill->Shows(u, v)) continue;
                Color32 s = tint;
                if (source)
                    s = Modulate(source->texels[static_cast<size_t>(source->Row(v)) * source->textureWidth +
                                                source->Column(u)],
                                 tint);
                Blend(row[x], s);
            }
        }
        return box;
    }

    void AxisAligned(glm::vec2 o, float sx, float sy, const Clip& area, const Source* source, Color32 tint,
                     const FillShape* fill) {
        const auto u = [&](int x) {
            return std::clamp((static_cast<float>(x) + 0.5f - o.x) / sx, 0.0f, 1.0f);
        };
        const auto v = [&](int y) {
            return std::clamp((static_cast<float>(y) + 0.5f - o.y) / sy, 0.0f, 1.0f);
        };
        if (!source && !fill) return FillRect(area, tint);
        if (source) {
            columns.resize(static_cast<size_t>(area.x1 - area.x0));
            for (int x = area.x0; x < area.x1; ++x) columns[x - area.x0] = source->Column(u(x));
        }
        const bool opaqueTint = tint.r == 255 && tint.g == 255 && tint.b == 255 && tint.a == 255;
        for (int y = area.y0; y < area.y1; ++y) {
            Color32* row = Row(y);
            const float vy = v(y);
            const Color32* texels =
                source ? source->texels + static_cast<size_t>(source->Row(vy)) * source->textureWidth
                       : nullptr;
            for (int x = area.x0; x < area.x1; ++x) {
                if (fill && !fill->Shows(u(x), vy)) continue;
                if (!texels) {
                    Blend(row[x], tint);
                    continue;
                }
                const Color32 texel = texels[columns[x - area.x0]];
                Blend(row[x], opaqueTint ? texel : Modulate(texel, tint));
            }
        }
    }

    // A one-pixel outline just inside `box`.
    void Outline(const Clip& box, Color32 color, const Clip& clip) {
        if (box.Empty()) return;
        const Clip edges[4] = {{box.x0, box.y0, box.x1, box.y0 + 1},
                               {box.x0, box.y1 - 1, box.x1, box.y1},
                               {box.x0, box.y0 + 1, box.x0 + 1, box.y1 - 1},
                               {box.x1 - 1, box.y0 + 1, box.x1, box.y1 - 1}};
        for (const Clip& edge : edges) FillRect(edge.Intersect(clip), color);
    }

    // A glyph's coverage with its pen at (penX, penY) on the baseline, in `color`; `slant` shifts each row
    // right by that share of its height above the baseline (an italic's lean).
    void Glyph(const FontFace::GlyphBitmap& glyph, int penX, int penY, Color32 color, const Clip& clip,
               float slant = 0.0f) {
        const Clip c = clip.Intersect(screen);
        const int left = penX + glyph.left, top = penY + glyph.top;  // above the top row
        for (int r = 0; r < glyph.height; ++r) {
            const int y = top - 1 - r;
            if (y < c.y0 || y >= c.y1) continue;
            Color32* row = Row(y);
            const unsigned char* coverage = glyph.coverage.data() + static_cast<size_t>(r) * glyph.width;
            const int shift = static_cast<int>(std::lround(slant * (static_cast<float>(y - penY) + 0.5f)));
            for (int k = 0; k < glyph.width; ++k) {
                const int x = left + k + shift;
                if (x < c.x0 || x >= c.x1 || coverage[k] == 0) continue;
                Color32 s = color;
                s.a = Mul(color.a, coverage[k]);
                Blend(row[x], s);
            }
        }
    }

    // A placeholder: the quad in the name's colour, a darker outline, the name in small text.
    void Placeholder(const glm::vec2 c[4], std::string_view name, float alpha, const Clip& clip) {
        Color32 fill = PlaceholderColor(name);
        fill.a = ToByte(alpha);
        if (fill.a == 0) return;
        const Clip box = Quad(c, nullptr, fill, nullptr, clip);
        if (box.Empty()) return;
        const bool axisAligned = c[0].y == c[3].y && c[0].x == c[1].x;
        if (axisAligned) Outline(box, {Mul(fill.r, 150), Mul(fill.g, 150), Mul(fill.b, 150), fill.a}, clip);
        constexpr int kLabelSize = 14;
        const FontFace* font = FontFace::Default();
        if (!font || !axisAligned || box.x1 - box.x0 < 40 || box.y1 - box.y0 < kLabelSize + 6) return;
        const bool light = fill.r * 299 + fill.g * 587 + fill.b * 114 > 128 * 1000;
        const Color32 ink = light ? Color32{0, 0, 0, fill.a} : Color32{255, 255, 255, fill.a};
        const Clip inside = Clip{box.x0 + 2, box.y0 + 2, box.x1 - 2, box.y1 - 2}.Intersect(clip);
        float pen = static_cast<float>(box.x0 + 3);
        const int baseline = box.y1 - 3 - static_cast<int>(std::ceil(font->Ascent() * kLabelSize));
        for (char ch : name) {
            const char32_t character = static_cast<uint8_t>(ch);
            if (pen >= static_cast<float>(inside.x1)) break;
            Glyph(font->Rasterize(character, kLabelSize), static_cast<int>(std::lround(pen)), baseline, ink,
                  inside);
            pen += font->Advance(character) * kLabelSize;
        }
    }

    // The rectangle around every enabled sprite mask's bounds, seen through `camera`.
    const Clip& SpriteMasks(const Camera* camera) {
        if (spriteMasks) return *spriteMasks;
        spriteMasks = Clip{};
        Runtime* runtime = Runtime::TryCurrent();
        if (!runtime || !camera) return *spriteMasks;
        bool any = false;
        Clip all;
        for (Renderer* renderer : Renderer::Enabled()) {
            const auto* mask = dynamic_cast<const SpriteMask*>(renderer);
            if (!mask) continue;
            glm::vec2 c[4];
            if (!Project(mask->bounds(), camera, c)) continue;
            const Clip box = BoundsOf(c, 4, width, height);
            all = any ? Clip{std::min(all.x0, box.x0), std::min(all.y0, box.y0), std::max(all.x1, box.x1),
                             std::max(all.y1, box.y1)}
                      : box;
            any = true;
        }
        spriteMasks = all;
        return *spriteMasks;
    }

    static bool ToScreen(const Camera* camera, const glm::vec3& world, glm::vec2& out) {
        const glm::vec3 p = camera->WorldToScreenPoint(world);
        if (!camera->orthographic && !(p.z > 0.0f)) return false;  // behind a perspective camera
        out = glm::vec2(p);
        return Finite(out);
    }

    // The front face of a box as screen corners (bottom left, top left, top right, bottom right).
    static bool Project(const Bounds& bounds, const Camera* camera, glm::vec2 c[4]) {
        const glm::vec3 lo = bounds.min(), hi = bounds.max();
        const float z = bounds.center.z;
        const glm::vec3 world[4] = {{lo.x, lo.y, z}, {lo.x, hi.y, z}, {hi.x, hi.y, z}, {hi.x, lo.y, z}};
        for (int i = 0; i < 4; ++i)
            if (!ToScreen(camera, world[i], c[i])) return false;
        // The box seen through the camera: the screen rectangle around its corners.
        float minX = c[0].x, maxX = c[0].x, minY = c[0].y, maxY = c[0].y;
        for (int i = 1; i < 4; ++i) {
            minX = std::min(minX, c[i].x), maxX = std::max(maxX, c[i].x);
            minY = std::min(minY, c[i].y), maxY = std::max(maxY, c[i].y);
        }
        c[0] = {minX, minY}, c[1] = {minX, maxY}, c[2] = {maxX, maxY}, c[3] = {maxX, minY};
        return true;
    }

    // The shape's local rectangle through the object's transform and the camera: the quad of a rotated,
    // scaled or mirrored object as it stands (bottom left, top left, top right, bottom right of the shape).
    static bool ProjectShape(const Renderer& renderer, const Camera* camera, glm::vec2 c[4]) {
        const Bounds local = renderer.ShapeBounds();
        const glm::mat4 toWorld = renderer.GetTransform()->LocalToWorld();
        const glm::vec3 lo = local.min(), hi = local.max();
        const float z = local.center.z;
        const glm::vec3 corners[4] = {{lo.x, lo.y, z}, {lo.x, hi.y, z}, {hi.x, hi.y, z}, {hi.x, lo.y, z}};
        for (int i = 0; i < 4; ++i)
            if (!ToScreen(camera, glm::vec3(toWorld * glm::vec4(corners[i], 1.0f)), c[i])) return false;
        return true;
    }

    void World(const DrawItem& item, const Camera* camera) {
        if (!camera) return;
        const SceneObject* object = item.renderer->GetSceneObject();
        if (object->layer >= 0 && object->layer < 32 && !(camera->cullingMask & (1 << object->layer))) return;
        glm::vec2 c[4];
        if (item.mesh ? !Project(item.bounds, camera, c) : !ProjectShape(*item.renderer, camera, c)) return;
        // Where it shows: everywhere, inside the masks' rectangle, or in the four bands around it.
        Clip clips[4] = {screen};
        int pieces = 1;
        if (const auto* sprite = dynamic_cast<const SpriteRenderer*>(item.renderer); item.masked && sprite) {
            const Clip& masks = SpriteMasks(camera);
            if (sprite->maskInteraction == SpriteMaskInteraction::VisibleInsideMask) {
                clips[0] = screen.Intersect(masks);
            } else if (sprite->maskInteraction == SpriteMaskInteraction::VisibleOutsideMask &&
                       !masks.Empty()) {
                clips[0] = {screen.x0, screen.y0, screen.x1, masks.y0};
                clips[1] = {screen.x0, masks.y1, screen.x1, screen.y1};
                clips[2] = {screen.x0, masks.y0, masks.x0, masks.y1};
                clips[3] = {masks.x1, masks.y0, screen.x1, masks.y1};
                pieces = 4;
            }
        }
        Source source;
        const bool textured = !item.mesh && SourceOf(item.sprite, source);
        for (int i = 0; i < pieces; ++i) {
            if (clips[i].Empty()) continue;
            if (textured)
                Quad(c, &source, ToColor32(item.color), nullptr, clips[i]);
            else
                Placeholder(c, object->GetName(), item.color.a, clips[i]);
        }
    }

    // How an interface item's world points reach the screen: overlay canvases are in screen pixels.
    struct View {
        const Camera* camera = nullptr;
        bool overlay = true;
        bool operator()(const glm::vec3& world, glm::vec2& out) const {
            if (overlay) {
                out = glm::vec2(world);
                return Finite(out);
            }
            return camera && ToScreen(camera, world, out);
        }
    };

    // The rectangle of every enabled mask above the item's object.
    Clip MaskClip(const InterfaceDrawItem& item, const View& view) {
        Clip clip = screen;
        const Transform* parent = item.graphic->GetTransform()->GetParent();
        for (; parent; parent = parent->GetParent()) {
            const SceneObject* object = parent->GetSceneObject();
            const Mask* mask = object->GetComponent<Mask>();
            const RectTransform* rect = object->GetComponent<RectTransform>();
            if (!mask || !mask->IsEnabled() || !rect) continue;
            glm::vec3 corners[4];
            rect->GetWorldCorners(corners);
            glm::vec2 c[4];
            bool seen = true;
            for (int i = 0; i < 4; ++i) seen = seen && view(corners[i], c[i]);
            clip = seen ? clip.Intersect(BoundsOf(c, 4, width, height)) : Clip{};
        }
        return clip;
    }

    void Interface(const InterfaceDrawItem& item, const Camera* mainCamera) {
        View view;
        view.overlay = item.overlay;
        if (!item.overlay) {
            const Canvas* root = item.canvas ? item.canvas->rootCanvas() : nullptr;
            view.camera = root ? root->EventCamera() : mainCamera;
        }
        const Clip clip = item.masked ? MaskClip(item, view) : screen;
        if (clip.Empty()) return;
        if (item.text) return Text(item, view, clip);
        glm::vec2 c[4];
        for (int i = 0; i < 4; ++i)
            if (!view(item.corners[i], c[i])) return;
        const Image* image = item.image;
        FillShape fill;
        const FillShape* shape = nullptr;
        if (image && image->type == ImageType::Filled) {
            fill = {image->fillMethod, image->fillOrigin, image->fillClockwise, image->fillAmount()};
            shape = &fill;
        }
        Source source;
        if (item.sprite && SourceOf(item.sprite, source)) {
            Quad(c, &source, ToColor32(item.color), shape, clip);
        } else if (item.sprite) {
            Placeholder(c, item.graphic->GetSceneObject()->GetName(), item.color.a, clip);
        } else {
            Quad(c, nullptr, ToColor32(item.color), shape, clip);  // an image without a sprite: its colour
        }
    }

    void Text(const InterfaceDrawItem& item, const View& view, const Clip& clip) {
        const TextGraphic* text = item.text;
        const FontFace* font = FontFace::ForText(text->font.Get());
        if (!font) return;
        const glm::mat4 toWorld = text->GetTransform()->LocalToWorld();
        const auto screenOf = [&](float x, float y, glm::vec2& out) {
            return view(glm::vec3(toWorld * glm::vec4(x, y, 0.0f, 1.0f)), out);
        };
        glm::vec2 origin, up;
        if (!screenOf(0.0f, 0.0f, origin) || !screenOf(0.0f, 1.0f, up)) return;
        const float scale = glm::length(up - origin);  // screen pixels per layout unit
        if (!std::isfinite(scale) || scale <= 0.0f) return;
        // The canvas groups' alpha over the graphic's own.
        const float groupAlpha = text->color.a > 0.0f ? item.color.a / text->color.a : 0.0f;
        for (const TextCharacter& ch : text->characters()) {
            const float baseline = ch.bottomLeft.y - font->Descent() * ch.size;
            glm::vec2 pen;
            if (!screenOf(ch.bottomLeft.x, baseline, pen)) continue;
            const float pixels = ch.size * scale;
            if (!(pixels >= 1.0f) || pixels > static_cast<float>(FontFace::kMaxPixelSize)) continue;
            if (pen.x < -pixels * 4.0f || pen.x > static_cast<float>(width) + pixels ||
                pen.y < -pixels * 4.0f || pen.y > static_cast<float>(height) + pixels * 4.0f)
                continue;
            Color colour = ch.color;
            colour.a *= groupAlpha;
            const Color32 ink = ToColor32(colour);
            if (ink.a == 0) continue;
            const FontFace::GlyphBitmap& glyph =
                font->Rasterize(ch.character, static_cast<int>(std::lround(pixels)));
            const int x = static_cast<int>(std::lround(pen.x)), y = static_cast<int>(std::lround(pen.y));
            // Italic leans its rows; bold strikes again across a twentieth of the size.
            const float slant = ch.italic ? kItalicSlant : 0.0f;
            const int strikes = ch.bold ? std::max(1, static_cast<int>(std::lround(pixels / 20.0f))) : 0;
            for (int k = 0; k <= strikes; ++k) Glyph(glyph, x + k, y, ink, clip, slant);
        }
    }

    // A playing video covers its camera's view, at its own proportions; with no decoder for its pictures it
    // shows as a placeholder named "video" and its file name.
    void Videos() {
        for (const Ref<VideoPlayer>& player : VideoSystem::Current().Players()) {
            if (!player || !player->isPlaying() || !player->IsActiveAndEnabled()) continue;
            float w = static_cast<float>(width), h = static_cast<float>(height);
            if (player->width() > 0 && player->height() > 0) {
                const float aspect =
                    static_cast<float>(player->width()) / static_cast<float>(player->height());
                if (w / h > aspect)
                    w = h * aspect;
                else
                    h = w / aspect;
            }
            const float x0 = (static_cast<float>(width) - w) * 0.5f,
                        y0 = (static_cast<float>(height) - h) * 0.5f;
            const glm::vec2 c[4] = {{x0, y0}, {x0, y0 + h}, {x0 + w, y0 + h}, {x0 + w, y0}};
            const std::string& url = player->url();
            Placeholder(c, "video " + url.substr(url.find_last_of('/') + 1), 1.0f, screen);
        }
    }
};

SoftwareRasterizer::SoftwareRasterizer() : impl(std::make_unique<Impl>()) {}
SoftwareRasterizer::~SoftwareRasterizer() = default;

void SoftwareRasterizer::Draw(Picture& picture) {
    Impl& d = *impl;
    picture.Resize(std::clamp(Screen::width(), 1, kMaxSide), std::clamp(Screen::height(), 1, kMaxSide));
    d.picture = &picture;
    d.width = picture.width;
    d.height = picture.height;
    d.screen = {0, 0, picture.width, picture.height};
    d.spriteMasks.reset();
    const Camera* camera = Camera::main();
    d.Clear(camera ? ToColor32(camera->backgroundColor) : Color32{0, 0, 0, 255});
    if (!Runtime::TryCurrent()) return;
    const std::vector<DrawItem> world = DrawList();
    const std::vector<InterfaceDrawItem> interface = InterfaceDrawList();
    // Camera and world canvases come first in the interface list, by order: each goes after the world's
    // renderers of its order and below; the overlay canvases after everything.
    // Videos go over what the cameras show, under the overlay canvases.
    size_t next = 0;
    bool videos = false;
    for (const InterfaceDrawItem& item : interface) {
        while (next < world.size() && (item.overlay || world[next].sortingOrder <= item.sortingOrder))
            d.World(world[next++], camera);
        if (item.overlay && !videos) d.Videos(), videos = true;
        d.Interface(item, camera);
    }
    while (next < world.size()) d.World(world[next++], camera);
    if (!videos) d.Videos();
}

}  // namespace engine
