#pragma once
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
class RectTransform;
}  // namespace engine
class CheckInNode;

// The check lobby minigame: the player ticks every box of a form (a long pen stroke for a signature box, a
// tick for the others); half a second after the last box the play ends with hearts for the time left. A
// scored play with a score counts as a checked-in customer and grows the hero's service chain.
namespace CheckLobby {

class CheckMinigamePreset : public MiniGamePreset {
public:
    ENGINE_TYPE(CheckMinigamePreset, MiniGamePreset)
    void Describe(engine::FieldVisitor& visitor) override;

    // A won play writes its hearts into SucceedEventScore and raises miniGameSuccess only when set.
    bool ShouldTriggerSuccessEvent = false;
};

class CheckMinigameWindow : public MiniGameWindow {
public:
    ENGINE_TYPE(CheckMinigameWindow, MiniGameWindow)
    void Describe(engine::FieldVisitor& visitor) override;

    const std::type_info& PresetType() const override { return typeid(CheckMinigamePreset); }
    void InitMiniGameWindow(MiniGame* minigame, Customer* customer) override;
    // The hint points at the first box.
    void ShowHint() override;
    // Closes the hint, plays the box's sound and pen stroke, and checks the end half a second later.
    void NodeClick(CheckInNode* node) override;
    // Scores the play once: hearts by the time left (every heart with the cheat), the success event only
    // with the preset's switch, and SucceedEventScore 0 for every play that does not write its hearts.
    void OnGameFinished() override;

    // Every box gets this window and its empty look, then the hint.
    void Init();
    // The pen moves to the world position and plays the state.
    void ShowPointer(const glm::vec3& position, const std::string& animationState);
    // After 0.5 s of game time, finishes when no box is left.
    engine::Routine CheckEnd();

    CheckMinigamePreset* selectedGame = nullptr;
    // The boxes not yet ticked, in template order.
    std::vector<engine::Ref<CheckInNode>> checkinNodes;
    engine::Ref<engine::Animator> penAnimator;
    engine::Ref<engine::RectTransform> penRect;
    std::string pointerShortAnimationStateName;
    std::string pointerLongAnimationStateName;
};

// The phase base of the window; no phase derives from it.
class CheckState : public BaseMinigameState<CheckMinigameWindow> {
public:
    ENGINE_TYPE(CheckState, BaseMinigameState<CheckMinigameWindow>)
};

}  // namespace CheckLobby
