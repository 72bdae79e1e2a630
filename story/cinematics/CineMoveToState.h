#pragma once
#include <glm/vec3.hpp>
#include <typeindex>

#include "characters/MoveToParam.h"
#include "characters/MoveToState.h"

// A walk of a character driven by a cinematic; it selects CineMoveToState.
class CineMoveToParam : public MoveToParam {
public:
    CineMoveToParam(glm::vec3 point, NavmeshPoint::SpaceParam space);
};

// The walk of a character driven by a cinematic, registered under its own type; arriving finishes the
// character's action.
class CineMoveToState : public MoveToState {
public:
    std::type_index GetStateType() const override { return typeid(CineMoveToState); }
    void Arrived() override;
};
