#include "engine/NavMeshSurface.h"

#include <DetourNavMeshBuilder.h>
#include <Recast.h>
#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <vector>

#include "engine/Log.h"
#include "engine/Mesh.h"
#include "engine/MeshRenderer.h"
#include "engine/NavMesh.h"
#include "engine/NavMeshArea.h"
#include "engine/NavMeshData.h"
#include "engine/SceneManager.h"
#include "engine/SceneObject.h"
#include "engine/Transform.h"

namespace engine {

namespace {

namespace S = NavMeshSettings;

// World-space triangles gathered from the marked meshes of a scene.
struct BuildInput {
    std::vector<float> walkableVertices;  // x, y, z
    std::vector<int> walkableTriangles;
    // Footprints of not-walkable meshes: one (x, z) triangle each, and the mesh's height range.
    struct Footprint {
        float xz[9];
        float minY, maxY;
    };
    std::vector<Footprint> cuts;
    glm::vec3 min{INFINITY};
    glm::vec3 max{-INFINITY};
};

void Gather(const MeshHolder& holder, bool walkable, BuildInput& input) {
    const Mesh* mesh = holder.DrawnMesh();
    if (!mesh) return;
    const glm::mat4 toWorld = holder.GetTransform()->LocalToWorld();
    std::vector<glm::vec3> world;
    world.reserve(mesh->vertices.size());
    for (const glm::vec3& v : mesh->vertices) world.emplace_back(toWorld * glm::vec4(v, 1.0f));
    const int count = static_cast<int>(world.size());
    const std::vector<int>& tris = mesh->triangles;
    if (walkable) {
        const int base = static_cast<int>(input.walkableVertices.size() / 3);
        for (const glm::vec3& v : world) {
            input.walkableVertices.insert(input.walkableVertices.end(), {v.x, v.y, v.z});
            input.min = glm::min(input.min, v);
            input.max = glm::max(input.max, v);
        }
        for (size_t i = 0; i + 2 < tris.size(); i += 3) {
            if (tris[i] < 0 || tris[i] >= count || tris[i + 1] < 0 || tris[i + 1] >= count ||
                tris[i + 2] < 0 || tris[i + 2] >= count)
                continue;
            input.walkableTriangles.insert(input.walkableTriangles.end(),
                                           {base + tris[i], base + tris[i + 1], base + tris[i + 2]});
        }
        return;
    }
    float minY = INFINITY, maxY = -INFINITY;
    for (const glm::vec3& v : world) {
        minY = std::min(minY, v.y);
        maxY = std::max(maxY, v.y);
    }
    for (size_t i = 0; i + 2 < tris.size(); i += 3) {
        const int a = tris[i], b = tris[i + 1], c = tris[i + 2];
        if (a < 0 || a >= count || b < 0 || b >= count || c < 0 || c >= count) continue;
        const glm::vec3 &p = world[a], &q = world[b], &r = world[c];
        // Sides of a prism have no footprint.
        const float area = (q.x - p.x) * (r.z - p.z) - (q.z - p.z) * (r.x - p.x);
        if (std::abs(area) < 1e-6f) continue;
        input.cuts.push_back({{p.x, 0, p.z, q.x, 0, q.z, r.x, 0, r.z}, minY, maxY});
    }
}

// Voxelises the walkable triangles, cuts the footprints out and makes a Detour mesh; none on failure.
std::shared_ptr<NavMeshData> Build(BuildInput& input, std::string& failure) {
    auto fail = [&failure](const std::string& why) {
        failure = why;
        return std::shared_ptr<NavMeshData>();
    };
    rcContext context(false);
    rcConfig config{};
    config.cs = S::cellSize;
    config.ch = S::cellHeight;
    config.walkableSlopeAngle = S::agentMaxSlope;
    config.walkableHeight = static_cast<int>(std::ceil(S::agentHeight / S::cellHeight));
    config.walkableClimb = static_cast<int>(std::floor(S::agentClimb / S::cellHeight));
    config.walkableRadius = static_cast<int>(std::ceil(S::agentRadius / S::cellSize));
    config.maxEdgeLen = 0;
    config.maxSimplificationError = S::edgeMaxError;
    config.minRegionArea = S::regionMinSize;
    config.mergeRegionArea = S::regionMergeSize;
    config.maxVertsPerPoly = S::vertsPerPoly;
    // The grid starts on a world multiple of the cell size, one cell out, so that outline points on such
    // multiples fall on cell borders whatever the layout's extent.
    for (int axis : {0, 2}) {
        config.bmin[axis] = (std::floor(input.min[axis] / S::cellSize) - 1.0f) * S::cellSize;
        config.bmax[axis] = (std::ceil(input.max[axis] / S::cellSize) + 1.0f) * S::cellSize;
    }
    // Voxelising puts a surface's top at the first cell border above it; starting the grid a hair above a
    // world multiple of the cell height gives surfaces at such heights back within that hair.
    config.bmin[1] = (std::floor(input.min.y / S::cellHeight) - 1.0f) * S::cellHeight + 1e-4f;
    config.bmax[1] = input.max.y + S::agentHeight;
    const double columns = std::ceil((config.bmax[0] - config.bmin[0]) / config.cs) *
                           std::ceil((config.bmax[2] - config.bmin[2]) / config.cs);
    if (!(columns <= static_cast<double>(S::maxGridColumns)))
        return fail(fmt::format("the layout spans {:.0f} voxel columns, more than the {} allowed", columns,
                                S::maxGridColumns));
    rcCalcGridSize(config.bmin, config.bmax, config.cs, &config.width, &config.height);
    // The passes over the grid, rasterising (each walkable triangle visits the cells of its box) and the
    // cuts (each footprint visits the cells of its box) bound the build's time; past the bound the layout is
    // refused before any of it is paid.
    auto boxCells = [](float x0, float z0, float x1, float z1) {
        return (std::floor(x1 / S::cellSize) - std::floor(x0 / S::cellSize) + 1.0) *
               (std::floor(z1 / S::cellSize) - std::floor(z0 / S::cellSize) + 1.0);
    };
    double work = columns;
    const std::vector<float>& v = input.walkableVertices;
    const std::vector<int>& t = input.walkableTriangles;
    for (size_t i = 0; i + 2 < t.size(); i += 3) {
        const float* a = &v[3 * static_cast<size_t>(t[i])];
        const float* b = &v[3 * static_cast<size_t>(t[i + 1])];
        const float* c = &v[3 * static_cast<size_t>(t[i + 2])];
        work += boxCells(std::min({a[0], b[0], c[0]}), std::min({a[2], b[2], c[2]}),
                         std::max({a[0], b[0], c[0]}), std::max({a[2], b[2], c[2]}));
    }
    for (const BuildInput::Footprint& cut : input.cuts)
        work += boxCells(
            std::min({cut.xz[0], cut.xz[3], cut.xz[6]}), std::min({cut.xz[2], cut.xz[5], cut.xz[8]}),
            std::max({cut.xz[0], cut.xz[3], cut.xz[6]}), std::max({cut.xz[2], cut.xz[5], cut.xz[8]}));
    if (!(work <= static_cast<double>(S::maxBuildCells)))
        return fail(fmt::format("the layout needs {:.0f} voxel cells of work, more than the {} allowed", work,
                                S::maxBuildCells));

    struct Freer {
        rcHeightfield* solid = rcAllocHeightfield();
        rcCompactHeightfield* compact = rcAllocCompactHeightfield();
        rcContourSet* contours = rcAllocContourSet();
        rcPolyMesh* polys = rcAllocPolyMesh();
        ~Freer() {
            rcFreeHeightField(solid);
            rcFreeCompactHeightfield(compact);
            rcFreeContourSet(contours);
            rcFreePolyMesh(polys);
        }
    } r;
    if (!r.solid || !r.compact || !r.contours || !r.polys) return fail("out of memory");
    if (!rcCreateHeightfield(&context, *r.solid, config.width, config.height, config.bmin, config.bmax,
                             config.cs, config.ch))
        return fail("the voxel grid could not be made");

    const int vertexCount = static_cast<int>(input.walkableVertices.size() / 3);
    const int triangleCount = static_cast<int>(input.walkableTriangles.size() / 3);
    std::vector<unsigned char> areas(static_cast<size_t>(triangleCount), RC_NULL_AREA);
    rcMarkWalkableTriangles(&context, config.walkableSlopeAngle, input.walkableVertices.data(), vertexCount,
                            input.walkableTriangles.data(), triangleCount, areas.data());
    if (!rcRasterizeTriangles(&context, input.walkableVertices.data(), vertexCount,
                              input.walkableTriangles.data(), areas.data(), triangleCount, *r.solid,
                              config.walkableClimb))
        return fail("rasterising failed");
    rcFilterWalkableLowHeightSpans(&context, config.walkableHeight, *r.solid);
    if (!rcBuildCompactHeightfield(&context, config.walkableHeight, config.walkableClimb, *r.solid,
                                   *r.compact))
        return fail("the compact voxel field could not be made");
    if (config.walkableRadius > 0 && !rcErodeWalkableArea(&context, config.walkableRadius, *r.compact))
        return fail("eroding failed");
    // Not-walkable meshes: every cell whose centre lies in a footprint, from just under the mesh to an
    // agent's height over it, is taken out.
    for (const BuildInput::Footprint& cut : input.cuts)
        rcMarkConvexPolyArea(&context, cut.xz, 3, cut.minY - S::cellHeight, cut.maxY + S::agentHeight,
                             RC_NULL_AREA, *r.compact);
    if (!rcBuildDistanceField(&context, *r.compact) ||
        !rcBuildRegions(&context, *r.compact, 0, config.minRegionArea, config.mergeRegionArea))
        return fail("partitioning failed");
    if (!rcBuildContours(&context, *r.compact, config.maxSimplificationError, config.maxEdgeLen, *r.contours))
        return fail("tracing the contours failed");
    if (!rcBuildPolyMesh(&context, *r.contours, config.maxVertsPerPoly, *r.polys))
        return fail("making the polygons failed");
    if (r.polys->npolys == 0) return fail("no walkable area is left");
    for (int i = 0; i < r.polys->npolys; ++i) r.polys->flags[i] = 1;

    // Heights inside a polygon follow its corners (Detour triangulates each polygon itself): a raised top
    // that shares polygons with the ground reads at their height, which the game never reads (it walks on
    // x and z). The library's own height sampling is left out: it costs build and query time, and the
    // Debian build crashes with a sampling distance of 0.
    dtNavMeshCreateParams params{};
    params.verts = r.polys->verts;
    params.vertCount = r.polys->nverts;
    params.polys = r.polys->polys;
    params.polyAreas = r.polys->areas;
    params.polyFlags = r.polys->flags;
    params.polyCount = r.polys->npolys;
    params.nvp = r.polys->nvp;
    params.walkableHeight = S::agentHeight;
    params.walkableRadius = S::agentRadius;
    params.walkableClimb = S::agentClimb;
    rcVcopy(params.bmin, r.polys->bmin);
    rcVcopy(params.bmax, r.polys->bmax);
    params.cs = config.cs;
    params.ch = config.ch;
    params.buildBvTree = true;
    unsigned char* bytes = nullptr;
    int size = 0;
    if (!dtCreateNavMeshData(&params, &bytes, &size)) return fail("the mesh data could not be made");

    auto data = std::make_shared<NavMeshData>();
    data->mesh = dtAllocNavMesh();
    data->query = dtAllocNavMeshQuery();
    if (!data->mesh || !data->query) {
        dtFree(bytes);
        return fail("out of memory");
    }
    if (dtStatusFailed(data->mesh->init(bytes, size, DT_TILE_FREE_DATA))) {
        dtFree(bytes);
        return fail("the mesh could not be loaded");
    }
    if (dtStatusFailed(data->query->init(data->mesh, S::maxSearchNodes)))
        return fail("the query could not be made");
    data->polygons = r.polys->npolys;
    return data;
}

}  // namespace

NavMeshSurface::~NavMeshSurface() {
    NavMeshRegistry::Current().Remove(this);
}

void NavMeshSurface::OnDestroyed() {
    RemoveData();
}

bool NavMeshSurface::BuildNavMesh() {
    SceneObject* owner = GetSceneObject();
    Scene* scene = owner ? owner->GetScene() : nullptr;
    BuildInput input;
    if (scene) {
        for (SceneObject* root : scene->RootObjects()) {
            for (MeshHolder* holder : root->GetComponentsInChildren<MeshHolder>()) {
                const NavMeshArea* area = holder->GetComponent<NavMeshArea>();
                if (area && area->IsEnabled() && holder->IsEnabled()) Gather(*holder, area->walkable, input);
            }
        }
    }
    const std::string name = owner ? owner->GetName() : std::string("?");
    if (input.walkableTriangles.empty()) {
        RemoveData();
        Debug::LogError(fmt::format("Navigation surface {} found no walkable mesh in its scene", name));
        return false;
    }
    std::string failure;
    std::shared_ptr<NavMeshData> data = Build(input, failure);
    if (!data) {
        RemoveData();
        Debug::LogError(fmt::format("Navigation surface {} could not be built: {}", name, failure));
        return false;
    }
    NavMeshRegistry::Current().Set(this, std::move(data));
    return true;
}

void NavMeshSurface::RemoveData() {
    NavMeshRegistry::Current().Remove(this);
}

bool NavMeshSurface::HasData() const {
    return NavMeshRegistry::Current().Find(this) != nullptr;
}

int NavMeshSurface::PolygonCount() const {
    const NavMeshData* data = NavMeshRegistry::Current().Find(this);
    return data ? data->polygons : 0;
}

}  // namespace engine
