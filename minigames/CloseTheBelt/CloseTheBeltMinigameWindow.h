#pragma once
#include <glm/glm.hpp>
#include <string>
#include <typeinfo>
#include <vector>

#include "engine/Object.h"
#include "engine/TypeInfo.h"
#include "minigames/core/BaseMinigameState.h"
#include "minigames/core/MiniGamePreset.h"
#include "minigames/core/MiniGameWindow.h"

namespace engine {
class Animator;
class Transform;
}  // namespace engine

// The close-the-belt game: drag the buckle at the end of a flexible belt to the lock, where it snaps in;
// then drag the strap's end right to tighten the belt. Tightened, the play is won.
namespace CloseTheBeltMinigame {

class Belt;

class CloseTheBeltPreset : public MiniGamePreset {
public:
    ENGINE_TYPE(CloseTheBeltPreset, MiniGamePreset)
    void Describe(engine::FieldVisitor& visitor) override;

    // The world position of a random one of the named objects under `root`; root's own when none is found.
    glm::vec3 GetStartPosition(engine::Transform* root) const;

    std::vector<std::string> possibleStartPositions;
};

class CloseTheBeltMinigameWindow : public MiniGameWindow {
public:
    ENGINE_TYPE(CloseTheBeltMinigameWindow, MiniGameWindow)
    void Describe(engine::FieldVisitor& visitor) override;

    const std::type_info& PresetType() const override { return typeid(CloseTheBeltPreset); }
    // The preset, the belt laid out from the start position and hidden. Throws without a belt.
    void InitMiniGameWindow(MiniGame* minigame, Customer* customer) override;
    // The belt shown and solved, then "opened".
    void OnOpened() override;
    Belt* GetBelt() const;

    engine::Ref<Belt> belt;
    std::string openedTrigger = "opened";
    CloseTheBeltPreset* selectedPreset = nullptr;
};

class CloseTheBeltState : public BaseMinigameState<CloseTheBeltMinigameWindow> {
public:
    ENGINE_TYPE(CloseTheBeltState, BaseMinigameState<CloseTheBeltMinigameWindow>)
};

// The buckle draggable; "locked" once it snaps in.
class MoveTheBuckleState : public CloseTheBeltState {
public:
    ENGINE_TYPE(MoveTheBuckleState, CloseTheBeltState)
    void Describe(engine::FieldVisitor& visitor) override;
    void OnPhaseEnter(engine::Animator& animator, const engine::AnimatorStateInfo& state, int layer) override;

    std::string lockedTrigger = "locked";
    engine::Animator* animator = nullptr;
};

// "tightened" once the belt is.
class TightenTheBeltState : public CloseTheBeltState {
public:
    ENGINE_TYPE(TightenTheBeltState, CloseTheBeltState)
    void Describe(engine::FieldVisitor& visitor) override;
    void OnPhaseEnter(engine::Animator& animator, const engine::AnimatorStateInfo& state, int layer) override;

    std::string tightenedTrigger = "tightened";
    engine::Animator* animator = nullptr;
};

class CloseTheBeltVictoryState : public MinigameVictoryPhase<CloseTheBeltState> {
public:
    ENGINE_TYPE(CloseTheBeltVictoryState, MinigameVictoryPhase<CloseTheBeltState>)
};

}  // namespace CloseTheBeltMinigame
