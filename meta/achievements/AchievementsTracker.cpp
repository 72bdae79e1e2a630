#include "meta/achievements/AchievementsTracker.h"

#include <memory>
#include <stdexcept>

#include "app/data/Config.h"
#include "engine/Log.h"
#include "engine/OutsideServices.h"
#include "engine/RuntimeLocal.h"
#include "meta/achievements/AchievementsDirectory.h"

namespace Achievements {

namespace {
struct TrackerState {
    std::unique_ptr<AchievementsTracker> instance;
};
}  // namespace

AchievementsTracker::AchievementsTracker(AchievementsDirectory* directory) : directory(directory) {}

AchievementsTracker& AchievementsTracker::GetInstance() {
    std::unique_ptr<AchievementsTracker>& instance = engine::RuntimeLocal<TrackerState>::Get().instance;
    if (instance) return *instance;
    engine::Debug::Log("Creating achievement tracker");
    AchievementsDirectory* directory = AchievementsDirectory::Instance();
    if (!directory) throw std::runtime_error("No Achievement directory found");
    instance.reset(new AchievementsTracker(directory));
    if (const Config* config = Config::Existing(); !config || !config->isDisableSDKs)
        engine::GameServices::SignIn();
    return *instance;
}

bool AchievementsTracker::Exists() {
    const TrackerState* state = engine::RuntimeLocal<TrackerState>::TryGet();
    return state && state->instance;
}

}  // namespace Achievements
