/*
 * On the first frame, requests the next likes reward if the stored tier index is zero or below.
 */
#include "meta/worldmap/FirstTierRewardActivator.h"

#include "meta/likes/SmcManager.h"

engine::Routine FirstTierRewardActivator::OnFirstFrame() {
    const SmcManager* manager = SmcManager::Instance();
    if (manager != nullptr && manager->currentSmcTierIndexValue <= 0) SmcManager::GetNextReward();
    return {};
}
