#pragma once
#include <glm/glm.hpp>

namespace engine {

class FieldVisitor;

// An axis-aligned box: its center and its size along each axis.
struct Bounds {
    glm::vec3 center{0.0f};
    glm::vec3 size{0.0f};

    glm::vec3 extents() const { return size * 0.5f; }
    glm::vec3 min() const { return center - size * 0.5f; }
    glm::vec3 max() const { return center + size * 0.5f; }
    bool operator==(const Bounds&) const = default;
    void Describe(FieldVisitor& visitor);
};

}  // namespace engine
