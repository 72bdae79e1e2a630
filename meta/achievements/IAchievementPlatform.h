#pragma once
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {
class Texture;
}

namespace Achievements {

// What a platform knows of one achievement.
struct AchievementDescription {
    std::string id;
    std::string title;
    const engine::Texture* image = nullptr;
    std::string achievedDescription;
    std::string unachievedDescription;
    bool hidden = false;
    int points = 0;
};

// The player's record of one achievement on a platform.
struct AchievementRecord {
    std::string id;
    double percentCompleted = 0.0;
    bool completed = false;
    bool hidden = false;
    double lastReportedDate = 0.0;  // real seconds since the run started
};

// The operations the tracker uses on an achievement platform: the platform's game services or the game's
// own local store.
class IAchievementPlatform {
public:
    virtual ~IAchievementPlatform() = default;
    // The platform's type name, as the tracker's lines and the per-platform data name it.
    virtual std::string TypeName() const = 0;
    virtual std::string userName() const = 0;
    virtual void Authenticate(std::function<void(bool success, const std::string& error)> answer) = 0;
    virtual void LoadAchievementDescriptions(
        std::function<void(const std::vector<AchievementDescription>&)> answer) = 0;
    virtual void LoadAchievements(std::function<void(const std::vector<AchievementRecord>&)> answer) = 0;
    virtual void ReportProgress(std::string_view id, double percent, std::function<void(bool ok)> answer) = 0;
    virtual void ShowAchievementsUI() = 0;
};

// A platform whose records can be cleared.
class IResetable {
public:
    virtual ~IResetable() = default;
    virtual void Reset() = 0;
};

// The platform's game-services client as an achievement platform.
class GameServicesPlatform : public IAchievementPlatform {
public:
    std::string TypeName() const override { return "GameServicesPlatform"; }
    std::string userName() const override;
    void Authenticate(std::function<void(bool, const std::string&)> answer) override;
    void LoadAchievementDescriptions(
        std::function<void(const std::vector<AchievementDescription>&)> answer) override;
    void LoadAchievements(std::function<void(const std::vector<AchievementRecord>&)> answer) override;
    void ReportProgress(std::string_view id, double percent, std::function<void(bool)> answer) override;
    void ShowAchievementsUI() override;
};

}  // namespace Achievements
