#pragma once
#include <vector>

class GameParameters;
class MiniGameWindow;
namespace KTN {
class SFX;
}

// What the windows that replace the base's finish share: the hearts of the time left, the score for
// them, and the minigame sounds on the minigame mixer group.
namespace MinigameFinish {

// The thresholds strictly below the time left; every threshold while the cheat is set.
int Hearts(const MiniGameWindow& window);
// The score for `hearts` (1 or more) from `scores`: false, with the error line naming the window's
// preset, when `scores` is empty; more hearts than scores take the last one.
bool ScoreForHearts(const MiniGameWindow& window, const std::vector<int>& scores, int hearts, int& score);
// Plays the sound of the game parameters, or the given one, on the minigame mixer group.
void PlaySound(KTN::SFX* GameParameters::*sound);
void PlaySound(KTN::SFX* sound);

}  // namespace MinigameFinish
