#pragma once
// Navigation grounds built in code, shared by the navigation tests and benchmark: walkable floors and
// prisms 0.5 thick centred on the navigation plane, each a mesh holder marked walkable or not.
#include <glm/glm.hpp>
#include <memory>
#include <string>
#include <vector>

#include "engine/Mesh.h"
#include "engine/MeshRenderer.h"
#include "engine/NavMeshArea.h"
#include "engine/NavMeshSurface.h"
#include "engine/SceneObject.h"
#include "engine/Transform.h"

namespace navtest {

// The navigation plane of a 12-high screen.
inline constexpr float kGround = -6.0f;

inline glm::vec3 At(float x, float z) {
    return {x, kGround, z};
}

// Triangles (index triples into an outline) covering a convex outline: a fan from its first point.
inline std::vector<int> Fan(size_t points) {
    std::vector<int> triangles;
    for (int i = 1; i + 1 < static_cast<int>(points); ++i) triangles.insert(triangles.end(), {0, i, i + 1});
    return triangles;
}

// An object at `centre` holding a mesh of `outline` (x, z offsets from the centre, wound like Box) covered by
// `cover` (a fan when empty): flat on the ground, or a prism `height` thick centred on it, its top facing up.
inline engine::SceneObject* Outline(const std::string& name, glm::vec2 centre,
                                    const std::vector<glm::vec2>& outline, bool walkable, bool flat,
                                    std::vector<int> cover = {}, float height = 0.5f) {
    if (cover.empty()) cover = Fan(outline.size());
    auto mesh = std::make_unique<engine::Mesh>();
    const int n = static_cast<int>(outline.size());
    const float top = flat ? 0.0f : height / 2.0f;
    for (const glm::vec2& p : outline) mesh->vertices.emplace_back(p.x, top, p.y);
    if (!flat)
        for (const glm::vec2& p : outline) mesh->vertices.emplace_back(p.x, -height / 2.0f, p.y);
    for (size_t i = 0; i + 2 < cover.size(); i += 3) {
        const int a = cover[i], b = cover[i + 1], c = cover[i + 2];
        mesh->triangles.insert(mesh->triangles.end(), {a, c, b});
        if (!flat) mesh->triangles.insert(mesh->triangles.end(), {n + a, n + b, n + c});
    }
    if (!flat)
        for (int j = 0; j < n; ++j) {
            const int k = (j + 1) % n;
            mesh->triangles.insert(mesh->triangles.end(), {j, k, n + k, j, n + k, n + j});
        }
    engine::SceneObject* object = engine::SceneObject::Create(name);
    object->GetTransform()->localPosition = {centre.x, kGround, centre.y};
    object->AddComponent<engine::MeshHolder>()->SetMesh(std::move(mesh));
    object->AddComponent<engine::NavMeshArea>()->walkable = walkable;
    return object;
}

inline std::vector<glm::vec2> Box(float halfX, float halfZ) {
    return {{-halfX, -halfZ}, {halfX, -halfZ}, {halfX, halfZ}, {-halfX, halfZ}};
}

// A flat walkable floor from (x0, z0) to (x1, z1) with a navigation surface on it.
inline engine::NavMeshSurface* Floor(const std::string& name, float x0, float z0, float x1, float z1) {
    const glm::vec2 centre((x0 + x1) / 2.0f, (z0 + z1) / 2.0f);
    engine::SceneObject* floor = Outline(name, centre, Box((x1 - x0) / 2.0f, (z1 - z0) / 2.0f), true, true);
    return floor->AddComponent<engine::NavMeshSurface>();
}

// The lobby-sized layout on the navigation plane: a 24 x 11 floor (x -12..12, z -5.5..5.5) and ten obstacle
// outlines (desks, a lift, sofas, a table, plants, an L-shaped counter and a slanted planter), each with the
// triangles covering it (a fan when empty).
struct LobbyObstacle {
    const char* name;
    glm::vec2 centre;
    std::vector<glm::vec2> outline;
    std::vector<int> cover;
};
inline constexpr float kLobbyHalfWidth = 12.0f;
inline constexpr float kLobbyHalfDepth = 5.5f;
inline std::vector<LobbyObstacle> LobbyObstacles() {
    return {
        {"CheckoutDesk", {-8.0f, 3.5f}, Box(2.0f, 0.6f), {}},
        {"Lift", {0.0f, 4.6f}, Box(1.5f, 0.9f), {}},
        {"LuggageDesk", {8.0f, 3.5f}, Box(1.8f, 0.6f), {}},
        {"SofaLeft", {-6.0f, -1.0f}, Box(1.2f, 0.5f), {}},
        {"SofaRight", {5.5f, -1.2f}, Box(1.2f, 0.5f), {}},
        {"Table", {0.0f, 0.3f}, Box(0.8f, 0.8f), {}},
        {"PlantA", {-10.5f, -4.0f}, Box(0.4f, 0.4f), {}},
        {"PlantB", {10.5f, -4.0f}, Box(0.4f, 0.4f), {}},
        {"Counter",
         {-2.5f, -3.0f},
         {{-1.5f, -1.0f}, {1.5f, -1.0f}, {1.5f, 1.0f}, {0.5f, 1.0f}, {0.5f, 0.0f}, {-1.5f, 0.0f}},
         {0, 1, 4, 0, 4, 5, 1, 2, 3, 1, 3, 4}},
        {"Planter", {3.0f, -3.5f}, {{-1.0f, -0.3f}, {0.6f, -0.9f}, {1.0f, 0.3f}, {-0.6f, 0.9f}}, {}},
    };
}

// The lobby as meshes. Returns its surface, not yet built.
inline engine::NavMeshSurface* LobbyGround() {
    engine::NavMeshSurface* surface =
        Floor("LobbyGround", -kLobbyHalfWidth, -kLobbyHalfDepth, kLobbyHalfWidth, kLobbyHalfDepth);
    for (const LobbyObstacle& o : LobbyObstacles())
        Outline(o.name, o.centre, o.outline, false, false, o.cover);
    return surface;
}

}  // namespace navtest
