#pragma once
#include <glm/glm.hpp>

namespace engine {

class FieldVisitor;

// An axis-aligned rectangle: origin (x, y) at its minimum corner, width and height.
struct Rect {
    float x = 0.0f;
    float y = 0.0f;
    float width = 0.0f;
    float height = 0.0f;

    float xMin() const { return x; }
    float yMin() const { return y; }
    float xMax() const { return x + width; }
    float yMax() const { return y + height; }
    glm::vec2 position() const { return {x, y}; }
    glm::vec2 size() const { return {width, height}; }
    glm::vec2 center() const { return {x + width / 2.0f, y + height / 2.0f}; }
    bool operator==(const Rect&) const = default;
    void Describe(FieldVisitor& visitor);
};

}  // namespace engine
