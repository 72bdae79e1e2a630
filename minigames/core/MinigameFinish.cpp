#include "minigames/core/MinigameFinish.h"

#include <fmt/format.h>

#include <algorithm>
#include <string>

#include "app/data/GameParameters.h"
#include "engine/Log.h"
#include "framework/SFXSingletonPlayer.h"
#include "minigames/core/MiniGameWindow.h"

namespace MinigameFinish {

int Hearts(const MiniGameWindow& window) {
    if (MiniGameWindow::cheatMinigameSuccess()) return static_cast<int>(window.heartsTimes.size());
    return static_cast<int>(std::count_if(window.heartsTimes.begin(), window.heartsTimes.end(),
                                          [&](int t) { return t < window.timeLeft; }));
}

bool ScoreForHearts(const MiniGameWindow& window, const std::vector<int>& scores, int hearts, int& score) {
    const MiniGamePreset* preset = window.currentMinigamePreset;
    const std::string name = preset ? preset->GetName() : std::string("(none)");
    if (scores.empty()) {
        engine::Debug::LogError(fmt::format("Score for heart are not assigned in minigamePreset {0}", name));
        return false;
    }
    score = scores[std::min(static_cast<size_t>(hearts), scores.size()) - 1];
    return true;
}

void PlaySound(KTN::SFX* GameParameters::*sound) {
    if (const GameParameters* parameters = GameParameters::Instance()) PlaySound(parameters->*sound);
}

void PlaySound(KTN::SFX* sound) {
    const GameParameters* parameters = GameParameters::Instance();
    KTN::SFXSingletonPlayer::StaticPlay(sound, parameters ? parameters->miniGameAMG : nullptr);
}

}  // namespace MinigameFinish
