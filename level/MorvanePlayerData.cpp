/*
 * In development builds, registers a cheat that clears a picked level's stored data through
 * ScoreSystem, using the record's balancing and not its result.
 */
#include "level/MorvanePlayerData.h"

#if GAME_DEVELOPMENT
#include "engine/MethodBinding.h"
#include "framework/debug/CheatFunction.h"

void MorvanePlayerData::DeleteProgress(const CheatLevelResultAndBalancing& aResult) {
    ScoreSystem::ClearLevelData(aResult.balancing);
}

void MorvanePlayerData::Reflect(engine::Reflection<MorvanePlayerData>& r) {
    r.Add(KTN::Cheat(engine::StaticMethod("DeleteProgress", &MorvanePlayerData::DeleteProgress, {"aResult"}),
                     KTN::CheatCategory::Data));
}
#endif
