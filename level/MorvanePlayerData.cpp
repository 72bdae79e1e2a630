#include "level/MorvanePlayerData.h"

void MorvanePlayerData::DeleteProgress(const CheatLevelResultAndBalancing& aResult) {
    ScoreSystem::ClearLevelData(aResult.balancing);
}
