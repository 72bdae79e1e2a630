#pragma once
#include <ostream>

namespace Achievements {
class AchievementDefinition;
}

// Prints "Achievement: <trackingId> unlocked" when the local store takes a completed achievement
// (`onAchievement`). It listens from construction to destruction.
class AchievementLog {
public:
    explicit AchievementLog(std::ostream& out);
    ~AchievementLog();
    AchievementLog(const AchievementLog&) = delete;
    AchievementLog& operator=(const AchievementLog&) = delete;

private:
    void OnAchievement(Achievements::AchievementDefinition* definition);
    std::ostream& out;
};
