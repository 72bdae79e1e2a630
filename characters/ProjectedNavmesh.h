#pragma once
#include <glm/glm.hpp>
#include <vector>

#include "engine/Component.h"
#include "engine/TypeInfo.h"

namespace KTN {
class Triangle;
}

// A walkable area or an obstacle drawn as a flat outline on the screen plane. GenerateNavMesh turns it into
// the mesh of the object's mesh holder: flat when the object carries a navigation surface of its own, else
// a prism `height` thick, so that the ground's surface can be built from it.
class ProjectedNavmesh : public engine::Component {
public:
    ENGINE_TYPE(ProjectedNavmesh, engine::Component)
    void Describe(engine::FieldVisitor& visitor) override;

    // The outline, a simple polygon in the object's local space, in screen-plane coordinates.
    std::vector<glm::vec2> vertices;
    // Thickness of the prism made when the object has no navigation surface of its own.
    float height = 0.5f;

    // Rebuilds the object's mesh from the outline.
    void GenerateNavMesh();
    // Triangles covering the polygon, after orienting it as the ear clipping expects.
    std::vector<KTN::Triangle> Triangulate(const std::vector<glm::vec2>& Points) const;
    // Whether a world point (its x and y, taken into local space) lies inside the outline, by the even-odd
    // crossing rule.
    bool IsUnder(const glm::vec2& point) const;
};
