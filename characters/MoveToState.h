#pragma once
#include <glm/vec3.hpp>
#include <memory>
#include <optional>
#include <string>
#include <typeindex>
#include <vector>

#include "characters/CharacterState.h"
#include "engine/NavMeshPath.h"
#include "engine/Object.h"
#include "framework/GameEvent.h"

class MoveToParam;
namespace engine {
class Transform;
template <class T>
struct Reflection;
}  // namespace engine

// The walking state: a path computed once when the walk begins, then each frame an interpolation along
// the current segment of its corners at the character's speed, lifted from the navigation plane to the
// world. Every character's walking subclass registers under MoveToState, so one MoveToParam selects
// whichever walking state the character has.
class MoveToState : public CharacterState {
public:
    std::type_index GetStateType() const override { return typeid(MoveToState); }
    void begin() override;
    void update(float deltaTime) override;
    void OnSelected() override {}
    void OnDeselected() override {}
    bool updateInStory() const override { return true; }

    // Computes the path toward the destination's point for this character (or arrives at once).
    virtual void InitPath();
    // Sets the run flag.
    virtual void OnStartMoving();
    // Clears the run flag and turns toward the destination's direction.
    virtual void Arrived();
    virtual void OnMistake() {}

    // The text of the running walk's parameter.
    std::string ToString() const;
    // Puts the character at the world point over the navigation-mesh position.
    void SetCharacterPosition(glm::vec3 navMeshPosition);
    // Clears the corners, puts the character at the end position and arrives.
    void Finished();

    // Raised with the character when a walk begins at its end point.
    static KTN::GameEvent<CharacterBehaviour*>& ArrivedEvent();
    // Debug switches, one for the whole class: draw the path; use the step-by-step update.
    static bool& showDebug();
    static bool& useOldUpdate();
#if GAME_DEVELOPMENT
    static void Reflect(engine::Reflection<MoveToState>& r);
    static void ToggleNavigationDebug() {
        showDebug() = !showDebug();
    }
    static void ToggleNavigationUpdate() {
        useOldUpdate() = !useOldUpdate();
    }
    // "NAV OLD UPDATE" or "NAV NEW UPDATE".
    static std::string NavigationType();
#endif

    std::shared_ptr<MoveToParam> myParam;
    std::optional<engine::NavMeshPath> agentPath;
    glm::vec3 nextNormalizedDirection{0.0f};
    int currentSegmentIndex = 0;
    float currentSegmentProgress = 0.0f;
    float worldToSegment = 0.0f;
    engine::Ref<engine::Transform> contextTransform;
    glm::vec3 lookAtDirectionAtEnd{0.0f};
    glm::vec3 endPosition{0.0f};
    // The path's corners on the navigation plane; empty when no walk runs.
    std::vector<glm::vec3> agentPathCorners;
    glm::vec3 start{0.0f};
    glm::vec3 destination{0.0f};

    // Starts the next segment of the corners; true when there was none and the walk ended.
    bool NextSegment();

private:
    void StepUpdate(float deltaTime);
    void DrawPath() const;
};
