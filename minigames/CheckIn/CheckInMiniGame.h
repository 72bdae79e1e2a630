#pragma once
#include <string>
#include <typeinfo>
#include <vector>

#include "engine/TypeInfo.h"
#include "minigames/core/BaseMinigameState.h"
#include "minigames/core/MiniGamePreset.h"
#include "minigames/core/MiniGameWindow.h"

namespace CheckInMiniGame {
class CheckInDrawing;
}

// The check-in minigame: the player fills in a form by tracing its marks, each mark a gesture popup over
// its spot of the form. The form is picked at random from the preset's names; the end of its marks takes
// the window to its victory, and the time left scores in hearts with the preset's own list.
namespace CheckInMinigame {

class CheckInMiniGamePreset : public MiniGamePreset {
public:
    ENGINE_TYPE(CheckInMiniGamePreset, MiniGamePreset)
    void Describe(engine::FieldVisitor& visitor) override;

    // Names of drawing objects in the window template; one is drawn for each play.
    std::vector<std::string> gameName;
    // The score for 1, 2, 3... hearts; the base list is not used.
    std::vector<int> scoreForHearts;
    // A win writes the hearts into SucceedEventScore and raises miniGameSuccess only when set.
    bool ShouldTriggerSuccessEvent = false;

protected:
    bool ScoresWithOwnList() const override { return true; }
};

class CheckInMiniGameWindow : public MiniGameWindow {
public:
    ENGINE_TYPE(CheckInMiniGameWindow, MiniGameWindow)

    const std::type_info& PresetType() const override { return typeid(CheckInMiniGamePreset); }
    // The preset, a drawing drawn from its names (a missing one fails the start), the window's hint.
    void InitMiniGameWindow(MiniGame* minigame, Customer* customer) override;
    // Once: the drawing stopped, hearts by the time left (every heart with the cheat, tutorial or not),
    // scored with scoreForHearts, SucceedEventScore 0 unless the preset triggers the success event;
    // close and miniGameFinished.
    void OnGameFinished() override;

    CheckInMiniGamePreset* selectedGame = nullptr;
    CheckInMiniGame::CheckInDrawing* game = nullptr;
};

class CheckInState : public BaseMinigameState<CheckInMiniGameWindow> {
public:
    ENGINE_TYPE(CheckInState, BaseMinigameState<CheckInMiniGameWindow>)
};

// Starts the drawing; its end sets successTrigger on this phase's animator.
class CheckInDrawState : public CheckInState {
public:
    ENGINE_TYPE(CheckInDrawState, CheckInState)
    void Describe(engine::FieldVisitor& visitor) override;

    void OnPhaseEnter(engine::Animator& animator, const engine::AnimatorStateInfo& state, int layer) override;
    void OnGameFinish(engine::Animator& animator);

    std::string successTrigger = "success";
};

// Completed on entering, finished on leaving.
class CheckInVictoryState : public CheckInState {
public:
    ENGINE_TYPE(CheckInVictoryState, CheckInState)
    void OnPhaseEnter(engine::Animator& animator, const engine::AnimatorStateInfo& state, int layer) override;
    void OnPhaseExit(engine::Animator& animator, const engine::AnimatorStateInfo& state, int layer) override;
};

}  // namespace CheckInMinigame
