/*
 * Walks a character along a navigation-mesh path. begin resolves the parameter and calls InitPath,
 * which computes the path once and then arrives at once, reports a mistake or sets up the first
 * segment through NextSegment. From there update raises a progress value from 0 to 1 along the
 * segment between start and destination, and asks for the next segment until Finished puts the
 * character at endPosition and calls Arrived. With useOldUpdate set, StepUpdate walks the same
 * corners by distance instead.
 */
#include "characters/MoveToState.h"

#include <algorithm>
#include <glm/glm.hpp>

#include "characters/AnchorPoint.h"
#include "characters/Character.h"
#include "characters/CharacterBehaviour.h"
#include "characters/ICharacterDestination.h"
#include "characters/MoveToParam.h"
#include "characters/PlaneProj.h"
#include "engine/DebugLines.h"
#include "engine/Log.h"
#include "engine/MethodBinding.h"
#include "engine/NavMesh.h"
#include "engine/RuntimeLocal.h"
#include "engine/SceneObject.h"
#include "engine/Transform.h"
#include "engine/VectorOps.h"
#include "framework/debug/CheatFunction.h"

namespace {
// Held once for the class and not per character, so a switch affects every walk.
struct WalkingState {
    KTN::GameEvent<CharacterBehaviour*> arrivedEvent;
    bool showDebug = false;
    bool useOldUpdate = false;
};
WalkingState& Walking() {
    return engine::RuntimeLocal<WalkingState>::Get();
}
}  // namespace

KTN::GameEvent<CharacterBehaviour*>& MoveToState::ArrivedEvent() {
    return Walking().arrivedEvent;
}
bool& MoveToState::showDebug() {
    return Walking().showDebug;
}
bool& MoveToState::useOldUpdate() {
    return Walking().useOldUpdate;
}
#if GAME_DEVELOPMENT
std::string MoveToState::NavigationType() {
    return useOldUpdate() ? "NAV OLD UPDATE" : "NAV NEW UPDATE";
}

void MoveToState::Reflect(engine::Reflection<MoveToState>& r) {
    r.Add(KTN::Cheat(engine::StaticMethod("ToggleNavigationDebug", &MoveToState::ToggleNavigationDebug),
                     KTN::CheatCategory::InGame));
    r.Add(KTN::Cheat(engine::StaticMethod("ToggleNavigationUpdate", &MoveToState::ToggleNavigationUpdate),
                     KTN::CheatCategory::InGame, true, "NavigationType"));
    r.Add(engine::StaticMethod("NavigationType", &MoveToState::NavigationType));
}
#endif

std::string MoveToState::ToString() const {
    return myParam ? myParam->ToString() : std::string();
}

void MoveToState::begin() {
    CharacterState::begin();
    myParam = std::dynamic_pointer_cast<MoveToParam>(baseParam);
    if (Character* character = _context->GetCharacter()) character->CloseBalloon(false);
    if (myParam && myParam->_destination) {
        contextTransform = _context->GetTransform();
        // The run flag must be set before InitPath, which can arrive at once and clear it again;
        // in the other order the character would go on running on the spot.
        OnStartMoving();
        InitPath();
        return;
    }
    engine::Debug::LogError("Begun MoveToState but character has no destination");
    OnMistake();
}

void MoveToState::OnStartMoving() {
    if (Character* character = _context->GetCharacter()) character->run(true);
}

void MoveToState::Arrived() {
    if (Character* character = _context->GetCharacter()) character->run(false);
    _context->SetLookAt(endPosition + lookAtDirectionAtEnd, false);
}

void MoveToState::InitPath() {
    const PlaneProj* projection = PlaneProj::Instance();
    if (projection == nullptr) {
        engine::Debug::LogError("MoveToState: no PlaneProj in the scene for " +
                                _context->GetSceneObject()->GetName() + " to walk on");
        OnMistake();
        return;
    }
    const glm::vec3 source = projection->WorldToNavmesh(_context->GetTransform()->GetPosition());
    ICharacterDestination* target = myParam->_destination;
    // Without a reachable point the walk ends where it starts: endPosition equals source, so the
    // comparison below finishes it at once.
    if (AnchorPoint* point = target->GetNearestCharacterPoint(_context)) {
        endPosition = point->NavMeshPosition();
        lookAtDirectionAtEnd = point->WorldDirection();
    } else {
        endPosition = source;
        lookAtDirectionAtEnd = {0.0f, 0.0f, -1.0f};
    }
    if (engine::Approximately(source, endPosition)) {
        // Raised before Finished, so listeners run while the character has not yet been placed at
        // the end and its run flag is still set.
        ArrivedEvent().Invoke(_context);
        Finished();
        return;
    }
    engine::NavMeshPath& path = agentPath.emplace();
    bool valid = engine::NavMesh::CalculatePath(source, endPosition, path);
    if (!valid) {
        engine::NavMeshHit edge;
        // The end point may lie off the mesh, so a second attempt aims at the closest edge.
        // endPosition keeps its value, and Finished still places the character there and not at
        // the edge.
        if (engine::NavMesh::FindClosestEdge(endPosition, edge))
            valid = engine::NavMesh::CalculatePath(source, edge.position, path);
    }
    if (!valid) {
        engine::Debug::LogError("Path to destination " + target->name() + " is invalid for " +
                                _context->GetSceneObject()->GetName() + "(" + engine::ToString(endPosition) +
                                ")");
        OnMistake();
        return;
    }
    currentSegmentIndex = 0;
    // StepUpdate reads the corners from agentPath itself and needs none of the segment fields set
    // below.
    if (useOldUpdate()) return;
    currentSegmentProgress = 0.0f;
    agentPathCorners = path.corners;
    // True means there was no segment to walk and Finished has already run; turning toward
    // destination now would undo the facing set by Arrived.
    if (NextSegment()) return;
    _context->SetLookAt(destination, false);
}

// Leaves currentSegmentIndex on the corner being walked to. With corners A, B, B, C the first call
// gives A to B and index 1, the second skips the repeated B and gives B to C with index 3, and the
// third finds nothing left and finishes.
bool MoveToState::NextSegment() {
    const int count = static_cast<int>(agentPathCorners.size());
    while (count > 0 && currentSegmentIndex < count - 1) {
        start = agentPathCorners[currentSegmentIndex];
        destination = agentPathCorners[currentSegmentIndex + 1];
        ++currentSegmentIndex;
        // A repeated corner gives no segment to walk (and no length to divide by): go on to the next.
        const float length = glm::length(destination - start);
        if (length <= 0.0f) continue;
        // Progress per unit of distance: a segment of 4 units gives 0.25, so at speed 2 a frame of
        // 0.1 seconds adds 0.05.
        worldToSegment = 1.0f / length;
        return false;
    }
    Finished();
    return true;
}

void MoveToState::Finished() {
    agentPathCorners.clear();
    SetCharacterPosition(endPosition);
    // Comes last because Arrived is virtual: an override finds the character already at its end
    // position.
    Arrived();
}

void MoveToState::SetCharacterPosition(glm::vec3 navMeshPosition) {
    const PlaneProj* projection = PlaneProj::Instance();
    if (projection == nullptr) return;
    _context->GetTransform()->SetPosition(projection->NavmeshToWorld(navMeshPosition));
}

void MoveToState::update(float deltaTime) {
    CharacterState::update(deltaTime);
    if (deltaTime <= 0.0f) return;
    if (useOldUpdate()) {
        StepUpdate(deltaTime);
        return;
    }
    if (currentSegmentProgress >= 1.0f) {
        while (currentSegmentProgress >= 1.0f) {
            currentSegmentProgress -= 1.0f;
            // Kept before NextSegment overwrites it, to convert the leftover progress to the new
            // segment's length. Leaving a 4-unit segment at 1.5 carries over 0.5, or 2 units,
            // which is 0.2 of a 10-unit segment. On a 1-unit segment it would be 2, so the loop
            // moves on again.
            const float previous = worldToSegment;
            if (NextSegment()) return;
            currentSegmentProgress = currentSegmentProgress / previous * worldToSegment;
        }
        _context->SetLookAt(destination, false);
    }
    if (!agentPath) {
        Finished();
        return;
    }
    SetCharacterPosition(glm::mix(start, destination, std::clamp(currentSegmentProgress, 0.0f, 1.0f)));
    if (showDebug()) DrawPath();
    // Added after the character is placed, so progress may stand at 1 or more until the next
    // update turns the excess into a change of segment.
    currentSegmentProgress += _context->Speed() * deltaTime * worldToSegment;
}

void MoveToState::DrawPath() const {
    const PlaneProj* projection = PlaneProj::Instance();
    for (size_t i = 1; i < agentPathCorners.size(); ++i) {
        // Segment i runs from corner i - 1 to corner i, and the index names the corner being
        // walked to, so equality marks the segment in progress.
        const bool current = static_cast<int>(i) == currentSegmentIndex;
        engine::Debug::DrawLine(projection->NavmeshToWorld(agentPathCorners[i - 1]),
                                projection->NavmeshToWorld(agentPathCorners[i]),
                                current ? engine::Color::cyan : engine::Color::magenta);
    }
}

void MoveToState::StepUpdate(float deltaTime) {
    if (!agentPath) {
        Arrived();
        return;
    }
    const std::vector<glm::vec3>& corners = agentPath->corners;
    if (currentSegmentIndex >= static_cast<int>(corners.size())) return;
    const PlaneProj* projection = PlaneProj::Instance();
    if (projection == nullptr) return;
    glm::vec3 position = projection->WorldToNavmesh(_context->GetTransform()->GetPosition());
    const glm::vec3 target = corners[currentSegmentIndex];
    const glm::vec3 offset = target - position;
    // A zero vector means that no direction is chosen for this corner yet. The length test keeps a
    // character already on the corner from normalizing a zero offset.
    if (nextNormalizedDirection == glm::vec3(0.0f) && glm::length(offset) > 0.0f) {
        nextNormalizedDirection = glm::normalize(offset);
        _context->SetLookAt(target, false);
    }
    const float step = _context->Speed() * deltaTime;
    // Within one step of the corner the character snaps onto it and the rest of the step is
    // dropped: with a step of 0.5 and 0.3 to go it moves 0.3, and the next corner waits for the
    // next frame.
    if (glm::length(offset) > step) {
        position += nextNormalizedDirection * step;
    } else {
        nextNormalizedDirection = glm::vec3(0.0f);
        position = target;
        if (currentSegmentIndex == static_cast<int>(corners.size()) - 1) {
            SetCharacterPosition(position);
            Arrived();
            return;
        }
        ++currentSegmentIndex;
    }
    SetCharacterPosition(position);
}
