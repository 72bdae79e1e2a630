#pragma once
#include "engine/Component.h"
#include "engine/TypeInfo.h"

namespace engine {

// Marks the mesh of its object for the navigation surfaces of its scene: walkable meshes make up the
// navigation mesh, not-walkable ones cut their footprint out of it and are never part of it. Meshes
// without this marker are not navigation geometry.
class NavMeshArea : public Component {
public:
    ENGINE_TYPE(NavMeshArea, Component)
    void Describe(FieldVisitor& visitor) override;

    bool walkable = true;
};

}  // namespace engine
