/*
 * Turns a polygon drawn in the object's local space into navigation geometry and answers point
 * tests against the same outline. GenerateNavMesh cuts the outline into triangles, maps their
 * corners back to outline indices, projects each outline point onto the navigation plane, and
 * hands the finished mesh to the mesh holder. IsUnder reads the outline directly, so it needs no
 * generated mesh.
 */
#include "characters/ProjectedNavmesh.h"

#include <memory>

#include "characters/PlaneProj.h"
#include "engine/FieldVisitor.h"
#include "engine/LogCheck.h"
#include "engine/Mesh.h"
#include "engine/MeshRenderer.h"
#include "engine/NavMeshSurface.h"
#include "engine/SceneObject.h"
#include "engine/Transform.h"
#include "framework/Polygon.h"

void ProjectedNavmesh::Describe(engine::FieldVisitor& v) {
    engine::Component::Describe(v);
    v.Field("vertices", vertices);
    v.Field("height", height);
}

std::vector<KTN::Triangle> ProjectedNavmesh::Triangulate(const std::vector<glm::vec2>& Points) const {
    return KTN::Polygon(Points).Triangulate(GetSceneObject() ? GetSceneObject()->GetName() : "outline");
}

bool ProjectedNavmesh::IsUnder(const glm::vec2& point) const {
    const glm::vec3 local = GetTransform()->InverseTransformPoint({point.x, point.y, 0.0f});
    const size_t n = vertices.size();
    bool inside = false;
    // j trails i by one and starts at the last point, so the closing edge is tested too. An empty
    // outline skips the loop and yields false.
    for (size_t i = 0, j = n - 1; i < n; j = i++) {
        const glm::vec2& a = vertices[i];
        const glm::vec2& b = vertices[j];
        // The first test admits just edges that straddle local.y, which also keeps b.y - a.y from
        // being zero. For the square (0,0) (2,0) (2,2) (0,2) and the point (1,1), only the edge at
        // x = 2 lies to the right, so one flip gives inside.
        if ((a.y > local.y) != (b.y > local.y) && local.x < (b.x - a.x) * (local.y - a.y) / (b.y - a.y) + a.x)
            inside = !inside;
    }
    return inside;
}

void ProjectedNavmesh::GenerateNavMesh() {
    const std::vector<KTN::Triangle> triangles = Triangulate(vertices);
    std::vector<KTN::Triangle> indexed;
    indexed.reserve(triangles.size());
    // Taken by value because SetIndices writes to the triangle; A, B and C must index `vertices`,
    // whose order the mesh vertices share.
    for (KTN::Triangle triangle : triangles) {
        if (!triangle.SetIndices(vertices)) engine::Debug::LogError("Not all points were found");
        indexed.push_back(triangle);
    }

    const int n = static_cast<int>(vertices.size());
    const int t = static_cast<int>(indexed.size());
    const bool flat = GetComponent<engine::NavMeshSurface>() != nullptr;
    auto mesh = std::make_unique<engine::Mesh>();
    // Each outline point, seen from the screen, goes onto the navigation plane (raised by half the height
    // for a prism, whose bottom lies the height lower); without a projection the vertices stay at the origin.
    mesh->vertices.assign(static_cast<size_t>(flat ? n : 2 * n), glm::vec3(0.0f));
    if (const PlaneProj* projection = PlaneProj::Instance()) {
        const engine::Transform* transform = GetTransform();
        for (int i = 0; i < n; ++i) {
            const glm::vec3 world = transform->TransformPoint({vertices[i].x, vertices[i].y, 0.0f});
            glm::vec3 onPlane = projection->ScreenToNavmesh({world.x, world.y});
            // The shift happens in world space, before the inverse transform: a height of 0.5 puts
            // the top 0.25 above the plane and the bottom 0.25 below.
            if (!flat) onPlane.y += height / 2.0f;
            mesh->vertices[i] = transform->InverseTransformPoint(onPlane);
            if (!flat)
                mesh->vertices[n + i] =
                    transform->InverseTransformPoint(onPlane - glm::vec3(0.0f, height, 0.0f));
        }
    }
    std::vector<int>& indices = mesh->triangles;
    // A prism needs 3t indices for the top, 3t for the bottom and 6 per side: 4 points and 2
    // triangles give 36.
    indices.reserve(static_cast<size_t>(flat ? 3 * t : 6 * (n + t)));
    for (const KTN::Triangle& triangle : indexed) {
        // Top and bottom use opposite winding so that they face away from each other.
        indices.insert(indices.end(), {triangle.A, triangle.C, triangle.B});
        if (!flat) indices.insert(indices.end(), {n + triangle.A, n + triangle.B, n + triangle.C});
    }
    if (!flat && n > 0) {
        for (int j = 0; j + 1 < n; ++j)
            indices.insert(indices.end(), {j, j + 1, n + j + 1, j, n + j + 1, n + j});
        // The last side joins point n - 1 back to point 0; the guard on n keeps negative indices
        // out for an empty outline.
        indices.insert(indices.end(), {n - 1, 0, n, n - 1, n, 2 * n - 1});
    }

    mesh->RecalculateNormals();
    mesh->RecalculateBounds();

    engine::MeshHolder* holder = GetComponent<engine::MeshHolder>();
    ENGINE_FAIL_IF(!holder, GetSceneObject()->GetName() + " has no mesh holder for its navigation outline");
    // The generated mesh is the object's own and also the one it shares.
    holder->sharedMesh = mesh.get();
    holder->SetMesh(std::move(mesh));
}
