#include "engine/Mesh.h"

#include "engine/FieldVisitor.h"

namespace engine {

void Mesh::Describe(FieldVisitor& v) {
    Asset::Describe(v);
    v.Field("vertices", vertices);
    v.Field("triangles", triangles);
    v.Field("uv", uv);
    v.Field("colors", colors);
    v.Field("normals", normals);
    v.Field("bounds", bounds);
    v.Field("blendShapeNames", blendShapeNames);
}

int Mesh::GetBlendShapeIndex(std::string_view name) const {
    for (size_t i = 0; i < blendShapeNames.size(); ++i)
        if (blendShapeNames[i] == name) return static_cast<int>(i);
    return -1;
}

void Mesh::RecalculateNormals() {
    normals.assign(vertices.size(), glm::vec3(0.0f));
    const auto count = static_cast<int>(vertices.size());
    for (size_t t = 0; t + 2 < triangles.size(); t += 3) {
        const int a = triangles[t], b = triangles[t + 1], c = triangles[t + 2];
        if (a < 0 || b < 0 || c < 0 || a >= count || b >= count || c >= count) continue;
        const glm::vec3 face = glm::cross(vertices[b] - vertices[a], vertices[c] - vertices[a]);
        normals[a] += face;
        normals[b] += face;
        normals[c] += face;
    }
    for (glm::vec3& normal : normals)
        if (glm::length(normal) > 0.0f) normal = glm::normalize(normal);
}

void Mesh::RecalculateBounds() {
    if (vertices.empty()) {
        bounds = {};
        return;
    }
    glm::vec3 low = vertices.front(), high = vertices.front();
    for (const glm::vec3& vertex : vertices) {
        low = glm::min(low, vertex);
        high = glm::max(high, vertex);
    }
    bounds = {(low + high) * 0.5f, high - low};
}

std::unique_ptr<Mesh> Mesh::Copy() const {
    auto copy = std::make_unique<Mesh>();
    copy->SetName(GetName());
    copy->vertices = vertices;
    copy->triangles = triangles;
    copy->uv = uv;
    copy->colors = colors;
    copy->normals = normals;
    copy->bounds = bounds;
    copy->blendShapeNames = blendShapeNames;
    return copy;
}

}  // namespace engine
