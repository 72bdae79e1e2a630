#pragma once
#include "engine/Component.h"
#include "engine/TypeInfo.h"

// A marker placed where cinematic characters walk; the projection's re-placement pass moves it.
class CinematicWaypoint : public engine::Component {
public:
    ENGINE_TYPE(CinematicWaypoint, engine::Component)
};
