#pragma once
#include "engine/Component.h"
#include "engine/TypeInfo.h"

namespace engine {

// A navigation surface built at run time from the marked mesh holders (NavMeshArea) of its own scene,
// active ones only: walkable meshes are voxelised into the mesh, not-walkable ones cut their footprint
// out of it. Its mesh serves NavMesh queries while the component is active and enabled.
class NavMeshSurface : public Component {
public:
    ENGINE_TYPE(NavMeshSurface, Component)
    ~NavMeshSurface() override;

    // Builds (or rebuilds) the mesh from the scene's current layout; false, with an error line and no
    // mesh, when there is nothing walkable or the build fails.
    bool BuildNavMesh();
    // Drops the built mesh.
    void RemoveData();
    bool HasData() const;
    // Polygons of the built mesh (0 without one).
    int PolygonCount() const;

    void OnDestroyed() override;
};

}  // namespace engine
