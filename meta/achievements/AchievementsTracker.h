#pragma once

namespace Achievements {

class AchievementsDirectory;

// The owner of the achievement platforms, one per run: made on first need at the game's start.
class AchievementsTracker {
public:
    // The tracker, made on the first call: it needs the achievements directory asset (without it:
    // std::runtime_error "No Achievement directory found", and none is made) and signs the player in to the
    // platform's game services unless the build configuration disables SDKs.
    static AchievementsTracker& GetInstance();
    // Whether this run's tracker has been made.
    static bool Exists();

    AchievementsDirectory* directory = nullptr;

private:
    explicit AchievementsTracker(AchievementsDirectory* directory);
};

}  // namespace Achievements
