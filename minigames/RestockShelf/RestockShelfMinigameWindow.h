#pragma once
#include <typeinfo>

#include "engine/Object.h"
#include "engine/TypeInfo.h"
#include "minigames/Drag/DragDraggable.h"
#include "minigames/Drag/DragMinigameWindow.h"

namespace engine {
class Animator;
}

// The restock shelf minigame: each item goes back onto its own slot of the shelf (a receiver inside the
// item's template, placed at the item's final mark). Start marks and slots can be shuffled per play.
namespace RestockShelfMiniGame {

class RestockShelfMinigameWindow : public DragMiniGame::DragMinigameWindow {
public:
    ENGINE_TYPE(RestockShelfMinigameWindow, DragMiniGame::DragMinigameWindow)
    // The preset, the items and their slots laid out; no common receiver.
    void InitMiniGameWindow(MiniGame* minigame, Customer* customer) override;
};

// Lays out each item at its start mark and its slot at its final mark.
class RestockShelfDraggableContainer : public DragMiniGame::DragDraggableContainer {
public:
    ENGINE_TYPE(RestockShelfDraggableContainer, DragMiniGame::DragDraggableContainer)
    using DragMiniGame::DragDraggableContainer::Init;
    // With the preset's flags, the start marks and the final marks are shuffled (each by keys of its own);
    // the final rotations keep their order.
    void Init(DragMiniGame::DragMinigamePreset* preset) override;
};

class RestockShelfState : public BaseMinigameState<DragMiniGame::DragMinigameWindow> {
public:
    ENGINE_TYPE(RestockShelfState, engine::StateMachineBehaviour)
};

// Each item is dropped on its own slot; the last one on its slot shows the end objects and sets "success".
// The hint stays as it is.
class RestockShelfDraggingState : public RestockShelfState {
public:
    ENGINE_TYPE(RestockShelfDraggingState, RestockShelfState)
    void OnPhaseEnter(engine::Animator& animator, const engine::AnimatorStateInfo& state, int layer) override;
    void OnPhaseExit(engine::Animator& animator, const engine::AnimatorStateInfo& state, int layer) override;

    engine::Ref<engine::Animator> myAnimator;

private:
    bool OnDragDrop(DragMiniGame::DragDraggable* draggable);
};

class RestockShelfVictoryState : public RestockShelfState {
public:
    ENGINE_TYPE(RestockShelfVictoryState, RestockShelfState)
    void OnPhaseEnter(engine::Animator& animator, const engine::AnimatorStateInfo& state, int layer) override;
    void OnPhaseExit(engine::Animator& animator, const engine::AnimatorStateInfo& state, int layer) override;
};

}  // namespace RestockShelfMiniGame
