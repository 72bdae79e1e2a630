#pragma once
#include <functional>
#include <typeinfo>
#include <vector>

#include "engine/Object.h"
#include "engine/TypeInfo.h"
#include "minigames/core/BaseMinigameState.h"
#include "minigames/core/MiniGamePreset.h"
#include "minigames/core/MiniGameWindow.h"

namespace engine {
class Animator;
class SceneObject;
}  // namespace engine
class ScalePulse;

// The drag minigame: objects wait at their start marks; the player drags each one onto a drop zone, where it
// snaps into its final place. Once the last one is placed the victory phase ends the play through the window
// base, which turns the time left into hearts. The window, objects, container, receiver and phases are the
// base of the decoration-cocktail, cocktail blend and restock shelf variants.
namespace DragMiniGame {

class DragDraggable;
class DragDraggableContainer;
class DragReceiver;

// The objects to drag, in spawn order, and whether the restock shelf shuffles their marks.
class DragMinigamePreset : public MiniGamePreset {
public:
    ENGINE_TYPE(DragMinigamePreset, MiniGamePreset)
    void Describe(engine::FieldVisitor& visitor) override;

    struct Item {
        void Describe(engine::FieldVisitor& visitor);
        // The template of a DragDraggable.
        engine::SceneObject* template_ = nullptr;
    };

    std::vector<Item> items;
    bool randomizeSpawnPosition = false;
    bool randomizeFinalPosition = false;
    // Kept with the preset; the drag windows raise miniGameSuccess whatever it says.
    bool ShouldTriggerSuccessEvent = false;
};

class DragMinigameWindow : public MiniGameWindow {
public:
    ENGINE_TYPE(DragMinigameWindow, MiniGameWindow)
    void Describe(engine::FieldVisitor& visitor) override;

    // Asked by an object as it is grabbed, moved and dropped; the phase in play installs them.
    using DragAction = std::function<bool(DragDraggable*)>;
    using GameEndAction = std::function<void()>;

    const std::type_info& PresetType() const override { return typeid(DragMinigamePreset); }
    // The preset, the objects spawned at their marks, the common receiver's hit area; nothing can be dragged
    // until the dragging phase. A preset with more items than the container has marks lays out only those.
    void InitMiniGameWindow(MiniGame* minigame, Customer* customer) override;

    virtual void OnObjectDrag() {}
    virtual void OnObjectDrop() {}
    // The end objects shown, then the installed game-end action.
    virtual void OnAllObjectsOnPlace();
    // No object is left to place.
    virtual bool CheckEnd();

    // Callbacks that accept nothing: no object moves while they are installed.
    void SetNoDragAction();
    void ShowEndObjects();
    DragReceiver* CommonDragReceiver() const;

    engine::Ref<DragDraggableContainer> objectContainer;
    engine::Ref<DragReceiver> commonDragReceiver;
    std::vector<engine::SceneObject*> objectsToActivateOnEnd;
    DragMinigamePreset* selectedGame = nullptr;
    DragAction dragStart;
    DragAction dragMove;
    DragAction dragDrop;
    GameEndAction onGameEnd;

protected:
    // The preset selected with the phase type PhaseT, stored, and the objects spawned.
    template <class PhaseT, class WindowT>
    DragMinigamePreset* InitDragWindow(MiniGame* minigame, Customer* customer) {
        selectedGame = BaseInit<DragMinigamePreset, PhaseT, WindowT>(minigame, customer);
        SpawnObjects();
        return selectedGame;
    }

private:
    void SpawnObjects();
};

// The drag family's phase base.
class DragState : public BaseMinigameState<DragMinigameWindow> {
public:
    ENGINE_TYPE(DragState, engine::StateMachineBehaviour)
};

// Objects can be dragged onto the common receiver; the last one placed sets "success".
class DragDraggingState : public DragState {
public:
    ENGINE_TYPE(DragDraggingState, DragState)
    void OnPhaseEnter(engine::Animator& animator, const engine::AnimatorStateInfo& state, int layer) override;
    void OnPhaseExit(engine::Animator& animator, const engine::AnimatorStateInfo& state, int layer) override;

    engine::Ref<DragReceiver> destination;
    engine::Ref<engine::Animator> myAnimator;

private:
    bool OnDragStart(DragDraggable* draggable);
    bool OnDragDrop(DragDraggable* draggable);
    void OnGameEnd();
};

// Entering completes the play; leaving finishes it.
class DragVictoryState : public DragState {
public:
    ENGINE_TYPE(DragVictoryState, DragState)
    void OnPhaseEnter(engine::Animator& animator, const engine::AnimatorStateInfo& state, int layer) override;
    void OnPhaseExit(engine::Animator& animator, const engine::AnimatorStateInfo& state, int layer) override;
};

}  // namespace DragMiniGame

namespace DecoCocktailMiniGame {

// The drag window whose cocktail pulses at each drop.
class DecoCocktailMinigameWindow : public DragMiniGame::DragMinigameWindow {
public:
    ENGINE_TYPE(DecoCocktailMinigameWindow, DragMiniGame::DragMinigameWindow)
    void Describe(engine::FieldVisitor& visitor) override;
    void OnObjectDrop() override;

    engine::Ref<ScalePulse> cocktailPulse;
};

}  // namespace DecoCocktailMiniGame
