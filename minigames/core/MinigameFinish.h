#pragma once
#include <functional>
#include <vector>

class GameParameters;
class MiniGameWindow;
namespace KTN {
class SFX;
}

// What the windows that replace the base's finish share: the hearts of the time left, the score for
// them, and the minigame sounds on the minigame mixer group.
namespace MinigameFinish {

// The hearts of a play: the thresholds (ms) strictly below the time left at its end; every threshold
// while `cheat` (the always-succeed debug cheat, for the minigames that honour it) is set.
int Hearts(const std::vector<int>& heartsTimes, int timeLeft, bool cheat);
// The score for `hearts` (1 or more) from `scores`: false, with the error line naming the window's
// preset, when `scores` is empty; more hearts than scores take the last one.
bool ScoreForHearts(const MiniGameWindow& window, const std::vector<int>& scores, int hearts, int& score);
// What a window adds to the shared finish.
struct Outcome {
    // After the failure's sound and event.
    std::function<void()> failed;
    // A win with its score, before its success event.
    std::function<void(int score)> won;
    // After the success event.
    std::function<void()> afterSuccess;
    // A win writes its hearts into SucceedEventScore and raises miniGameSuccess; without, it writes 0.
    bool reportSuccess = true;
};
// The finish of the windows that score their plays themselves (tutorial plays too), once the window has
// marked its play finished: the countdown stopped, hearts by the time left; none is a failure, and a
// failure, like a win that does not report its hearts, writes 0 into SucceedEventScore (no earlier play's
// hearts stay there); then FinalScore, the close and miniGameFinished. An empty score list leaves the
// window open after its error line.
void Score(MiniGameWindow& window, const std::vector<int>& scores, const Outcome& outcome);
// Plays the sound of the game parameters, or the given one, on the minigame mixer group.
void PlaySound(KTN::SFX* GameParameters::*sound);
void PlaySound(KTN::SFX* sound);

}  // namespace MinigameFinish
