#pragma once
#include <glm/glm.hpp>

#include "engine/NavMeshPath.h"

namespace engine {

// How navigation meshes are built and queried, written down once. The game's surfaces are flat outlines
// on the navigation plane (y = -Height/2 of the plane projection, x and z the world's), drawn by the
// level designer where characters may walk, plus prisms 0.5 thick centred on that plane: not-walkable
// ones are obstacles, walkable ones raise a patch of floor 0.25 above the ground.
namespace NavMeshSettings {
// Horizontal voxel size. Outline points on multiples of it are reproduced exactly (the grid is aligned
// to world multiples of it); others move by at most one cell. 0.1 keeps a lobby-sized ground (about
// 24 x 11) to some 30,000 columns, a few milliseconds to build.
inline constexpr float cellSize = 0.1f;
// Vertical voxel size: fine enough to tell a walkable top (0.25 up) from the ground and to keep
// heights within 0.05 of the geometry.
inline constexpr float cellHeight = 0.05f;
// Agents are not kept away from the edges: the outlines already are where a character's feet may go,
// and obstacle outlines are footprints drawn with that in mind.
inline constexpr float agentRadius = 0.0f;
// Clearance needed above a walkable surface. Only walkable meshes are voxelised, so this only matters
// where walkable meshes are stacked.
inline constexpr float agentHeight = 1.0f;
// Highest step between neighbouring cells that still connects them: a walkable top 0.25 above the
// ground (quantised to 0.25 or 0.3) joins it.
inline constexpr float agentClimb = 0.3f;
// Steepest walkable slope, degrees: the tops of outlines are flat, the sides of prisms are vertical.
inline constexpr float agentMaxSlope = 45.0f;
// Regions (watershed partition) of fewer cells are merged into a neighbour to keep polygons few; none is
// dropped, so a small walkable island stays.
inline constexpr int regionMinSize = 0;
inline constexpr int regionMergeSize = 20;
// Greatest distance, in cells, of a simplified border from the voxel border: slanted outlines become
// straight edges instead of staircases.
inline constexpr float edgeMaxError = 1.0f;
inline constexpr int vertsPerPoly = 6;
// Path sources and targets within this distance of a mesh (across the plane, x and z) count as on it:
// two cells, the most that rasterising and simplifying move an outline. Farther points are off the mesh
// and make a path invalid.
inline constexpr float onMeshTolerance = 2.0f * cellSize;
// Every query looks this far above and below the asked point: query points lie on the navigation plane
// while walkable tops stand up to 0.25 (plus a cell) above it.
inline constexpr float queryHalfHeight = 1.0f;
// How far the closest-edge search looks from the asked point.
inline constexpr float edgeSearchReach = 1000.0f;
// Largest voxel grid a surface may use (columns): 1024 x 1024, some 100 x 100 units at the cell size, forty
// times a lobby. The build grows faster than its columns (partitioning above all): about 0.4 s at this
// bound, 2.7 s at four times it and 19 s at 4096 x 4096 (bench_navigation's BM_BuildSquareFloor), so a layout
// beyond it (an outline typed far off, a floor drawn at the wrong scale) is refused with an error line.
inline constexpr long long maxGridColumns = 1024LL * 1024LL;
// Most voxel cells a build may visit: the grid's columns, plus the cells of the box of every walkable
// triangle (rasterising) and of every obstacle footprint (cutting); sixteen times the largest grid. An
// outline of thousands of long thin triangles over a large floor passes the grid's bound but not this one.
inline constexpr long long maxBuildCells = 16LL * maxGridColumns;
// Search nodes of a query (A* and flood fills); far more than the polygons of a level's ground.
inline constexpr int maxSearchNodes = 4096;
// Most polygons along one path.
inline constexpr int maxPathPolygons = 512;
// Most corners of one path.
inline constexpr int maxPathCorners = 256;
}  // namespace NavMeshSettings

// Queries over every built surface of the current runtime, all areas. Surfaces are not joined to each
// other: a path runs on the surface under its source (the nearest one, the earliest built on a tie); the
// nearest-point and closest-edge searches take the nearest answer of all surfaces. Every query counts in
// QueryCount(). With no surface built, paths are invalid and searches find nothing.
class NavMesh {
public:
    // A path from source to target. Its corners start at the source. Complete when the target is reached;
    // partial when the target lies on a mesh but cannot be reached from the source, ending at the
    // reachable point nearest to it; invalid (no corners) when the source or the target is off every mesh.
    // True for complete and partial paths.
    static bool CalculatePath(const glm::vec3& source, const glm::vec3& target, NavMeshPath& path);
    // The mesh point nearest to `position` within `maxDistance` (measured across the plane).
    static bool SamplePosition(const glm::vec3& position, NavMeshHit& hit, float maxDistance);
    // The point of the meshes' boundary edges (outer borders and holes) nearest to `position`.
    static bool FindClosestEdge(const glm::vec3& position, NavMeshHit& hit);
    // Queries made in the current runtime.
    static long long QueryCount();
};

}  // namespace engine
