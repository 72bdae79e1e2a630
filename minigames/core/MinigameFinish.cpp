/*
 * Turns the end of a play into its result for windows that bring their own score list: the time
 * left gives hearts, the hearts pick a score, and the owner's fields and the game events follow.
 * Score drives this and uses the two functions above it. It does not look for an earlier finish,
 * so a caller must make sure that it runs once per play.
 */
#include "minigames/core/MinigameFinish.h"

#include <fmt/format.h>

#include <algorithm>
#include <string>

#include "app/data/GameParameters.h"
#include "engine/Log.h"
#include "framework/EventHolder.h"
#include "framework/GameEventSystem.h"
#include "framework/SFXSingletonPlayer.h"
#include "minigames/core/MiniGame.h"
#include "minigames/core/MiniGameWindow.h"

namespace MinigameFinish {

int Hearts(const std::vector<int>& heartsTimes, int timeLeft, bool cheat) {
    if (cheat) return static_cast<int>(heartsTimes.size());
    // Strictly below: with thresholds 0, 10000 and 20000, 15000 ms left gives 2 hearts, and
    // exactly 10000 gives 1.
    return static_cast<int>(
        std::count_if(heartsTimes.begin(), heartsTimes.end(), [timeLeft](int t) { return t < timeLeft; }));
}

bool ScoreForHearts(const MiniGameWindow& window, const std::vector<int>& scores, int hearts, int& score) {
    const MiniGamePreset* preset = window.currentMinigamePreset;
    const std::string name = preset ? preset->GetName() : std::string("(none)");
    if (scores.empty()) {
        engine::Debug::LogError(fmt::format("Score for heart are not assigned in minigamePreset {0}", name));
        return false;
    }
    // Five hearts with three scores take index 2, the last; zero hearts would wrap the unsigned
    // index, hence the minimum of 1.
    score = scores[std::min(static_cast<size_t>(hearts), scores.size()) - 1];
    return true;
}

void Score(MiniGameWindow& window, const std::vector<int>& scores, const Outcome& outcome) {
    window.StopUpdate();
    const int hearts = Hearts(window.heartsTimes, window.timeLeft, MiniGameWindow::cheatMinigameSuccess());
    MiniGame* owner = window.owner;
    if (owner == nullptr) return;
    int score = 0;
    if (hearts < 1) {
        // FinalScore is not yet rewritten here, so the failure carries the previous play's score.
        window.OnGameFailed(owner->FinalScore);
        owner->SucceedEventScore = 0;
        if (outcome.failed) outcome.failed();
    } else {
        if (!ScoreForHearts(window, scores, hearts, score)) return;
        if (outcome.won) outcome.won(score);
        owner->SucceedEventScore = outcome.reportSuccess ? hearts : 0;
        if (outcome.reportSuccess) {
            KTN::GameEventSystem::Events().miniGameSuccess.Invoke(hearts);
            if (outcome.afterSuccess) outcome.afterSuccess();
        }
    }
    // Written after the success or failure event but before the close, so miniGameFinished
    // listeners read the new score, 0 for a failure.
    owner->FinalScore = score;
    window.Close();
    KTN::GameEventSystem::Events().miniGameFinished.Invoke(owner);
}

void PlaySound(KTN::SFX* GameParameters::*sound) {
    if (const GameParameters* parameters = GameParameters::Instance()) PlaySound(parameters->*sound);
}

void PlaySound(KTN::SFX* sound) {
    const GameParameters* parameters = GameParameters::Instance();
    KTN::SFXSingletonPlayer::StaticPlay(sound, parameters ? parameters->miniGameAMG : nullptr);
}

}  // namespace MinigameFinish
