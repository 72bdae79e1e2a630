/*
 * Connects a form drawing to the minigame window and its animator phases. InitMiniGameWindow picks
 * the drawing, CheckInDrawState starts it, and the success trigger leads on towards
 * CheckInVictoryState, which finishes the window as it exits.
 */
#include "minigames/CheckIn/CheckInMiniGame.h"

#include "engine/Animator.h"
#include "engine/FieldVisitor.h"
#include "minigames/CheckIn/CheckInDrawing.h"

namespace CheckInMinigame {

void CheckInMiniGamePreset::Describe(engine::FieldVisitor& visitor) {
    MiniGamePreset::Describe(visitor);
    visitor.Field("gameName", gameName);
    visitor.Field("scoreForHearts", scoreForHearts);
    visitor.Field("ShouldTriggerSuccessEvent", ShouldTriggerSuccessEvent);
    // The scores are checked only on reading, when the list has just been filled from content.
    if (visitor.IsReading()) CheckScores("scoreForHearts", scoreForHearts);
}

void CheckInMiniGameWindow::InitMiniGameWindow(MiniGame* minigame, Customer* customer) {
    selectedGame = BaseInit<CheckInMiniGamePreset, CheckInState, CheckInMiniGameWindow>(minigame, customer);
    game =
        GestureDrawing::PickDrawing<CheckInMiniGame::CheckInDrawing>(GetTransform(), selectedGame->gameName);
    // The drawing points at the window's own hint, so this must be set before the draw phase
    // starts it: its OnStartGame asks for the hint straight away.
    game->hintInfo = &hintInfo;
}

void CheckInMiniGameWindow::OnGameFinished() {
    if (IsFinished()) return;
    // The drawing is stopped before the scoring begins.
    if (game != nullptr) game->OnGameOver();
    // Without a preset the finish still goes through, with an empty score list and no success
    // event.
    if (selectedGame == nullptr) {
        FinishScoredWith({}, false);
        return;
    }
    FinishScoredWith(selectedGame->scoreForHearts, selectedGame->ShouldTriggerSuccessEvent);
}

void CheckInDrawState::Describe(engine::FieldVisitor& visitor) {
    CheckInState::Describe(visitor);
    visitor.Field("successTrigger", successTrigger);
}

void CheckInDrawState::OnPhaseEnter(engine::Animator& animator, const engine::AnimatorStateInfo&, int) {
    // The trigger name is handed over with the animator, so the drawing can end this phase by
    // itself.
    if (_context != nullptr && _context->game != nullptr)
        _context->game->StartFromPhase(animator, successTrigger);
}

void CheckInDrawState::OnGameFinish(engine::Animator& animator) {
    animator.SetTrigger(successTrigger);
}

void CheckInVictoryState::OnPhaseEnter(engine::Animator&, const engine::AnimatorStateInfo&, int) {
    if (_context != nullptr) _context->OnGameCompleted();
}

void CheckInVictoryState::OnPhaseExit(engine::Animator&, const engine::AnimatorStateInfo&, int) {
    if (_context != nullptr) _context->OnGameFinished();
}

}  // namespace CheckInMinigame
