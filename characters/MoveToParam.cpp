/*
 * Both point constructors end in the one that creates ownPoint and aims the raw _destination at
 * it, so that pointer stays valid while ownPoint is held.
 */
#include "characters/MoveToParam.h"

#include "characters/AnchorPoint.h"
#include "characters/ICharacterDestination.h"

MoveToParam::MoveToParam(glm::vec3 point, NavmeshPoint::SpaceParam space)
    : ownPoint(std::make_shared<NavmeshPoint>(point, space)) {
    _destination = ownPoint.get();
}

MoveToParam::MoveToParam(const AnchorPoint& point)
    : MoveToParam(glm::vec3(point.ScreenPosition(), 0.0f), NavmeshPoint::SpaceParam::ScreenSpace) {}

std::string MoveToParam::ToString() const {
    return "Move to " + (_destination ? _destination->name() : std::string("null"));
}
