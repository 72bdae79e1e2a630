/*
 * Forwards the achievement operations to the engine's game-services client. Sign-in, reporting and
 * the achievements screen pass straight through, while the two load calls first convert the
 * client's own structures into this namespace's types, so the tracker handles this platform and
 * the local store alike.
 */
#include "meta/achievements/IAchievementPlatform.h"

#include "engine/OutsideServices.h"

namespace Achievements {

std::string GameServicesPlatform::userName() const {
    return engine::GameServices::UserName();
}

void GameServicesPlatform::Authenticate(std::function<void(bool, const std::string&)> answer) {
    engine::GameServices::Authenticate(answer);
}

void GameServicesPlatform::LoadAchievementDescriptions(
    std::function<void(const std::vector<AchievementDescription>&)> answer) {
    engine::GameServices::LoadAchievementDescriptions(
        [&answer](const std::vector<engine::GameServices::AchievementDescription>& received) {
            // The client's entries carry over one for one in the order received; the image is left
            // null, so code showing these descriptions must cope without a texture.
            std::vector<AchievementDescription> descriptions;
            for (const auto& d : received)
                descriptions.push_back(AchievementDescription{d.id, d.title, nullptr, d.achievedDescription,
                                                              d.unachievedDescription, d.hidden, d.points});
            if (answer) answer(descriptions);
        });
}

void GameServicesPlatform::LoadAchievements(
    std::function<void(const std::vector<AchievementRecord>&)> answer) {
    engine::GameServices::LoadAchievements(
        [&answer](const std::vector<engine::GameServices::AchievementRecord>& received) {
            // The completed flag is taken as the service gives it, not derived from the percentage
            // as the local store does; the date changes type but not unit.
            std::vector<AchievementRecord> records;
            for (const auto& r : received)
                records.push_back(AchievementRecord{r.id, r.percentCompleted, r.completed, r.hidden,
                                                    static_cast<double>(r.lastReportedDate)});
            if (answer) answer(records);
        });
}

void GameServicesPlatform::ReportProgress(std::string_view id, double percent,
                                          std::function<void(bool)> answer) {
    engine::GameServices::ReportProgress(id, percent, answer);
}

void GameServicesPlatform::ShowAchievementsUI() {
    engine::GameServices::ShowAchievementsUI();
}

}  // namespace Achievements
