/*
 * Copies a mesh into the graphic's own arrays once it has been checked, and measures that copy.
 * The checks finish before the first array is touched, so a refusal leaves the arrays and the
 * version as they were. Taking or clearing a mesh raises the version; a new material does not.
 */
#include "engine/CanvasRenderer.h"

#include <algorithm>
#include <string>

#include "engine/FieldVisitor.h"
#include "engine/Log.h"
#include "engine/Material.h"
#include "engine/Mesh.h"
#include "engine/SceneObject.h"

namespace engine {

void CanvasRenderer::Describe(FieldVisitor& visitor) {
    Graphic::Describe(visitor);
    visitor.Field("alpha", alpha);
}

bool CanvasRenderer::SetMesh(const Mesh& mesh) {
    const size_t n = mesh.vertices.size();
    const char* fault = nullptr;
    // The first fault found is the one reported. UVs and colours may be left out, so empty ones
    // pass; with 4 vertices, an index of 4 or -1 is refused.
    if (mesh.triangles.size() % 3 != 0)
        fault = "its triangle list is not a whole number of triangles";
    else if (std::any_of(mesh.triangles.begin(), mesh.triangles.end(),
                         [n](int index) { return index < 0 || static_cast<size_t>(index) >= n; }))
        fault = "a triangle indexes past its vertices";
    else if ((!mesh.uv.empty() && mesh.uv.size() != n) || (!mesh.colors.empty() && mesh.colors.size() != n))
        fault = "its UVs or colours do not match its vertices";
    if (fault) {
        Debug::LogError("CanvasRenderer on '" + GetSceneObject()->GetName() + "': mesh refused, " + fault);
        return false;
    }
    // assign keeps the storage when the size is the same, so a mesh remade every frame allocates nothing.
    meshVertices.assign(mesh.vertices.begin(), mesh.vertices.end());
    meshUv.assign(mesh.uv.begin(), mesh.uv.end());
    meshColors.assign(mesh.colors.begin(), mesh.colors.end());
    meshTriangles.assign(mesh.triangles.begin(), mesh.triangles.end());
    ++meshVersion;
    return true;
}

void CanvasRenderer::SetMaterial(Material* value) {
    material = value;
}

void CanvasRenderer::Clear() {
    meshVertices.clear();
    meshUv.clear();
    meshColors.clear();
    meshTriangles.clear();
    ++meshVersion;
}

Rect CanvasRenderer::MeshRect() const {
    if (meshVertices.empty()) return Rect{0.0f, 0.0f, 0.0f, 0.0f};
    // Starting from the first vertex, not from zero, keeps the origin out of the result: vertices
    // at x 2 and 5 give x 2 and width 3.
    glm::vec2 lo(meshVertices[0]), hi(meshVertices[0]);
    for (const glm::vec3& v : meshVertices) {
        lo = glm::min(lo, glm::vec2(v));
        hi = glm::max(hi, glm::vec2(v));
    }
    return Rect{lo.x, lo.y, hi.x - lo.x, hi.y - lo.y};
}

}  // namespace engine
