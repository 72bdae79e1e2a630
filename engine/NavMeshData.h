#pragma once
// Internal to the navigation layer: the built mesh of one surface and the per-runtime list of them.
#include <DetourNavMesh.h>
#include <DetourNavMeshQuery.h>

#include <glm/glm.hpp>
#include <memory>
#include <vector>

#include "engine/NavMeshSurface.h"
#include "engine/Object.h"

namespace engine {

struct NavMeshData {
    NavMeshData() = default;
    NavMeshData(const NavMeshData&) = delete;
    NavMeshData& operator=(const NavMeshData&) = delete;
    ~NavMeshData();

    dtNavMesh* mesh = nullptr;
    dtNavMeshQuery* query = nullptr;
    dtQueryFilter filter;
    int polygons = 0;

    // The polygon nearest to p within `radius` across the plane (and queryHalfHeight up and down), its
    // nearest point and that point's distance from p across the plane.
    bool Nearest(const glm::vec3& p, float radius, dtPolyRef& ref, glm::vec3& point, float& distance) const;
};

// Built surfaces of a runtime, in the order of their first build.
struct NavMeshRegistry {
    struct Entry {
        Ref<NavMeshSurface> surface;
        std::shared_ptr<NavMeshData> data;
    };
    std::vector<Entry> entries;
    long long queries = 0;

    static NavMeshRegistry& Current();
    void Set(NavMeshSurface* surface, std::shared_ptr<NavMeshData> data);
    void Remove(const NavMeshSurface* surface);
    const NavMeshData* Find(const NavMeshSurface* surface) const;
    // Meshes that serve queries: of surfaces alive, active and enabled.
    template <class F>
    void ForEachServing(F&& f) const {
        for (const Entry& entry : entries) {
            const NavMeshSurface* surface = entry.surface.Get();
            if (surface && entry.data && surface->IsActiveAndEnabled()) f(*entry.data);
        }
    }
};

}  // namespace engine
