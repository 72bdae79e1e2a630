/*
 * Runs the drag minigame's window and its phases. Opening the window selects the preset, spawns
 * the objects, prepares the receiver and installs callbacks that refuse every drag. The dragging
 * phase swaps in its own callbacks, which pass moves and drops to the receiver and, after a
 * placement, check whether the container is empty. When it is, the end objects appear and the
 * "success" trigger is set on the phase's animator. The victory phase then reports completion on
 * entry and the finish on exit.
 */
#include "minigames/Drag/DragMinigameWindow.h"

#include <fmt/format.h>

#include <stdexcept>

#include "app/data/ContentBounds.h"
#include "app/ui/ScalePulse.h"
#include "engine/Animator.h"
#include "engine/FieldVisitor.h"
#include "engine/SceneObject.h"
#include "engine/Transform.h"
#include "minigames/Drag/DragDraggable.h"

namespace DragMiniGame {

void DragMinigamePreset::Item::Describe(engine::FieldVisitor& visitor) {
    visitor.Field("template", template_);
}

void DragMinigamePreset::Describe(engine::FieldVisitor& visitor) {
    MiniGamePreset::Describe(visitor);
    // The item count is bounded when the preset is described.
    visitor.Field("items", items, ContentBounds::kMaxMinigameItems);
    visitor.Field("randomizeSpawnPosition", randomizeSpawnPosition);
    visitor.Field("randomizeFinalPosition", randomizeFinalPosition);
    visitor.Field("ShouldTriggerSuccessEvent", ShouldTriggerSuccessEvent);
}

void DragMinigameWindow::Describe(engine::FieldVisitor& visitor) {
    MiniGameWindow::Describe(visitor);
    visitor.Field("objectContainer", objectContainer);
    visitor.Field("commonDragReceiver", commonDragReceiver);
    visitor.Field("objectsToActivateOnEnd", objectsToActivateOnEnd);
}

void DragMinigameWindow::InitMiniGameWindow(MiniGame* minigame, Customer* customer) {
    // This comes first because it stores selectedGame, which the receiver's Init is then given.
    InitDragWindow<DragState, DragMinigameWindow>(minigame, customer);
    if (DragReceiver* receiver = commonDragReceiver.Get()) receiver->Init(selectedGame);
    // Leaves the callbacks holding a function that refuses, rather than empty, until a phase
    // installs its own.
    SetNoDragAction();
}

void DragMinigameWindow::SpawnObjects() {
    DragDraggableContainer* container = objectContainer.Get();
    // A missing container stops the opening with an exception that names the window.
    if (container == nullptr)
        throw std::runtime_error(fmt::format("{0} has no object container", GetSceneObject()->GetName()));
    container->Init(selectedGame);
}

void DragMinigameWindow::SetNoDragAction() {
    static const DragAction refuse = [](DragDraggable*) { return false; };
    dragStart = refuse;
    dragMove = refuse;
    dragDrop = refuse;
}

bool DragMinigameWindow::CheckEnd() {
    const DragDraggableContainer* container = objectContainer.Get();
    // Placed objects have moved under the receiver, so with three objects the count falls 3, 2, 1,
    // 0 and the last drop ends the game. A window without a container counts as finished.
    return container == nullptr || container->GetTransform()->ChildCount() == 0;
}

void DragMinigameWindow::OnAllObjectsOnPlace() {
    ShowEndObjects();
    if (onGameEnd) onGameEnd();
}

void DragMinigameWindow::ShowEndObjects() {
    for (engine::SceneObject* object : objectsToActivateOnEnd)
        if (engine::IsAlive(object)) object->SetActive(true);
}

DragReceiver* DragMinigameWindow::CommonDragReceiver() const {
    return commonDragReceiver.Get();
}

void DragDraggingState::OnPhaseEnter(engine::Animator& animator, const engine::AnimatorStateInfo&, int) {
    myAnimator = &animator;
    DragMinigameWindow* window = _context;
    if (window == nullptr) return;
    destination = window->CommonDragReceiver();
    window->dragDrop = [this](DragDraggable* draggable) { return OnDragDrop(draggable); };
    window->dragStart = [this](DragDraggable* draggable) { return OnDragStart(draggable); };
    // The move callback holds its own copy of the reference and does not go through the phase;
    // with no receiver, moves are accepted.
    const engine::Ref<DragReceiver> receiver = destination;
    window->dragMove = [receiver](DragDraggable* draggable) {
        DragReceiver* target = receiver.Get();
        return target == nullptr || target->OnDragMove(draggable);
    };
    window->onGameEnd = [this] { OnGameEnd(); };
}

void DragDraggingState::OnPhaseExit(engine::Animator&, const engine::AnimatorStateInfo&, int) {
    // The start and drop callbacks point at this phase, so they are replaced as it ends.
    if (_context != nullptr) _context->SetNoDragAction();
}

bool DragDraggingState::OnDragStart(DragDraggable*) {
    _context->OnObjectDrag();
    _context->HideHint();
    return true;
}

bool DragDraggingState::OnDragDrop(DragDraggable* draggable) {
    DragReceiver* receiver = destination.Get();
    // The result is the reverse of the receiver's: true when the object was not placed, false once
    // it was.
    if (receiver == nullptr || !receiver->OnDragDrop(draggable)) return true;
    // Called before the end check, so the last object gets its drop reaction too, such as the
    // cocktail's pulse.
    _context->OnObjectDrop();
    if (_context->CheckEnd()) _context->OnAllObjectsOnPlace();
    return false;
}

void DragDraggingState::OnGameEnd() {
    if (engine::Animator* animator = myAnimator.Get()) animator->SetTrigger("success");
}

void DragVictoryState::OnPhaseEnter(engine::Animator&, const engine::AnimatorStateInfo&, int) {
    if (_context != nullptr) _context->OnGameCompleted();
}

void DragVictoryState::OnPhaseExit(engine::Animator&, const engine::AnimatorStateInfo&, int) {
    if (_context != nullptr) _context->OnGameFinished();
}

}  // namespace DragMiniGame

namespace DecoCocktailMiniGame {

void DecoCocktailMinigameWindow::Describe(engine::FieldVisitor& visitor) {
    DragMinigameWindow::Describe(visitor);
    visitor.Field("cocktailPulse", cocktailPulse);
}

void DecoCocktailMinigameWindow::OnObjectDrop() {
    if (ScalePulse* pulse = cocktailPulse.Get()) pulse->StartPulse();
}

}  // namespace DecoCocktailMiniGame
