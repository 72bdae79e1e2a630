#pragma once
#include <glm/vec3.hpp>
#include <typeindex>

#include "characters/MoveToParam.h"
#include "characters/MoveToState.h"

class AnchorPoint;
class ICharacterDestination;

// A walk of a character driven by a cinematic; it selects CineMoveToState. Its text is "Move to " and the
// destination's.
class CineMoveToParam : public MoveToParam {
public:
    explicit CineMoveToParam(ICharacterDestination* destination);
    CineMoveToParam(glm::vec3 point, NavmeshPoint::SpaceParam space);
    // A point at the anchor's screen position, in screen space.
    explicit CineMoveToParam(const AnchorPoint& point);
};

// The walk of a character driven by a cinematic, registered under its own type: it walks while a
// cinematic holds the level and has a path, else arrives at once; arriving finishes the character's
// action.
class CineMoveToState : public MoveToState {
public:
    std::type_index GetStateType() const override { return typeid(CineMoveToState); }
    void update(float deltaTime) override;
    void Arrived() override;
};
