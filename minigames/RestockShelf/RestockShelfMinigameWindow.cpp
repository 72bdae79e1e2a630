/*
 * Runs a drag game in which each item brings its own receiver. The container separates the two at
 * layout: the item starts at a spawn mark, while its slot moves under the shared destination to
 * the final mark. While the dragging phase lasts, its handlers on the window pass each drag to
 * that item's slot. An accepted drop that satisfies CheckEnd sets "success", and the victory state
 * completes the game on entry and finishes it on exit.
 */
#include "minigames/RestockShelf/RestockShelfMinigameWindow.h"

#include <algorithm>
#include <utility>
#include <vector>

#include "engine/Animator.h"
#include "engine/Random.h"
#include "engine/Resources.h"
#include "engine/SceneObject.h"
#include "engine/Transform.h"

namespace RestockShelfMiniGame {

using DragMiniGame::DragDraggable;
using DragMiniGame::DragReceiver;

namespace {

// Reorders `values` by a uniform random key in [0, 1) drawn for each.
template <class T>
void ShuffleByKeys(std::vector<T>& values) {
    engine::Random& random = engine::Random::Current();
    std::vector<std::pair<float, T>> keyed;
    keyed.reserve(values.size());
    for (const T& value : values) keyed.emplace_back(random.Float(0.0f, 1.0f), value);
    // Only the keys are compared, so T needs no ordering. Keys 0.7, 0.2, 0.5 turn {a, b, c} into
    // {b, c, a}.
    std::stable_sort(keyed.begin(), keyed.end(),
                     [](const auto& a, const auto& b) { return a.first < b.first; });
    for (size_t i = 0; i < keyed.size(); ++i) values[i] = keyed[i].second;
}

// The first active receiver on the object or under it.
DragReceiver* OwnSlot(engine::SceneObject* item) {
    const std::vector<DragReceiver*> slots = item->GetComponentsInChildren<DragReceiver>();
    return slots.empty() ? nullptr : slots.front();
}

}  // namespace

void RestockShelfMinigameWindow::InitMiniGameWindow(MiniGame* minigame, Customer* customer) {
    InitDragWindow<RestockShelfState, DragMinigameWindow>(minigame, customer);
    // Leaves the window without drag handling until the dragging state's OnPhaseEnter installs its
    // handlers.
    SetNoDragAction();
}

void RestockShelfDraggableContainer::Init(DragMiniGame::DragMinigamePreset* preset) {
    ReadMarks();
    Clear();
    if (preset != nullptr && preset->randomizeSpawnPosition) ShuffleByKeys(spawnPositions);
    if (preset != nullptr && preset->randomizeFinalPosition) ShuffleByKeys(finalPositions);
    // The loop uses preset and the mark lists unchecked, so this count must be 0 for a null preset
    // and stay within the items and all three lists.
    const size_t count = LaidOutCount(preset);
    engine::Transform* destination = destinationTransform.Get();
    for (size_t i = 0; i < count; ++i) {
        const engine::SceneObject* itemTemplate = preset->items[i].template_;
        if (itemTemplate == nullptr) continue;
        engine::SceneObject* item = engine::Instantiate(itemTemplate, GetTransform());
        item->SetActive(true);
        auto* draggable = item->GetComponent<DragDraggable>();
        // Looked up after SetActive, because the search finds active receivers, and before the
        // reparenting below takes the slot out from under the item.
        DragReceiver* slot = OwnSlot(item);
        if (draggable == nullptr) continue;
        draggable->Init(destination, GetTransform(), spawnPositions[i], finalPositions[i], finalRotations[i]);
        if (slot == nullptr) continue;
        slot->GetTransform()->SetParent(destination, true);
        // Set after the reparenting so that the mark counts from the destination. The item was
        // given the same mark, so the two match even when the marks were shuffled.
        slot->GetTransform()->localPosition = finalPositions[i];
        slot->Init(preset);
    }
}

void RestockShelfDraggingState::OnPhaseEnter(engine::Animator& animator, const engine::AnimatorStateInfo&,
                                             int) {
    myAnimator = &animator;
    DragMiniGame::DragMinigameWindow* window = _context;
    if (window == nullptr) return;
    window->dragStart = [](DragDraggable* draggable) {
        if (DragReceiver* slot = draggable->Receiver()) slot->OnDragStart(draggable);
        return true;
    };
    window->dragMove = [](DragDraggable* draggable) {
        if (DragReceiver* slot = draggable->Receiver()) slot->OnDragMove(draggable);
        return true;
    };
    // The handler captures this state, so OnPhaseExit replaces it when the phase ends.
    window->dragDrop = [this](DragDraggable* draggable) { return OnDragDrop(draggable); };
}

void RestockShelfDraggingState::OnPhaseExit(engine::Animator&, const engine::AnimatorStateInfo&, int) {
    if (_context != nullptr) _context->SetNoDragAction();
}

// Returns true while the item is not placed, either sent back here for want of a slot or turned
// down by the slot, and false once the slot has accepted it.
bool RestockShelfDraggingState::OnDragDrop(DragDraggable* draggable) {
    DragReceiver* slot = draggable->Receiver();
    if (slot == nullptr) {
        draggable->GoBack();
        return true;
    }
    if (!slot->OnDragDrop(draggable)) return true;
    if (_context->CheckEnd()) {
        _context->OnAllObjectsOnPlace();
        if (engine::Animator* animator = myAnimator.Get()) animator->SetTrigger("success");
    }
    return false;
}

void RestockShelfVictoryState::OnPhaseEnter(engine::Animator&, const engine::AnimatorStateInfo&, int) {
    if (_context != nullptr) _context->OnGameCompleted();
}

void RestockShelfVictoryState::OnPhaseExit(engine::Animator&, const engine::AnimatorStateInfo&, int) {
    if (_context != nullptr) _context->OnGameFinished();
}

}  // namespace RestockShelfMiniGame
