#pragma once
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/Component.h"
#include "engine/TypeInfo.h"

class LevelComposition;
class LevelBalancing;
class MiniGameWindow;
struct AnimaticEventData;
namespace Achievements {
class AchievementDefinition;
}

// The install-attribution manager of the splash scene, switched on after the consent step: it starts the
// attribution client, sends "app_opened" a second later, survives every later scene load and turns the
// game's events into attribution events. In an edition without SDKs it writes a debug line, starts nothing
// and registers nothing.
class AttributionManager : public engine::Component {
public:
    ENGINE_TYPE(AttributionManager, engine::Component)

    enum class eSkippedOrCompleted { skipped = 0, completed = 1 };
    using Parameters = std::vector<std::pair<std::string, std::string>>;

    void OnEnabled() override;
    engine::Routine OnFirstFrame() override;
    void OnDisabled() override;

    // Whether its listeners are registered on the game's events.
    bool IsListening() const { return listening; }

    void TrackSimpleEvent(std::string_view eventName);
    // Every entry as key=value on its own line, in one log line.
    static void LogDic(const Parameters& values);
    // (level number - 1) / 5 + 1 for a challenge level, (level number - 1) / 10 + 1 otherwise.
    static std::string GetEpisodeNumber(int levelNumber, bool isChallenge);
    // The episode of the level scheduler's current level.
    static std::string GetCurrentEpisodeNumber();

    // The developer key is a build setting; the record says only whether one is set.
    static std::string_view DeveloperKey();

    bool cinematicPlaying = false;

private:
    void Send(std::string_view name, const Parameters& parameters);
    engine::Routine AppOpenedRoutine();
    void SetCinematicPlaying();
    void OnIntroStarted(bool);
    void OnOutroStarted(bool);
    void OnIntroFinished();
    void OnOutroFinished();
    void OnCinematicSkipped();
    void OnStorySkippedOrCompleted(int cinematic, eSkippedOrCompleted how);
    void OnAnimaticFinished(AnimaticEventData* data);
    void OnTutorialFinished();
    void OnTutorialSkipped();
    void TutorialFinished(bool skipped);
    void OnStartOfShift(LevelComposition* composition);
    void OnResultScreen(LevelBalancing* balancing);
    void OnDerezivaAnalytics(std::string text);
    void OnStorybookAnalytics(std::string text);
    void OnRurodozAnalytics(std::string text);
    void OnUpgradeBought(std::string id);
    void OnAchievement(Achievements::AchievementDefinition* definition);
    void OnAchievementPageUnlocked(Achievements::AchievementDefinition* definition);
    void OnLocalizationChange(std::vector<std::string> languages);
    void OnProfileSelected(int);
    void OnHowToPlayPressed();
    void OnMoreGamesPressed();
    void OnShareButtonPressed();
    void OnMiniGameAboutToClose(MiniGameWindow* window);

    bool listening = false;
};
