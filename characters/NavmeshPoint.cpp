/*
 * Converts a position from its given space to screen coordinates and initialises an AnchorPoint
 * from them.
 */
#include "characters/NavmeshPoint.h"

#include "characters/PlaneProj.h"
#include "engine/LogCheck.h"

NavmeshPoint::NavmeshPoint(glm::vec3 position, SpaceParam fromSpace) {
    SetPosition(position, fromSpace);
}

void NavmeshPoint::SetPosition(glm::vec3 pos, SpaceParam fromSpace) {
    // Starting from a new AnchorPoint drops whatever an earlier position had set.
    point = AnchorPoint();
    point.ScreenDirection({0.0f, -1.0f});
    const PlaneProj* projection = PlaneProj::Instance();
    ENGINE_FAIL_IF(projection == nullptr, "NavmeshPoint: no PlaneProj in the scene to place the point");
    // A screen-space position is used as it is, without its z; the other spaces replace it below.
    glm::vec2 screen{pos.x, pos.y};
    if (fromSpace == SpaceParam::WorldSpace) screen = projection->WorldToScreen(pos);
    if (fromSpace == SpaceParam::NavmeshSpace) screen = glm::vec2(projection->NavmeshToScreen(pos));
    point.Initialize(screen, *projection);
}
