#pragma once
#include <memory>
#include <string_view>
#include <vector>

#include "engine/Color.h"

namespace engine {

// An RGBA8 picture, rows from the top down (the order picture files and windows take them).
struct Picture {
    int width = 0;
    int height = 0;
    std::vector<Color32> pixels;

    void Resize(int width, int height);
    // The pixel at (x, y) counted from the bottom left, as screen points are; clear outside the picture.
    Color32 At(int x, int y) const;
};

// The fill of a placeholder for an object named `name`: derived from the name alone, so one name has one
// colour in every run, and names that differ almost always differ in colour.
Color32 PlaceholderColor(std::string_view name);

// Draws what the current runtime shows into a picture of the screen's size, in software. Cleared to the
// main camera's background colour; then the world renderers and the camera and world canvases, merged by
// sorting order (a canvas after the renderers of its order), seen through the main camera (a camera canvas
// through its own camera); then the overlay canvases, whose corners are screen pixels. A sprite with pixels
// is drawn from its rect of the texture, tinted and alpha-blended, as its object's transform turns, scales
// and mirrors it: by its nearest texels, or mixing the four nearest where it is drawn at twice its size or
// more (a picture of fewer than 8 texels a side keeps its cells). A mesh draws its triangles, flat or in its
// vertices' colours, the nearest mesh surface winning per pixel; a particle renderer draws each living
// particle as its sprite (or a square) at the particle's size and colour. Images draw simple, filled
// (horizontal, vertical, radial round a corner, an edge or the centre), sliced in nine by their sprite's
// border or tiled at the sprite's size; raw images draw their texture's uvRect. Whatever has no pixels to
// show (a sprite whose texture holds none, a mesh without triangles, a renderer without a sprite) is a
// placeholder: its shape filled in its object's PlaceholderColor, a one-pixel darker outline, and the
// object's name when it is at least 40 pixels wide (a mesh covers its bounds). Texts draw each laid-out
// character as its FreeType glyph, in its font or, without one that can be read, the default face; italic
// characters lean, bold ones strike twice or more by their size. Masks clip to the rectangle around their
// bounds. A playing video covers the view under the overlay canvases as a placeholder named by its file. Both
// presenters that draw use this, so what a test sees is what a player sees.
class SoftwareRasterizer {
public:
    SoftwareRasterizer();
    ~SoftwareRasterizer();
    SoftwareRasterizer(const SoftwareRasterizer&) = delete;
    SoftwareRasterizer& operator=(const SoftwareRasterizer&) = delete;

    // Largest picture side drawn; of a larger screen, the part of this size from the bottom left.
    static constexpr int kMaxSide = 8192;

    void Draw(Picture& picture);

private:
    struct Impl;
    std::unique_ptr<Impl> impl;
};

}  // namespace engine
