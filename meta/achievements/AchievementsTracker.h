#pragma once
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/Object.h"
#include "engine/TypeInfo.h"
#include "meta/achievements/IAchievementPlatform.h"

namespace engine {
template <class T>
struct Reflection;
}

namespace Achievements {

class AchievementDefinition;
class AchievementsDirectory;

// The owner of the achievement platforms, one per run, made at the game's start: the platform's game
// services (unless the build configuration disables SDKs) and the game's own local store. It signs the
// player in on each, loads their descriptions and records, starts the definitions' tracking from the
// local store's records, reports every progress to all platforms, reloads the local store when another
// profile is selected, and answers which book pages have been seen.
class AchievementsTracker : public engine::Object {
public:
    ENGINE_TYPE(AchievementsTracker, engine::Object)
    static void Reflect(engine::Reflection<AchievementsTracker>& r);
    ~AchievementsTracker() override;

    struct PlatformData {
        std::vector<AchievementDescription> achievementDescriptions;
        std::vector<AchievementRecord> achievements;
        std::function<std::string(const AchievementDefinition&)> GetIDForPlatform;
    };
    using Answer = std::function<void(bool ok, IAchievementPlatform& platform)>;

    // The tracker, made on the first call: it needs the achievements directory asset (without it:
    // std::runtime_error "No Achievement directory found", and none is made).
    static AchievementsTracker& GetInstance();
    // Whether this run's tracker has been made.
    static bool Exists();

    // Reports the completion to every platform, game services first; the answer comes once per platform.
    static void ReportProgress(AchievementDefinition* definition, double completion, const Answer& answer);
    bool IsAchievementPageUnseen(int pageIndex) const;
    static bool HasSeenPage(int pageIndex);
    int GetFirstUnseenAchievement() const;
    bool IsThereAnyAchievementNotSeen() const;
    // Definition position - 1, or none.
    AchievementDefinition* GetAchievementByPosition(int position) const;
    // Shown for 10 s on screen while achievement messages are on.
    static void Log(const std::string& message);
    static void CheatLog(const std::string& message);
    static void ShowAchievementsUI();
    static bool& displayAchievementsMessage();

    static std::string SeenPageKey(int pageIndex) {
        return "HasSeenAchievementPage_" + std::to_string(pageIndex);
    }

    // Cheats.
    static void ToggleAchievementMessages();
    static std::string ShowDAM();
    static void ClearAllAchievements();
    static void UnlockAllAchievements();
    static void AlmostUnlockAchievement(int i);
    static void ProgressAchievement(int i);
    static void ShowAchievementProgress();
    static void CheatAchievementsUI();

    AchievementsDirectory* directory = nullptr;
    std::vector<std::unique_ptr<IAchievementPlatform>> socialPlatforms;
    std::map<std::string, PlatformData> platformsData;

private:
    explicit AchievementsTracker(AchievementsDirectory* directory);
    void Create();
    void AddPlatform(std::unique_ptr<IAchievementPlatform> platform,
                     std::function<std::string(const AchievementDefinition&)> idFunction);
    void ProcessAuthentication(IAchievementPlatform& platform, bool success, const std::string& error);
    void ProcessDescriptions(IAchievementPlatform& platform,
                             const std::vector<AchievementDescription>& descriptions);
    void ProcessAchievements(IAchievementPlatform& platform, const std::vector<AchievementRecord>& records);
    void OnProfileChanged(int profile);
    IAchievementPlatform* LocalStore() const;
    static AchievementsTracker* Existing();
};

}  // namespace Achievements
