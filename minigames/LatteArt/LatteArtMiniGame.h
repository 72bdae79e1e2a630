#pragma once
#include <string>
#include <typeinfo>
#include <vector>

#include "engine/TypeInfo.h"
#include "minigames/core/BaseMinigameState.h"
#include "minigames/core/MiniGamePreset.h"
#include "minigames/core/MiniGameWindow.h"

namespace LatteArtMiniGame {
class LatteArtDrawing;
}

// The latte-art minigame: the player draws a picture stroke by stroke, each stroke a gesture popup over its
// spot of the picture. The drawing is picked at random from the preset's names; the end of its strokes
// takes the window to its victory, and the time left scores in hearts with the preset's own list.
namespace LatteArtMinigame {

class LatteArtMiniGamePreset : public MiniGamePreset {
public:
    ENGINE_TYPE(LatteArtMiniGamePreset, MiniGamePreset)
    void Describe(engine::FieldVisitor& visitor) override;

    // Names of drawing objects in the window template; one is drawn for each play.
    std::vector<std::string> gameName;
    // The score for 1, 2, 3... hearts; the base list is not used.
    std::vector<int> scoreForHearts;

protected:
    bool ScoresWithOwnList() const override { return true; }
};

class LatteArtMiniGameWindow : public MiniGameWindow {
public:
    ENGINE_TYPE(LatteArtMiniGameWindow, MiniGameWindow)

    const std::type_info& PresetType() const override { return typeid(LatteArtMiniGamePreset); }
    // The preset, a drawing drawn from its names (a missing one fails the start), the window's hint.
    void InitMiniGameWindow(MiniGame* minigame, Customer* customer) override;
    // Once: the drawing stopped, hearts by the time left (every heart with the cheat, tutorial or not),
    // scored with scoreForHearts; close and miniGameFinished.
    void OnGameFinished() override;

    LatteArtMiniGamePreset* selectedGame = nullptr;
    LatteArtMiniGame::LatteArtDrawing* game = nullptr;
};

class LatteArtState : public BaseMinigameState<LatteArtMiniGameWindow> {
public:
    ENGINE_TYPE(LatteArtState, BaseMinigameState<LatteArtMiniGameWindow>)
};

// Starts the drawing; its end sets successTrigger on this phase's animator.
class LatteArtDrawState : public LatteArtState {
public:
    ENGINE_TYPE(LatteArtDrawState, LatteArtState)
    void Describe(engine::FieldVisitor& visitor) override;

    void OnPhaseEnter(engine::Animator& animator, const engine::AnimatorStateInfo& state, int layer) override;
    void OnGameFinish(engine::Animator& animator);

    std::string successTrigger = "success";
};

// Completed on entering, finished on leaving.
class LatteArtVictoryState : public LatteArtState {
public:
    ENGINE_TYPE(LatteArtVictoryState, LatteArtState)
    void OnPhaseEnter(engine::Animator& animator, const engine::AnimatorStateInfo& state, int layer) override;
    void OnPhaseExit(engine::Animator& animator, const engine::AnimatorStateInfo& state, int layer) override;
};

}  // namespace LatteArtMinigame
