/*
 * Runs the belt game's window: it picks a start point, lays the belt out there and links the
 * belt's events to the animator that steps through the phases. Set-up leaves the belt hidden, and
 * opening shows it, solves it once and fires the opened trigger. The two phase states then each
 * arm one belt interaction and pass it a callback, which sets the trigger that moves the animator
 * on. The window's belt reference is what the states share.
 */
#include "minigames/CloseTheBelt/CloseTheBeltMinigameWindow.h"

#include <stdexcept>

#include "app/data/ContentBounds.h"
#include "engine/Animator.h"
#include "engine/FieldVisitor.h"
#include "engine/Random.h"
#include "engine/SceneObject.h"
#include "engine/Transform.h"
#include "framework/TransformExtensions.h"
#include "minigames/CloseTheBelt/Belt.h"

namespace CloseTheBeltMinigame {

void CloseTheBeltPreset::Describe(engine::FieldVisitor& visitor) {
    MiniGamePreset::Describe(visitor);
    visitor.Field("possibleStartPositions", possibleStartPositions, ContentBounds::kMaxMinigameItems);
}

// The name is drawn anew on each call, so repeated calls can give different places. An empty list
// or a name not found under the root gives the root's position.
glm::vec3 CloseTheBeltPreset::GetStartPosition(engine::Transform* root) const {
    if (possibleStartPositions.empty()) return root->GetPosition();
    const std::string& name =
        possibleStartPositions[engine::Random::Current().Index(possibleStartPositions.size())];
    const engine::Transform* found = KTN::TransformExtensions::FindRecursive(root, name);
    return found ? found->GetPosition() : root->GetPosition();
}

void CloseTheBeltMinigameWindow::Describe(engine::FieldVisitor& visitor) {
    MiniGameWindow::Describe(visitor);
    visitor.Field("belt", belt);
    visitor.Field("openedTrigger", openedTrigger);
}

Belt* CloseTheBeltMinigameWindow::GetBelt() const {
    return belt.Get();
}

void CloseTheBeltMinigameWindow::InitMiniGameWindow(MiniGame* minigame, Customer* customer) {
    selectedPreset =
        BaseInit<CloseTheBeltPreset, CloseTheBeltState, CloseTheBeltMinigameWindow>(minigame, customer);
    if (!belt) belt = GetSceneObject()->GetComponentInChildren<Belt>(true);
    Belt* own = belt.Get();
    if (own == nullptr) throw std::runtime_error(GetSceneObject()->GetName() + " has no Belt");
    // The layout comes before the hiding; OnOpened relies on it when it solves the belt.
    own->Init(selectedPreset->GetStartPosition(GetTransform()));
    own->GetSceneObject()->SetActive(false);
}

void CloseTheBeltMinigameWindow::OnOpened() {
    MiniGameWindow::OnOpened();
    if (Belt* own = belt.Get()) {
        own->GetSceneObject()->SetActive(true);
        // Solved without snapping, so a buckle that starts within reach of the lock is not locked
        // before the player drags it.
        own->MoveBuckle(false);
    }
    if (engine::Animator* gameplay = gameplayAnimator.Get()) gameplay->SetTrigger(openedTrigger);
}

void MoveTheBuckleState::Describe(engine::FieldVisitor& visitor) {
    CloseTheBeltState::Describe(visitor);
    visitor.Field("lockedTrigger", lockedTrigger);
}

void MoveTheBuckleState::OnPhaseEnter(engine::Animator& entered, const engine::AnimatorStateInfo&, int) {
    animator = &entered;
    // The callback may run long after this phase began, so it holds a reference it can test and
    // its own copy of the trigger, not this state.
    engine::Ref<engine::Animator> held(&entered);
    if (_context != nullptr && _context->GetBelt() != nullptr)
        _context->GetBelt()->StartMovingBuckle([held, trigger = lockedTrigger] {
            if (engine::Animator* alive = held.Get()) alive->SetTrigger(trigger);
        });
}

void TightenTheBeltState::Describe(engine::FieldVisitor& visitor) {
    CloseTheBeltState::Describe(visitor);
    visitor.Field("tightenedTrigger", tightenedTrigger);
}

void TightenTheBeltState::OnPhaseEnter(engine::Animator& entered, const engine::AnimatorStateInfo&, int) {
    animator = &entered;
    // As in the buckle phase, an animator gone by the time the belt is tight is skipped.
    engine::Ref<engine::Animator> held(&entered);
    if (_context != nullptr && _context->GetBelt() != nullptr)
        _context->GetBelt()->StartTighten([held, trigger = tightenedTrigger] {
            if (engine::Animator* alive = held.Get()) alive->SetTrigger(trigger);
        });
}

}  // namespace CloseTheBeltMinigame
