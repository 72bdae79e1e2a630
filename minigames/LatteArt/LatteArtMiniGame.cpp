/*
 * Carries the latte art game from its preset to its score. The window picks a drawing, the draw
 * phase starts it with the animator and the success trigger, and the victory phase reports
 * completion on entry and has the window score on exit. The phases reach the window through
 * _context and do nothing without it.
 */
#include "minigames/LatteArt/LatteArtMiniGame.h"

#include "engine/Animator.h"
#include "engine/FieldVisitor.h"
#include "minigames/LatteArt/LatteArtDrawing.h"

namespace LatteArtMinigame {

void LatteArtMiniGamePreset::Describe(engine::FieldVisitor& visitor) {
    MiniGamePreset::Describe(visitor);
    visitor.Field("gameName", gameName);
    visitor.Field("scoreForHearts", scoreForHearts);
    // Checked only while reading, when the list has just been filled from data.
    if (visitor.IsReading()) CheckScores("scoreForHearts", scoreForHearts);
}

void LatteArtMiniGameWindow::InitMiniGameWindow(MiniGame* minigame, Customer* customer) {
    // Has to be set first, since the pick below reads gameName from it.
    selectedGame =
        BaseInit<LatteArtMiniGamePreset, LatteArtState, LatteArtMiniGameWindow>(minigame, customer);
    game = GestureDrawing::PickDrawing<LatteArtMiniGame::LatteArtDrawing>(GetTransform(),
                                                                          selectedGame->gameName);
    // The drawing gets a pointer to the window's own hintInfo, not a copy, so the window must
    // outlive its use.
    game->hintInfo = &hintInfo;
}

void LatteArtMiniGameWindow::OnGameFinished() {
    // Keeps a second call from scoring the same play twice.
    if (IsFinished()) return;
    if (game != nullptr) game->OnGameOver();
    FinishScoredWith(selectedGame ? selectedGame->scoreForHearts : std::vector<int>{}, true);
}

void LatteArtDrawState::Describe(engine::FieldVisitor& visitor) {
    LatteArtState::Describe(visitor);
    visitor.Field("successTrigger", successTrigger);
}

void LatteArtDrawState::OnPhaseEnter(engine::Animator& animator, const engine::AnimatorStateInfo&, int) {
    if (_context != nullptr && _context->game != nullptr)
        _context->game->StartFromPhase(animator, successTrigger);
}

void LatteArtDrawState::OnGameFinish(engine::Animator& animator) {
    animator.SetTrigger(successTrigger);
}

void LatteArtVictoryState::OnPhaseEnter(engine::Animator&, const engine::AnimatorStateInfo&, int) {
    if (_context != nullptr) _context->OnGameCompleted();
}

void LatteArtVictoryState::OnPhaseExit(engine::Animator&, const engine::AnimatorStateInfo&, int) {
    if (_context != nullptr) _context->OnGameFinished();
}

}  // namespace LatteArtMinigame
