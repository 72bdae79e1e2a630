#pragma once
#include <glm/glm.hpp>
#include <vector>

#include "engine/Color.h"

namespace engine {

class Canvas;
class CanvasRenderer;
class Graphic;
class Image;
class RawImage;
class Sprite;
class TextGraphic;

// One interface graphic as a presenter would draw it.
struct InterfaceDrawItem {
    const Graphic* graphic;
    const Image* image;        // the graphic as an image (fill settings), or none
    const Sprite* sprite;      // an image's sprite, or none
    const RawImage* rawImage;  // the graphic as a raw image (its texture and uvRect), or none
    const TextGraphic* text;   // the graphic as a text, laid out: its lines and characters; or none
    const CanvasRenderer*
        mesh;              // the graphic as a canvas renderer (its mesh, covered by the corners), or none
    const Canvas* canvas;  // the canvas whose order it is drawn in
    glm::vec3 corners[4];  // world space (screen pixels for an overlay canvas): bottom left, top left,
                           // top right, bottom right of what it covers
    Color color;           // the graphic's colour, alpha times the canvas groups' alpha
    int sortingOrder;
    bool overlay;  // drawn over the world, after every world renderer
    bool masked;   // shown only inside the masks above it
};

// The interface graphics of the current runtime in drawing order: camera and world canvases first (a
// presenter puts them among the world renderers by their sorting order), then overlay canvases; by
// sorting order, a nested canvas that overrides sorting with its own; within a canvas, hierarchy order
// (a parent before its children, siblings in order). Only enabled graphics on active objects under
// enabled canvases are listed; a mask's own graphic only with showMaskGraphic.
std::vector<InterfaceDrawItem> InterfaceDrawList();

}  // namespace engine
