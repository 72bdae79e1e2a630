/*
 * Walks a character on behalf of a cinematic. The parameter constructors name CineMoveToState as
 * the state to select, and update steps the inherited walk only while a path exists and the
 * scheduler reports a cinematic. Otherwise a pending walk ends through Arrived, which also
 * finishes the character's action.
 */
#include "story/cinematics/CineMoveToState.h"

#include "characters/AnchorPoint.h"
#include "characters/CharacterBehaviour.h"
#include "level/LevelScheduler.h"

CineMoveToParam::CineMoveToParam(ICharacterDestination* destination) : MoveToParam(destination) {
    stateType = typeid(CineMoveToState);
}

CineMoveToParam::CineMoveToParam(glm::vec3 point, NavmeshPoint::SpaceParam space)
    : MoveToParam(point, space) {
    stateType = typeid(CineMoveToState);
}

CineMoveToParam::CineMoveToParam(const AnchorPoint& point)
    : MoveToParam(glm::vec3(point.ScreenPosition(), 0.0f), NavmeshPoint::SpaceParam::ScreenSpace) {
    stateType = typeid(CineMoveToState);
}

void CineMoveToState::update(float deltaTime) {
    const LevelScheduler* scheduler = LevelScheduler::Instance();
    if (!agentPathCorners.empty() && scheduler && scheduler->IsPlayingCinematic()) {
        MoveToState::update(deltaTime);
        return;
    }
    // A walk asked for and not walkable now ends at once; with none asked there is nothing to end.
    if (myParam) {
        // Cleared before Arrived, so the next update does not end the same walk again.
        myParam.reset();
        Arrived();
    }
}

void CineMoveToState::Arrived() {
    MoveToState::Arrived();
    _context->OnActionFinished();
}
