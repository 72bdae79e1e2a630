#include "hud/ResultScreenPopup.h"

#include <algorithm>
#include <optional>

#include "framework/EventHolder.h"
#include "framework/GameEventSystem.h"
#include "level/LevelScheduler.h"
#include "level/ScoreSystem.h"

void ResultScreenPopup::Initialize() {
    LevelScheduler* scheduler = LevelScheduler::Instance();
    LevelBalancing* level = scheduler ? scheduler->CurrentLevel : nullptr;
    ScoreSystem* score = ScoreSystem::Instance();
    if (level == nullptr || score == nullptr) return;
    const int stars = score->GetStarsReached();
    // The best of the stored result and this shift.
    ScoreSystem::LevelResult result = ScoreSystem::GetLevelResult(level).value_or(ScoreSystem::LevelResult{});
    result.bestScore = std::max(result.bestScore, score->GetScore());
    result.starsReached = std::max(result.starsReached, stars);
    result.mouseFound = result.mouseFound || score->HasFoundMouse();
    result.objectiveCompleted = result.objectiveCompleted || (score->HasCompletedObjective() && stars >= 1);
    ScoreSystem::SaveLevelResult(level, result);
    KTN::GameEventSystem::Events().onResultScreen.Invoke(level);
}

bool ResultScreenPopup::TakeContinue() {
    if (continueTaken) return false;
    continueTaken = true;
    return true;
}
