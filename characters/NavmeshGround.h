#pragma once
#include "engine/Component.h"
#include "engine/TypeInfo.h"

// The ground of a level scene, next to its navigation surface: whenever the location's layout may have
// changed it regenerates the outlines of its own scene and rebuilds the surface from them.
class NavmeshGround : public engine::Component {
public:
    ENGINE_TYPE(NavmeshGround, engine::Component)

    void OnCreated() override;
    void OnDestroyed() override;

    // Regenerates every outline of the ground's scene, inactive ones included, then builds the surface.
    void InGameRegenerateProjectionsAndBuildNavmesh();
};
