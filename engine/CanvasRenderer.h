#pragma once
#include <glm/glm.hpp>
#include <vector>

#include "engine/Graphic.h"
#include "engine/Rect.h"

namespace engine {

class Mesh;

// An interface graphic that shows a mesh of its own (vertices in the element's local space, UVs, colours,
// triangles) with one material, tinted by its colour times `alpha`. The interface draw list covers the
// mesh's bounds. A mesh whose triangles are not whole or index past its vertices, or whose UVs or colours
// do not match its vertices, is refused with an error line and the mesh shown stays as it was.
class CanvasRenderer : public Graphic {
public:
    ENGINE_TYPE(CanvasRenderer, Graphic)
    void Describe(FieldVisitor& visitor) override;

    // Takes a copy of the mesh's vertices, UVs, colours and triangles; false when refused.
    bool SetMesh(const Mesh& mesh);
    void Clear();
    void SetMaterial(Material* value);
    void SetColor(Color value) { color = value; }
    void SetAlpha(float value) { alpha = value; }
    float GetAlpha() const { return alpha; }

    const std::vector<glm::vec3>& vertices() const { return meshVertices; }
    const std::vector<glm::vec2>& uv() const { return meshUv; }
    const std::vector<Color>& colors() const { return meshColors; }
    const std::vector<int>& triangles() const { return meshTriangles; }
    // The local rectangle around the vertices (empty at the origin without any).
    Rect MeshRect() const;
    // Changes with every mesh taken or cleared: a caller that set the mesh shown knows it still shows.
    unsigned MeshVersion() const { return meshVersion; }

    float alpha = 1.0f;

private:
    std::vector<glm::vec3> meshVertices;
    std::vector<glm::vec2> meshUv;
    std::vector<Color> meshColors;
    std::vector<int> meshTriangles;
    unsigned meshVersion = 0;
};

}  // namespace engine
