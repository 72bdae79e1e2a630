/*
 * Answers path, nearest-point and nearest-edge queries over the built surfaces of the current
 * runtime, using Detour. Each query fetches the runtime's registry, counts itself there, and
 * visits the surfaces that are serving or picks one of them. NavMeshData::Nearest is the common
 * first step: it turns a world point into a polygon and a point on it, which the Detour searches
 * need as their start. Distances are compared across x and z only, so height never decides which
 * result is nearest among surfaces.
 */
#include "engine/NavMesh.h"

#include <DetourCommon.h>

#include <algorithm>
#include <cmath>

#include "engine/NavMeshData.h"
#include "engine/RuntimeLocal.h"

namespace engine {

namespace {

namespace S = NavMeshSettings;

float AcrossPlane(const glm::vec3& a, const glm::vec3& b) {
    // Height is left out: (0, 5, 0) and (3, 0, 4) are 5 apart.
    return std::hypot(a.x - b.x, a.z - b.z);
}

// A point and its polygon on one surface's mesh.
struct OnMesh {
    const NavMeshData* data = nullptr;
    dtPolyRef ref = 0;
    glm::vec3 point{0.0f};
    float distance = INFINITY;
};

// The nearest mesh point within `radius` over every serving surface; the earliest built wins ties.
OnMesh NearestOnAnySurface(const NavMeshRegistry& registry, const glm::vec3& p, float radius) {
    // Its data stays null when no surface has a point in range, which is what callers test.
    OnMesh best;
    registry.ForEachServing([&](const NavMeshData& data) {
        OnMesh found;
        found.data = &data;
        if (data.Nearest(p, radius, found.ref, found.point, found.distance) && found.distance < best.distance)
            best = found;
    });
    return best;
}

// Corners of the path along `polys` from start to end.
void StraightPath(const NavMeshData& data, const glm::vec3& start, const glm::vec3& end,
                  const dtPolyRef* polys, int polyCount, NavMeshPath& path) {
    // Three floats per corner, so 256 corners take 768.
    float corners[S::maxPathCorners * 3];
    int cornerCount = 0;
    data.query->findStraightPath(&start.x, &end.x, polys, polyCount, corners, nullptr, nullptr, &cornerCount,
                                 S::maxPathCorners);
    // With no corners the path stays empty, and CalculatePath then returns false.
    path.corners.resize(static_cast<size_t>(cornerCount));
    for (size_t i = 0; i < path.corners.size(); ++i)
        path.corners[i] = {corners[i * 3], corners[i * 3 + 1], corners[i * 3 + 2]};
}

// The polygon and point reachable from `startRef` that lie nearest to `target`.
bool NearestReachable(const NavMeshData& data, dtPolyRef startRef, const glm::vec3& start,
                      const glm::vec3& target, dtPolyRef& ref, glm::vec3& point) {
    // Static storage keeps the 4096 entries off the stack, and thread_local gives each thread its
    // own buffer.
    static thread_local dtPolyRef reached[S::maxSearchNodes];
    int count = 0;
    // The search spreads from startRef through neighbouring polygons, so it collects only polygons
    // connected to the start, not islands that merely lie close.
    data.query->findPolysAroundCircle(startRef, &start.x, S::edgeSearchReach, &data.filter, reached, nullptr,
                                      nullptr, &count, S::maxSearchNodes);
    float best = INFINITY;
    for (int i = 0; i < count; ++i) {
        glm::vec3 closest;
        if (dtStatusFailed(data.query->closestPointOnPoly(reached[i], &target.x, &closest.x, nullptr)))
            continue;
        const float distance = AcrossPlane(closest, target);
        if (distance < best) {
            best = distance;
            ref = reached[i];
            point = closest;
        }
    }
    // If no polygon gave a point, best is still infinite and ref and point were not written.
    return best < INFINITY;
}

}  // namespace

NavMeshData::~NavMeshData() {
    // The query refers to the mesh, so it goes first. Both calls accept null, which covers an
    // object whose setup stopped halfway.
    dtFreeNavMeshQuery(query);
    dtFreeNavMesh(mesh);
}

bool NavMeshData::Nearest(const glm::vec3& p, float radius, dtPolyRef& ref, glm::vec3& point,
                          float& distance) const {
    // Half sizes of the search box. A radius of 0.2 still searches 1.0 up and down, while a radius
    // of 1000 also widens the height to 1000.
    const float extents[3] = {radius, std::max(radius, S::queryHalfHeight), radius};
    ref = 0;
    // Detour reports success even when the box holds no polygon and leaves ref at 0, so both are
    // tested.
    if (dtStatusFailed(query->findNearestPoly(&p.x, extents, &filter, &ref, &point.x)) || ref == 0)
        return false;
    distance = AcrossPlane(p, point);
    // The box reaches past the radius at its corners: with radius 0.2 a corner is about 0.28 away.
    // Such a point is refused here although ref and point are already set.
    return distance <= radius;
}

NavMeshRegistry& NavMeshRegistry::Current() {
    return RuntimeLocal<NavMeshRegistry>::Get();
}

void NavMeshRegistry::Set(NavMeshSurface* surface, std::shared_ptr<NavMeshData> data) {
    // Entries of surfaces that no longer exist are dropped before the search for this one.
    std::erase_if(entries, [](const Entry& entry) { return !entry.surface; });
    for (Entry& entry : entries)
        if (entry.surface == surface) {
            // Replacing the data in place keeps the surface's position, so a rebuilt surface still
            // wins ties by its first build.
            entry.data = std::move(data);
            return;
        }
    entries.push_back({surface, std::move(data)});
}

void NavMeshRegistry::Remove(const NavMeshSurface* surface) {
    // Compares the raw pointer without the liveness test that Find adds, because the surface's
    // destructor calls this too.
    std::erase_if(entries, [surface](const Entry& entry) { return entry.surface.Raw() == surface; });
}

const NavMeshData* NavMeshRegistry::Find(const NavMeshSurface* surface) const {
    // The liveness test keeps a leftover entry of a dead surface from answering. Whether the
    // surface is enabled is not asked here, unlike in ForEachServing.
    for (const Entry& entry : entries)
        if (entry.surface.Raw() == surface && entry.surface) return entry.data.get();
    return nullptr;
}

bool NavMesh::CalculatePath(const glm::vec3& source, const glm::vec3& target, NavMeshPath& path) {
    NavMeshRegistry& registry = NavMeshRegistry::Current();
    // Counted before any early return, so failed queries count as well.
    ++registry.queries;
    // Clearing first means that every return of false below leaves a path without corners and
    // marked invalid.
    path.ClearCorners();
    const OnMesh from = NearestOnAnySurface(registry, source, S::onMeshTolerance);
    if (!from.data) return false;
    const NavMeshData& data = *from.data;
    OnMesh to;
    // The target is sought on the source's surface first, since a path cannot cross to another
    // one.
    if (!data.Nearest(target, S::onMeshTolerance, to.ref, to.point, to.distance)) {
        // On another surface the target is on a mesh, only not reachable from this one.
        if (!NearestOnAnySurface(registry, target, S::onMeshTolerance).data) return false;
        // Nearest may have set ref to a polygon beyond the tolerance; 0 marks the target as not on
        // this surface and skips the direct search.
        to.ref = 0;
    }

    static thread_local dtPolyRef polys[S::maxPathPolygons];
    int polyCount = 0;
    bool complete = false;
    if (to.ref != 0) {
        const dtStatus status = data.query->findPath(from.ref, to.ref, &from.point.x, &to.point.x,
                                                     &data.filter, polys, &polyCount, S::maxPathPolygons);
        if (dtStatusFailed(status) || polyCount == 0) return false;
        // Detour also succeeds when it only got closer to the target, so a complete path needs
        // both the partial flag unset and the target's polygon at the end.
        complete = !dtStatusDetail(status, DT_PARTIAL_RESULT) && polys[polyCount - 1] == to.ref;
    }
    if (!complete) {
        // Partial: toward the point nearest the target of all those the source can reach.
        if (!NearestReachable(data, from.ref, from.point, target, to.ref, to.point)) return false;
        // Searches again toward the replacement end point, overwriting the polygons of the first
        // attempt.
        const dtStatus status = data.query->findPath(from.ref, to.ref, &from.point.x, &to.point.x,
                                                     &data.filter, polys, &polyCount, S::maxPathPolygons);
        if (dtStatusFailed(status) || polyCount == 0) return false;
    }
    StraightPath(data, from.point, to.point, polys, polyCount, path);
    if (path.corners.empty()) return false;
    // The path starts where it was asked from, and a complete one ends where it was asked to.
    path.corners.front() = source;
    // With a single corner, front and back are the same element, and the size test keeps source in
    // it.
    if (complete && path.corners.size() > 1) path.corners.back() = target;
    path.status = complete ? NavMeshPathStatus::PathComplete : NavMeshPathStatus::PathPartial;
    return true;
}

bool NavMesh::SamplePosition(const glm::vec3& position, NavMeshHit& hit, float maxDistance) {
    NavMeshRegistry& registry = NavMeshRegistry::Current();
    ++registry.queries;
    hit = NavMeshHit{};
    // A negative maxDistance counts as 0, which leaves only mesh points straight above or below
    // the position.
    const OnMesh found = NearestOnAnySurface(registry, position, std::max(maxDistance, 0.0f));
    if (!found.data) return false;
    hit = {found.point, found.distance, true};
    return true;
}

bool NavMesh::FindClosestEdge(const glm::vec3& position, NavMeshHit& hit) {
    NavMeshRegistry& registry = NavMeshRegistry::Current();
    ++registry.queries;
    hit = NavMeshHit{};
    registry.ForEachServing([&](const NavMeshData& data) {
        OnMesh near;
        // The wall search must start on a polygon, so the position is first moved to the nearest
        // mesh point.
        if (!data.Nearest(position, S::edgeSearchReach, near.ref, near.point, near.distance)) return;
        float wallDistance = 0.0f;
        glm::vec3 wall, normal;
        if (dtStatusFailed(data.query->findDistanceToWall(near.ref, &near.point.x, S::edgeSearchReach,
                                                          &data.filter, &wallDistance, &wall.x, &normal.x)))
            return;
        // Measured again from the asked position, because wallDistance starts at the moved point.
        // For a position 3 outside a straight border, wallDistance is 0 but the distance is 3.
        const float distance = AcrossPlane(position, wall);
        // The distance starts at infinity, so the first edge found is taken and later surfaces
        // must be strictly nearer.
        if (distance < hit.distance) hit = {wall, distance, true};
    });
    return hit.hit;
}

long long NavMesh::QueryCount() {
    return NavMeshRegistry::Current().queries;
}

}  // namespace engine
