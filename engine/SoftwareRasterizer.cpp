#include "engine/SoftwareRasterizer.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <limits>
#include <numbers>
#include <optional>

#include "engine/Camera.h"
#include "engine/Canvas.h"
#include "engine/CanvasGroup.h"
#include "engine/DrawList.h"
#include "engine/FontFace.h"
#include "engine/Graphic.h"
#include "engine/InterfaceDrawList.h"
#include "engine/Mesh.h"
#include "engine/ParticleSystem.h"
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

// Pixels moved and filled as whole 32-bit words, which the compiler turns into wide stores (a Color32's
// four bytes one by one are several times slower over a full screen).
uint32_t Word(Color32 c) {
    uint32_t w;
    std::memcpy(&w, &c, sizeof w);
    return w;
}

void FillPixels(Color32* to, size_t count, Color32 color) {
    const uint32_t w = Word(color);
    for (size_t i = 0; i < count; ++i) std::memcpy(static_cast<void*>(to + i), &w, sizeof w);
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
        if (amount >= 1.0f) return true;
        switch (method) {
            case FillMethod::Horizontal:
                return origin == FillOrigin::Right ? u >= 1.0f - amount : u <= amount;
            case FillMethod::Vertical:
                return origin == FillOrigin::Top ? v >= 1.0f - amount : v <= amount;
            case FillMethod::Radial90:
            case FillMethod::Radial180:
            case FillMethod::Radial360:
                return Radial(u, v);
        }
        return true;
    }

    // A radial fill turns about a pivot (a corner, an edge's middle or the centre) through its span (a
    // quarter, a half or a whole turn), from the side a clockwise or counter-clockwise sweep starts at.
    bool Radial(float u, float v) const {
        if (!(amount > 0.0f)) return false;
        constexpr float pi = std::numbers::pi_v<float>;
        const int k = origin & 3;
        glm::vec2 pivot{0.5f}, inward{0.0f, 1.0f};
        float span = 2.0f * pi;
        if (method == FillMethod::Radial90) {
            static constexpr glm::vec2 kCorners[4] = {{0, 0}, {0, 1}, {1, 1}, {1, 0}};
            pivot = kCorners[k];
            inward = glm::normalize(glm::vec2(0.5f) - pivot);
            span = 0.5f * pi;
        } else if (method == FillMethod::Radial180) {
            static constexpr glm::vec2 kEdges[4] = {{0.5f, 0}, {0, 0.5f}, {0.5f, 1}, {1, 0.5f}};
            pivot = kEdges[k];
            inward = glm::normalize(glm::vec2(0.5f) - pivot);
            span = pi;
        } else {
            // Bottom, right, top, left: the sweep starts pointing there, opposite its inward middle.
            static constexpr glm::vec2 kFacing[4] = {{0, -1}, {1, 0}, {0, 1}, {-1, 0}};
            inward = -kFacing[k];
        }
        // The sweep starts half its span round from the inward middle, against its own turning.
        const float half = clockwise ? span * 0.5f : -span * 0.5f;
        const glm::vec2 start{inward.x * std::cos(half) - inward.y * std::sin(half),
                              inward.x * std::sin(half) + inward.y * std::cos(half)};
        const glm::vec2 p{u - pivot.x, v - pivot.y};
        const float cross = p.x * start.y - p.y * start.x;  // > 0: p lies clockwise of start (y up)
        float angle = std::atan2(clockwise ? cross : -cross, glm::dot(start, p));
        if (angle < 0.0f) angle += 2.0f * pi;
        return angle <= amount * span + 1e-5f;
    }
};

// The texels of a sprite's rect, ready to sample; repeated `repeat` times across and up (a tiled image).
struct Source {
    const Color32* texels = nullptr;
    int textureWidth = 0;
    int x0 = 0, y0 = 0, x1 = 0, y1 = 0;  // the rect, clamped to the texture, maxima exclusive
    glm::vec2 repeat{1.0f};

    int Column(float u) const { return Texel(u, repeat.x, x0, x1); }
    // The four texels around the point mixed by their nearness (weighted by their alpha, so transparent
    // texels do not darken an edge), clamped to the rect.
    Color32 Filtered(float u, float v) const {
        const float fx = u * static_cast<float>(x1 - x0) - 0.5f, fy = v * static_cast<float>(y1 - y0) - 0.5f;
        const float floorX = std::floor(fx), floorY = std::floor(fy);
        const float tx = fx - floorX, ty = fy - floorY;
        const int ax = std::clamp(x0 + static_cast<int>(floorX), x0, x1 - 1), bx = std::min(ax + 1, x1 - 1);
        const int ay = std::clamp(y0 + static_cast<int>(floorY), y0, y1 - 1), by = std::min(ay + 1, y1 - 1);
        const size_t w = static_cast<size_t>(textureWidth);
        const Color32 k[4] = {texels[ay * w + ax], texels[ay * w + bx], texels[by * w + ax],
                              texels[by * w + bx]};
        const float weight[4] = {(1 - tx) * (1 - ty), tx * (1 - ty), (1 - tx) * ty, tx * ty};
        float r = 0, g = 0, b = 0, a = 0;
        for (int i = 0; i < 4; ++i) {
            const float wa = weight[i] * static_cast<float>(k[i].a);
            r += wa * k[i].r, g += wa * k[i].g, b += wa * k[i].b, a += wa;
        }
        if (!(a > 0.0f)) return {};
        const auto byte = [](float value) {
            return static_cast<uint8_t>(std::clamp(value + 0.5f, 0.0f, 255.0f));
        };
        return {byte(r / a), byte(g / a), byte(b / a), byte(a)};
    }
    // A picture drawn at least twice its texels' size both ways is filtered rather than blocky; not a tiled
    // one, nor one of fewer than 8 texels a side (a swatch or a pattern of a few cells keeps its cells).
    bool Magnified(float across, float up) const {
        constexpr int kFewest = 8;
        return repeat == glm::vec2(1.0f) && x1 - x0 >= kFewest && y1 - y0 >= kFewest &&
               across >= 2.0f * static_cast<float>(x1 - x0) && up >= 2.0f * static_cast<float>(y1 - y0);
    }
    int Row(float v) const { return Texel(v, repeat.y, y0, y1); }
    // The part of the rect from texel (a, b) to (c, d), relative to its own corner.
    Source Part(int a, int b, int c, int d) const {
        Source part = *this;
        part.x0 = x0 + a, part.y0 = y0 + b, part.x1 = x0 + c, part.y1 = y0 + d;
        return part;
    }

private:
    static int Texel(float f, float times, int lo, int hi) {
        if (times != 1.0f) {
            f *= times;
            f -= std::floor(f);
        }
        const int t = lo + static_cast<int>(std::floor(f * static_cast<float>(hi - lo)));
        return std::clamp(t, lo, hi - 1);
    }
};

// The texels of `area` (pixels from the bottom left) of the texture, or false when it has none to show.
bool SourceOf(const Texture* texture, const Rect& r, Source& out) {
    if (!texture || texture->width <= 0 || texture->height <= 0) return false;
    const auto& pixels = texture->pixels();
    if (pixels.size() != static_cast<size_t>(texture->width) * static_cast<size_t>(texture->height))
        return false;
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

bool SourceOf(const Sprite* sprite, Source& out) {
    return sprite && SourceOf(sprite->texture.Get(), sprite->rect, out);
}

// A raw image's texture through its uvRect (fractions of the texture).
bool SourceOf(const RawImage& image, Source& out) {
    const Texture* texture = image.texture.Get();
    if (!texture) return false;
    const float w = static_cast<float>(texture->width), h = static_cast<float>(texture->height);
    const Rect& uv = image.uvRect;
    return SourceOf(texture, {uv.x * w, uv.y * h, uv.width * w, uv.height * h}, out);
}

// The point of a parallelogram (corners bottom left, top left, top right, bottom right) at fractions (s, t).
glm::vec2 Within(const glm::vec2 c[4], float s, float t) {
    return c[0] + s * (c[3] - c[0]) + t * (c[1] - c[0]);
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
    std::vector<float> depth;         // the meshes' nearest depth per pixel, this frame's once one draws
    bool depthReady = false;
    std::vector<glm::vec3> projected;  // a mesh's vertices on the screen, with their depth

    Color32* Row(int y) { return picture->pixels.data() + static_cast<size_t>(height - 1 - y) * width; }

    // The first row filled, the others copied from it.
    void Clear(Color32 color) {
        if (picture->pixels.empty()) return;
        Color32* first = picture->pixels.data();
        const size_t w = static_cast<size_t>(width);
        FillPixels(first, w, color);
        for (size_t y = 1; y < static_cast<size_t>(height); ++y)
            std::memcpy(static_cast<void*>(first + y * w), first, w * sizeof(Color32));
    }

    void FillRect(const Clip& area, Color32 color) {
        const Clip c = area.Intersect(screen);
        if (c.Empty() || color.a == 0) return;
        for (int y = c.y0; y < c.y1; ++y) {
            Color32* row = Row(y);
            if (color.a == 255)
                FillPixels(row + c.x0, static_cast<size_t>(c.x1 - c.x0), color);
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
        const bool smooth = source && source->Magnified(glm::length(ex), glm::length(ey));
        if (ex.y == 0.0f && ey.x == 0.0f) {
            AxisAligned(o, ex.x, ey.y, area, source, tint, fill, smooth);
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
                if (smooth)
                    s = Modulate(source->Filtered(u, v), tint);
                else if (source)
                    s = Modulate(source->texels[static_cast<size_t>(source->Row(v)) * source->textureWidth +
                                                source->Column(u)],
                                 tint);
                Blend(row[x], s);
            }
        }
        return box;
    }

    void AxisAligned(glm::vec2 o, float sx, float sy, const Clip& area, const Source* source, Color32 tint,
                     const FillShape* fill, bool smooth) {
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
        if (smooth) {
            for (int y = area.y0; y < area.y1; ++y) {
                Color32* row = Row(y);
                const float vy = v(y);
                for (int x = area.x0; x < area.x1; ++x) {
                    const float ux = u(x);
                    if (fill && !fill->Shows(ux, vy)) continue;
                    const Color32 texel = source->Filtered(ux, vy);
                    Blend(row[x], opaqueTint ? texel : Modulate(texel, tint));
                }
            }
            return;
        }
        if (source && opaqueTint && !fill) return Blit(area, *source, v);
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

    // Texels untinted across `area` (columns already worked out). A row that takes the same texel row as
    // the one below it, when that one was all opaque, is a copy of it: a magnified picture costs a copy per
    // repeated row.
    template <class V>
    void Blit(const Clip& area, const Source& source, const V& v) {
        const int* column = columns.data() - area.x0;
        const size_t bytes = static_cast<size_t>(area.x1 - area.x0) * sizeof(Color32);
        int lastRow = -1;
        bool lastOpaque = false;
        // Texel columns one after another, as a picture drawn at its own size has them: rows copy whole.
        const bool oneToOne = column[area.x1 - 1] - column[area.x0] == area.x1 - 1 - area.x0;
        for (int y = area.y0; y < area.y1; ++y) {
            Color32* row = Row(y);
            const int texelRow = source.Row(v(y));
            if (texelRow == lastRow && lastOpaque) {
                std::memcpy(row + area.x0, Row(y - 1) + area.x0, bytes);
                continue;
            }
            const Color32* texels = source.texels + static_cast<size_t>(texelRow) * source.textureWidth;
            if (oneToOne) {
                const Color32* from = texels + column[area.x0];
                if (std::all_of(from, from + (area.x1 - area.x0), [](Color32 c) { return c.a == 255; })) {
                    std::memcpy(static_cast<void*>(row + area.x0), from, bytes);
                    lastRow = texelRow;
                    lastOpaque = true;
                    continue;
                }
            }
            bool opaque = true;
            for (int x = area.x0; x < area.x1; ++x) {
                const Color32& texel = texels[column[x]];
                if (texel.a == 255) {
                    const uint32_t w = Word(texel);
                    std::memcpy(static_cast<void*>(row + x), &w, sizeof w);
                } else {
                    opaque = false;
                    Blend(row[x], texel);
                }
            }
            lastRow = texelRow;
            lastOpaque = opaque;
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
        if (const auto* particles = dynamic_cast<const ParticleRenderer*>(item.renderer))
            return Particles(*particles, item, *camera);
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
        if (item.mesh && Triangles(item, *camera)) return;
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

    // A mesh as its triangles through the camera: in the renderer's colour, times the vertices' colours
    // when every vertex has one, the nearest surface winning where meshes overlap. False for a mesh
    // without triangles, which keeps its placeholder.
    bool Triangles(const DrawItem& item, const Camera& camera) {
        const Mesh& mesh = *item.mesh;
        const auto count = static_cast<int>(mesh.vertices.size());
        if (count == 0 || mesh.triangles.size() < 3) return false;
        const glm::mat4 toWorld = item.renderer->GetTransform()->LocalToWorld();
        projected.resize(mesh.vertices.size());
        for (size_t i = 0; i < mesh.vertices.size(); ++i) {
            const glm::vec3 p =
                camera.WorldToScreenPoint(glm::vec3(toWorld * glm::vec4(mesh.vertices[i], 1.0f)));
            const bool seen =
                (camera.orthographic || p.z > 0.0f) && Finite(glm::vec2(p)) && std::isfinite(p.z);
            projected[i] = seen ? p : glm::vec3(std::numeric_limits<float>::quiet_NaN());
        }
        if (!depthReady) {
            depth.assign(static_cast<size_t>(width) * static_cast<size_t>(height),
                         std::numeric_limits<float>::infinity());
            depthReady = true;
        }
        const bool shaded = mesh.colors.size() == mesh.vertices.size();
        for (size_t t = 0; t + 2 < mesh.triangles.size(); t += 3) {
            const int a = mesh.triangles[t], b = mesh.triangles[t + 1], c = mesh.triangles[t + 2];
            if (a < 0 || b < 0 || c < 0 || a >= count || b >= count || c >= count) continue;
            const glm::vec3 p[3] = {projected[a], projected[b], projected[c]};
            const auto tinted = [&](int v) {
                if (!shaded) return item.color;
                const Color& k = mesh.colors[v];
                return Color{k.r * item.color.r, k.g * item.color.g, k.b * item.color.b, k.a * item.color.a};
            };
            const Color colours[3] = {tinted(a), tinted(b), tinted(c)};
            Triangle(p, colours, shaded);
        }
        return true;
    }

    // Each living particle of the renderer's system: a square of its size facing the camera at its place,
    // its sprite tinted by its colour and the renderer's, or the colour alone.
    void Particles(const ParticleRenderer& renderer, const DrawItem& item, const Camera& camera) {
        const ParticleSystem* system = renderer.GetComponent<ParticleSystem>();
        if (!system || system->particles().empty()) return;
        const Color tintColor{system->startColor.r * item.color.r, system->startColor.g * item.color.g,
                              system->startColor.b * item.color.b, system->startColor.a * item.color.a};
        const Color32 tint = ToColor32(tintColor);
        Source source;
        const bool textured = SourceOf(item.sprite, source);
        const glm::mat4 toWorld = renderer.GetTransform()->LocalToWorld();
        // The camera's right and up in the world, for squares that face it.
        const glm::vec3 right = camera.GetTransform()->GetRotation() * glm::vec3(1.0f, 0.0f, 0.0f);
        const glm::vec3 up = camera.GetTransform()->GetRotation() * glm::vec3(0.0f, 1.0f, 0.0f);
        const float half = std::isfinite(system->startSize) ? std::max(system->startSize, 0.0f) * 0.5f : 0.0f;
        if (half == 0.0f) return;
        for (const ParticleSystem::Particle& particle : system->particles()) {
            const glm::vec3 at(toWorld * glm::vec4(particle.position, 1.0f));
            const glm::vec3 world[4] = {at - (right + up) * half, at + (up - right) * half,
                                        at + (right + up) * half, at + (right - up) * half};
            glm::vec2 c[4];
            bool seen = true;
            for (int i = 0; i < 4; ++i) seen = seen && ToScreen(&camera, world[i], c[i]);
            if (seen) Quad(c, textured ? &source : nullptr, tint, nullptr, screen);
        }
    }

    // One triangle: the pixels whose centres it covers, nearer than what a mesh drew there, their colour
    // mixed from the corners' (or the first corner's when flat).
    void Triangle(const glm::vec3 p[3], const Color colours[3], bool shaded) {
        const auto edge = [](glm::vec2 a, glm::vec2 b, glm::vec2 q) {
            return (b.x - a.x) * (q.y - a.y) - (b.y - a.y) * (q.x - a.x);
        };
        const glm::vec2 a(p[0]), b(p[1]), c(p[2]);
        const float area = edge(a, b, c);
        if (!std::isfinite(area) || !(std::fabs(area) > 1e-6f)) return;
        const glm::vec2 corners[3] = {a, b, c};
        const Clip box = BoundsOf(corners, 3, width, height).Intersect(screen);
        const Color32 flat = ToColor32(colours[0]);
        for (int y = box.y0; y < box.y1; ++y) {
            Color32* row = Row(y);
            float* depths = depth.data() + static_cast<size_t>(y) * static_cast<size_t>(width);
            for (int x = box.x0; x < box.x1; ++x) {
                const glm::vec2 q(static_cast<float>(x) + 0.5f, static_cast<float>(y) + 0.5f);
                const float w0 = edge(b, c, q) / area, w1 = edge(c, a, q) / area, w2 = 1.0f - w0 - w1;
                if (w0 < 0.0f || w1 < 0.0f || w2 < 0.0f) continue;
                const float z = w0 * p[0].z + w1 * p[1].z + w2 * p[2].z;
                if (!(z < depths[x])) continue;
                depths[x] = z;
                Blend(row[x], shaded ? ToColor32(colours[0] * w0 + colours[1] * w1 + colours[2] * w2) : flat);
            }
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
        const Color32 tint = ToColor32(item.color);
        Source source;
        if (item.rawImage) {
            if (SourceOf(*item.rawImage, source))
                Quad(c, &source, tint, nullptr, clip);
            else if (item.rawImage->texture)
                Placeholder(c, item.graphic->GetSceneObject()->GetName(), item.color.a, clip);
            else
                Quad(c, nullptr, tint, nullptr, clip);  // no texture: its colour
            return;
        }
        const std::optional<FillShape> fill = FillOf(image);
        const FillShape* shape = fill ? &*fill : nullptr;
        if (!item.sprite) {
            Quad(c, nullptr, tint, shape, clip);  // an image without a sprite: its colour
            return;
        }
        if (!SourceOf(item.sprite, source)) {
            Placeholder(c, item.graphic->GetSceneObject()->GetName(), item.color.a, clip);
            return;
        }
        if (image && image->type == ImageType::Sliced) return Sliced(c, source, *image, tint, clip);
        if (image && image->type == ImageType::Tiled) {
            const Rect r = image->DrawnRect();
            const float tile = image->UnitsPerSpritePixel();
            const glm::vec2 size{static_cast<float>(source.x1 - source.x0) * tile,
                                 static_cast<float>(source.y1 - source.y0) * tile};
            // Tiles smaller than a hundredth of the rectangle would be no picture; they stretch instead.
            if (size.x > 0.0f && size.y > 0.0f && r.width / size.x <= 100.0f && r.height / size.y <= 100.0f)
                source.repeat = {r.width / size.x, r.height / size.y};
        }
        Quad(c, &source, tint, shape, clip);
    }

    static std::optional<FillShape> FillOf(const Image* image) {
        if (!image || image->type != ImageType::Filled) return std::nullopt;
        return FillShape{image->fillMethod, image->fillOrigin, image->fillClockwise, image->fillAmount()};
    }

    // Nine slices by the sprite's border: the corners at their own size, the edges stretched along them,
    // the centre both ways. Borders wider than the rectangle shrink together to fit it.
    void Sliced(const glm::vec2 c[4], const Source& source, const Image& image, Color32 tint,
                const Clip& clip) {
        const Rect r = image.DrawnRect();
        const glm::vec4 border = image.sprite->border;
        const int w = source.x1 - source.x0, h = source.y1 - source.y0;
        const auto texels = [](float b, int limit) {
            return std::isfinite(b) ? std::clamp(static_cast<int>(std::lround(b)), 0, limit) : 0;
        };
        const int left = texels(border.x, w), right = texels(border.z, w - left);
        const int bottom = texels(border.y, h), top = texels(border.w, h - bottom);
        if (!(r.width > 0.0f) || !(r.height > 0.0f) || left + right + bottom + top == 0) {
            Quad(c, &source, tint, nullptr, clip);
            return;
        }
        const float unit = image.UnitsPerSpritePixel();
        // The slices' edges as fractions of the rectangle, and in the rect's texels.
        const auto cuts = [unit](int lo, int hi, float extent, float f[4]) {
            float a = static_cast<float>(lo) * unit, b = static_cast<float>(hi) * unit;
            if (a + b > extent) {
                const float shrink = extent / (a + b);
                a *= shrink, b *= shrink;
            }
            f[0] = 0.0f, f[1] = a / extent, f[2] = 1.0f - b / extent, f[3] = 1.0f;
        };
        float fx[4], fy[4];
        cuts(left, right, r.width, fx);
        cuts(bottom, top, r.height, fy);
        const int tx[4] = {0, left, w - right, w}, ty[4] = {0, bottom, h - top, h};
        for (int j = 0; j < 3; ++j)
            for (int i = 0; i < 3; ++i) {
                if (tx[i] >= tx[i + 1] || ty[j] >= ty[j + 1] || fx[i] >= fx[i + 1] || fy[j] >= fy[j + 1])
                    continue;
                const glm::vec2 piece[4] = {Within(c, fx[i], fy[j]), Within(c, fx[i], fy[j + 1]),
                                            Within(c, fx[i + 1], fy[j + 1]), Within(c, fx[i + 1], fy[j])};
                const Source part = source.Part(tx[i], ty[j], tx[i + 1], ty[j + 1]);
                Quad(piece, &part, tint, nullptr, clip);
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
    d.depthReady = false;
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
