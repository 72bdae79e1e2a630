#include "story/cinematics/CineMoveToState.h"

#include "characters/CharacterBehaviour.h"

CineMoveToParam::CineMoveToParam(glm::vec3 point, NavmeshPoint::SpaceParam space)
    : MoveToParam(point, space) {
    stateType = typeid(CineMoveToState);
}

void CineMoveToState::Arrived() {
    MoveToState::Arrived();
    _context->OnActionFinished();
}
