/*
 * Runs a form whose remaining boxes are the entries of checkinNodes: each tap removes its box, and
 * an empty list means the form is complete. InitMiniGameWindow fetches the preset through BaseInit
 * and then prepares the boxes. A tap comes in through NodeClick, which starts CheckEnd, and that
 * routine calls OnGameFinished once the list is empty.
 */
#include "minigames/CheckLobby/CheckMinigameWindow.h"

#include "app/data/ContentBounds.h"
#include "app/data/GameParameters.h"
#include "engine/Animator.h"
#include "engine/FieldVisitor.h"
#include "engine/RectTransform.h"
#include "engine/Routine.h"
#include "engine/Transform.h"
#include "framework/EventHolder.h"
#include "framework/GameEventSystem.h"
#include "minigames/CheckIn/CheckInNode.h"
#include "minigames/core/MiniGame.h"
#include "minigames/core/MiniGameHost.h"
#include "minigames/core/MinigameFinish.h"

namespace CheckLobby {

void CheckMinigamePreset::Describe(engine::FieldVisitor& visitor) {
    MiniGamePreset::Describe(visitor);
    visitor.Field("ShouldTriggerSuccessEvent", ShouldTriggerSuccessEvent);
}

void CheckMinigameWindow::Describe(engine::FieldVisitor& visitor) {
    MiniGameWindow::Describe(visitor);
    visitor.Field("checkinNodes", checkinNodes, ContentBounds::kMaxMinigameItems);
    visitor.Field("penAnimator", penAnimator);
    visitor.Field("penRect", penRect);
    visitor.Field("pointerShortAnimationStateName", pointerShortAnimationStateName);
    visitor.Field("pointerLongAnimationStateName", pointerLongAnimationStateName);
}

void CheckMinigameWindow::InitMiniGameWindow(MiniGame* minigame, Customer* customer) {
    selectedGame = BaseInit<CheckMinigamePreset, CheckState, CheckMinigameWindow>(minigame, customer);
    Init();
}

void CheckMinigameWindow::Init() {
    // Empty references go first, because the loop below, ShowHint and the end test all take every
    // entry for a real box.
    std::erase_if(checkinNodes, [](const engine::Ref<CheckInNode>& node) { return !node; });
    for (const engine::Ref<CheckInNode>& node : checkinNodes) node->Init(this);
    ShowHint();
}

void CheckMinigameWindow::ShowHint() {
    // The position has to be in hintInfo before the base class shows the hint; with no box left
    // the old position stays.
    if (!checkinNodes.empty() && checkinNodes.front()->CheckInBoxRect != nullptr)
        hintInfo.Position = checkinNodes.front()->CheckInBoxRect->GetTransform()->GetPosition();
    MiniGameWindow::ShowHint();
}

void CheckMinigameWindow::NodeClick(CheckInNode* node) {
    HideHint();
    // A box tapped again is no longer in the list, so this removes nothing the second time.
    std::erase_if(checkinNodes, [node](const engine::Ref<CheckInNode>& left) { return left.Get() == node; });
    const bool longSign = node->LongSign;
    MinigameFinish::PlaySound(longSign ? &GameParameters::MinigameSignatureSFX
                                       : &GameParameters::MinigameCheckmarkSFX);
    if (node->CheckInBoxRect != nullptr)
        ShowPointer(node->CheckInBoxRect->GetTransform()->GetPosition(),
                    longSign ? pointerLongAnimationStateName : pointerShortAnimationStateName);
    StartRoutine(CheckEnd());
}

void CheckMinigameWindow::ShowPointer(const glm::vec3& position, const std::string& animationState) {
    if (engine::RectTransform* pen = penRect.Get()) pen->GetTransform()->SetPosition(position);
    if (engine::Animator* animator = penAnimator.Get()) animator->Play(animationState);
}

engine::Routine CheckMinigameWindow::CheckEnd() {
    co_await engine::WaitForSeconds{0.5f};
    // Every tap starts its own wait, and the list is read when that wait ends. With two boxes
    // tapped at 0.0 s and 0.3 s, the first wait already finds the list empty at 0.5 s and ends the
    // play.
    if (checkinNodes.empty()) OnGameFinished();
}

void CheckMinigameWindow::OnGameFinished() {
    // Several waits can find the list empty; only the call that marks the play finished goes on to
    // score it.
    if (!MarkFinished()) return;
    MinigameFinish::Outcome outcome;
    outcome.won = [](int score) {
        if (score <= 0) return;
        KTN::GameEventSystem::Events().customerCheckedIn.Invoke();
        MiniGameHost::Installed().HeroServiceChainCombo();
    };
    outcome.reportSuccess = selectedGame->ShouldTriggerSuccessEvent;
    MinigameFinish::Score(*this, selectedGame->scoreForHeart, outcome);
}

}  // namespace CheckLobby
