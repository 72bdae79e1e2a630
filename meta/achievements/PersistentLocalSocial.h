#pragma once
#include <memory>
#include <string>
#include <vector>

#include "meta/achievements/IAchievementPlatform.h"

namespace Achievements {

class AchievementsDirectory;

// The game's own achievement store: each achievement's percentage in the current profile's stored values
// under "_" + the definition asset's name. It answers every call at once.
class PersistentLocalSocial : public IAchievementPlatform, public IResetable {
public:
    // The local user: signed in at once; the game sets none of its properties.
    struct PersistentLocalUser {
        PersistentLocalSocial* myPlatform = nullptr;
        std::string userName;
        std::string id;
        bool isFriend = false;
        int state = 0;
        bool authenticated = false;
        bool underage = false;
    };

    explicit PersistentLocalSocial(AchievementsDirectory* directory);

    std::string TypeName() const override { return "PersistentLocalSocial"; }
    std::string userName() const override;
    void Authenticate(std::function<void(bool, const std::string&)> answer) override;
    void LoadAchievementDescriptions(
        std::function<void(const std::vector<AchievementDescription>&)> answer) override;
    void LoadAchievements(std::function<void(const std::vector<AchievementRecord>&)> answer) override;
    void ReportProgress(std::string_view id, double percent, std::function<void(bool)> answer) override;
    // Not supported by the local store: throws std::logic_error.
    void ShowAchievementsUI() override;
    void Reset() override;

    // The stored percentage of an achievement id: NaN or negative reads as 0 with an error line naming
    // the key.
    static float StoredPercentage(const std::string& id);
    static std::string StoreKey(const std::string& id) { return "_" + id; }

    AchievementsDirectory* directory = nullptr;
    std::vector<AchievementRecord> achievements;
    std::vector<AchievementDescription> descriptions;

private:
    PersistentLocalUser& localUser();
    std::unique_ptr<PersistentLocalUser> _localUser;
};

}  // namespace Achievements
