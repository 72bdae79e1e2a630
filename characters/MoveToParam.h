#pragma once
#include <glm/vec3.hpp>
#include <memory>
#include <string>

#include "characters/MoveToState.h"
#include "characters/NavmeshPoint.h"
#include "characters/ParamForState.h"

class AnchorPoint;
class ICharacterDestination;

// A walk of a character to a destination.
class MoveToParam : public ParamForState<MoveToState> {
public:
    explicit MoveToParam(ICharacterDestination* destination) : _destination(destination) {}
    // A walk to a new free point at that position.
    MoveToParam(glm::vec3 point, NavmeshPoint::SpaceParam space);
    // A walk to a new free point at the anchor point's screen position, facing the camera on arrival.
    explicit MoveToParam(const AnchorPoint& point);

    // "Move to " and the destination's text.
    std::string ToString() const;

    ICharacterDestination* _destination = nullptr;

private:
    // The free point made by the point constructors, kept as long as the walk.
    std::shared_ptr<NavmeshPoint> ownPoint;
};
