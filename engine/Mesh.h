#pragma once
#include <glm/glm.hpp>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Asset.h"
#include "engine/Bounds.h"
#include "engine/Color.h"
#include "engine/TypeInfo.h"

namespace engine {

// A triangle mesh: vertices, three indices per triangle, and optional per-vertex UVs, colours and normals;
// the names of its blend shapes. Loaded as an asset or built at run time.
class Mesh : public Asset {
public:
    ENGINE_TYPE(Mesh, Asset)
    void Describe(FieldVisitor& visitor) override;

    std::vector<glm::vec3> vertices;
    std::vector<int> triangles;
    std::vector<glm::vec2> uv;
    std::vector<Color> colors;
    std::vector<glm::vec3> normals;
    Bounds bounds;
    std::vector<std::string> blendShapeNames;

    int blendShapeCount() const { return static_cast<int>(blendShapeNames.size()); }
    // The index of the named blend shape; -1 when none.
    int GetBlendShapeIndex(std::string_view name) const;
    // Normals as the normalised sum of the faces around each vertex (triangles with an index out of range
    // are skipped).
    void RecalculateNormals();
    // Bounds around the vertices (empty at the origin without any).
    void RecalculateBounds();
    std::unique_ptr<Mesh> Copy() const;
};

}  // namespace engine
