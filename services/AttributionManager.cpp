/*
 * Turns the game's events into named events with text parameters for the attribution client.
 * Enabling registers the handlers, the first frame starts the client, and disabling drops the
 * registrations. The handlers that report something build their values from the event's argument
 * or the game's current state and pass them through Send. The story handlers share
 * cinematicPlaying: a start raises it, a skip or a finish lowers it, so a skipped cinematic is not
 * reported again as completed. Enabling and the first frame each ask the configuration first and
 * stop there when SDKs are disabled.
 */
#include "services/AttributionManager.h"

#include "app/data/Config.h"
#include "app/data/LevelBalancing.h"
#include "engine/Log.h"
#include "engine/OutsideServices.h"
#include "engine/SceneObject.h"
#include "framework/EventHolder.h"
#include "framework/GameEventSystem.h"
#include "framework/PlayerData.h"
#include "framework/debug/DebugLogger.h"
#include "level/LevelComposition.h"
#include "level/LevelScheduler.h"
#include "level/ScoreSystem.h"
#include "meta/achievements/AchievementDefinition.h"
#include "minigames/core/MiniGame.h"
#include "minigames/core/MiniGameWindow.h"
#include "services/CustomerManager.h"
#include "story/AnimaticEventData.h"
#include "story/cinematics/CineDirectorController.h"

#ifndef GAME_ATTRIBUTION_DEV_KEY
// The build can define the key from outside; this fallback lets the code compile without it.
#define GAME_ATTRIBUTION_DEV_KEY ""
#endif

namespace {

// Uses Existing and accepts null: with no configuration object the answer is false, so the SDKs
// count as enabled.
bool SDKsDisabled() {
    const Config* config = Config::Existing();
    return config && config->isDisableSDKs;
}

const char* TrueFalse(bool value) {
    return value ? "true" : "false";
}

const char* LevelTypeText(bool isChallenge) {
    return isChallenge ? "challenge" : "regular";
}

// Null both when there is no scheduler and when the scheduler has no current level, so callers
// test only the result.
LevelBalancing* CurrentLevel() {
    LevelScheduler* scheduler = LevelScheduler::Instance();
    return scheduler ? scheduler->CurrentLevel : nullptr;
}

// Without a current level the number is 0, and the events are still sent with that value.
int CurrentLevelNumber() {
    const LevelBalancing* level = CurrentLevel();
    return level ? level->levelNumber : 0;
}

// Easy has no case of its own: it shares the default with any value other than medium and hard, so
// a new difficulty would be reported as "easy" until it gets a case here.
const char* DifficultyName(MiniGamePreset::eMiniGameDifficulty difficulty) {
    switch (difficulty) {
        case MiniGamePreset::eMiniGameDifficulty::medium:
            return "medium";
        case MiniGamePreset::eMiniGameDifficulty::hard:
            return "hard";
        default:
            return "easy";
    }
}

}  // namespace

std::string_view AttributionManager::DeveloperKey() {
    return GAME_ATTRIBUTION_DEV_KEY;
}

// Integer division groups the levels, counted from 1. Regular levels 1 to 10 give "1" and level 11
// gives (11 - 1) / 10 + 1 = "2"; among challenge levels 5 still gives "1" and 6 gives "2". Level 0
// also gives "1", because -1 / 10 truncates to 0.
std::string AttributionManager::GetEpisodeNumber(int levelNumber, bool isChallenge) {
    return std::to_string((levelNumber - 1) / (isChallenge ? 5 : 10) + 1);
}

// With no current level this asks for regular level 0, which yields "1", the same text as for
// levels 1 to 10.
std::string AttributionManager::GetCurrentEpisodeNumber() {
    const LevelBalancing* level = CurrentLevel();
    return level ? GetEpisodeNumber(level->levelNumber, level->isChallenge) : GetEpisodeNumber(0, false);
}

// Registers each handler with this object as the owner, which is what lets OnDisabled remove them
// all in one call. A new listener added here therefore needs no matching line there. When SDKs are
// disabled it returns before registering, so listening stays as it was.
void AttributionManager::OnEnabled() {
    if (SDKsDisabled()) {
        DebugLogger::Log("AttributionManager: SDKs are disabled, no attribution events are sent");
        return;
    }
    DebugLogger::Log("AttributionManager: listening to the game's events");
    auto context = KTN::GameEventSystem::Context(this);
    KTN::EventHolder& events = context;
    using KTN::Listener;
    events.introStarted.AddListener(Listener::Of(this, &AttributionManager::OnIntroStarted));
    events.outroStarted.AddListener(Listener::Of(this, &AttributionManager::OnOutroStarted));
    events.tutorialStarted.AddListener(Listener::Of(this, &AttributionManager::SetCinematicPlaying));
    events.tutorialNotStarted.AddListener(Listener::Of(this, &AttributionManager::SetCinematicPlaying));
    events.introFinished.AddListener(Listener::Of(this, &AttributionManager::OnIntroFinished));
    events.outroFinished.AddListener(Listener::Of(this, &AttributionManager::OnOutroFinished));
    events.cinematicSkipped.AddListener(Listener::Of(this, &AttributionManager::OnCinematicSkipped));
    events.animaticFinished.AddListener(Listener::Of(this, &AttributionManager::OnAnimaticFinished));
    events.tutorialFinished.AddListener(Listener::Of(this, &AttributionManager::OnTutorialFinished));
    events.tutorialSkipped.AddListener(Listener::Of(this, &AttributionManager::OnTutorialSkipped));
    events.startOfShift.AddListener(Listener::Of(this, &AttributionManager::OnStartOfShift));
    events.onResultScreen.AddListener(Listener::Of(this, &AttributionManager::OnResultScreen));
    events.derezivaAnalytics.AddListener(Listener::Of(this, &AttributionManager::OnDerezivaAnalytics));
    events.storybookAnalytics.AddListener(Listener::Of(this, &AttributionManager::OnStorybookAnalytics));
    events.rurodozAnalytics.AddListener(Listener::Of(this, &AttributionManager::OnRurodozAnalytics));
    events.upgradeBought.AddListener(Listener::Of(this, &AttributionManager::OnUpgradeBought));
    events.onAchievement.AddListener(Listener::Of(this, &AttributionManager::OnAchievement));
    events.achievementPageUnlocked.AddListener(
        Listener::Of(this, &AttributionManager::OnAchievementPageUnlocked));
    events.onLocalizationChange.AddListener(Listener::Of(this, &AttributionManager::OnLocalizationChange));
    events.onProfileSelected.AddListener(Listener::Of(this, &AttributionManager::OnProfileSelected));
    events.howToPlayPressed.AddListener(Listener::Of(this, &AttributionManager::OnHowToPlayPressed));
    events.moreGamesPressed.AddListener(Listener::Of(this, &AttributionManager::OnMoreGamesPressed));
    events.shareButtonPressed.AddListener(Listener::Of(this, &AttributionManager::OnShareButtonPressed));
    events.miniGameAboutToClose.AddListener(Listener::Of(this, &AttributionManager::OnMiniGameAboutToClose));
    listening = true;
}

// Also runs when OnEnabled returned early and there is nothing to remove.
void AttributionManager::OnDisabled() {
    KTN::GameEventSystem::UnregisterFromAllEvents(this);
    listening = false;
}

// Works as a coroutine, so the early exit is co_return. That exit also skips KeepAcrossLoads, so
// without SDKs this code does not ask for the object to outlive its scene.
engine::Routine AttributionManager::OnFirstFrame() {
    if (SDKsDisabled()) {
        DebugLogger::Log("AttributionManager: the attribution client is disabled by the build configuration");
        co_return;
    }
    DebugLogger::Log("AttributionManager: starting the attribution client");
    // Its output carries the customer id and the events: verbose only in development builds.
#if GAME_DEVELOPMENT
    engine::AttributionClient::SetDebugMode(true);
#else
    engine::AttributionClient::SetDebugMode(false);
#endif
    engine::AttributionClient::Initialize(DeveloperKey(), this);
    // The two collection switches and the customer id are set between Initialize and Start, so the
    // client already has them when it starts. Keep any further setting above Start as well.
    engine::AttributionClient::SetCollectIMEI(false);
    engine::AttributionClient::SetCollectAndroidID(false);
    engine::AttributionClient::SetCustomerUserId(CustomerManager::Instance().CustomerID());
    engine::AttributionClient::Start();
    // Started as a routine of its own, so its one-second wait does not hold up the KeepAcrossLoads
    // call below.
    StartRoutine(AppOpenedRoutine());
    GetSceneObject()->KeepAcrossLoads();
}

engine::Routine AttributionManager::AppOpenedRoutine() {
    co_await engine::WaitForSeconds{1.0f};
    TrackSimpleEvent("app_opened");
}

void AttributionManager::TrackSimpleEvent(std::string_view eventName) {
    Send(eventName, {});
}

// Pairs are printed in list order and repeated keys all appear, since Parameters is a vector and
// not a map.
void AttributionManager::LogDic(const Parameters& values) {
    std::string text;
    for (const auto& [key, value] : values) text += key + "=" + value + "\n";
    engine::Debug::Log(text);
}

// The single way out to the client for all events. It does not look at the SDK setting itself:
// that check sits in OnEnabled and OnFirstFrame, which keep the handlers and the "app_opened"
// routine from running.
void AttributionManager::Send(std::string_view name, const Parameters& parameters) {
    engine::AttributionClient::SendEvent(name, parameters);
}

// While this flag is false, the intro and outro finish handlers send nothing.
void AttributionManager::SetCinematicPlaying() {
    cinematicPlaying = true;
}

void AttributionManager::OnIntroStarted(bool) {
    SetCinematicPlaying();
}

void AttributionManager::OnOutroStarted(bool) {
    SetCinematicPlaying();
}

// Reports a completion only if the flag is still up. After a skip the order is: start raises it,
// OnCinematicSkipped sends "skipped" and lowers it, and a finish event that follows returns here.
void AttributionManager::OnIntroFinished() {
    if (!cinematicPlaying) return;
    OnStorySkippedOrCompleted(static_cast<int>(eCinematicToPlay::intro), eSkippedOrCompleted::completed);
    cinematicPlaying = false;
}

void AttributionManager::OnOutroFinished() {
    if (!cinematicPlaying) return;
    OnStorySkippedOrCompleted(static_cast<int>(eCinematicToPlay::outro), eSkippedOrCompleted::completed);
    cinematicPlaying = false;
}

// The skip event does not say which cinematic it concerns, so the director is asked. Without a
// director the kind is none, which leads to the warning and an empty position below.
void AttributionManager::OnCinematicSkipped() {
    const CineDirectorController* director = CineDirectorController::Instance();
    const eCinematicToPlay cinematic = director ? director->cinematicToPlay : eCinematicToPlay::none;
    OnStorySkippedOrCompleted(static_cast<int>(cinematic), eSkippedOrCompleted::skipped);
    cinematicPlaying = false;
}

// Challenge levels send no story event, yet the callers still lower the flag afterwards. The
// cinematic arrives as an int holding an eCinematicToPlay value, which spares the header that
// enum.
void AttributionManager::OnStorySkippedOrCompleted(int cinematic, eSkippedOrCompleted how) {
    const LevelBalancing* level = CurrentLevel();
    if (level && level->isChallenge) return;
    DebugLogger::Log("AttributionManager: tracking a story event");
    std::string position;
    if (cinematic == static_cast<int>(eCinematicToPlay::intro))
        position = "before";
    else if (cinematic == static_cast<int>(eCinematicToPlay::outro))
        position = "after";
    else
        engine::Debug::LogWarning(
            "You are trying to track a Story Skipped event, but it's neither an intro or an outro");
    // Sent even after the warning, then with an empty position. This event and
    // "cinematic_finished" write "True" and "False" with capitals, unlike the lower-case TrueFalse
    // used elsewhere.
    Send("story_finished", {{"level", std::to_string(CurrentLevelNumber())},
                            {"position", position},
                            {"story_step", "0"},
                            {"skipped", how == eSkippedOrCompleted::skipped ? "True" : "False"},
                            {"episode", GetCurrentEpisodeNumber()}});
}

void AttributionManager::OnAnimaticFinished(AnimaticEventData* data) {
    if (!data) return;
    Send("cinematic_finished", {{"level", std::to_string(CurrentLevelNumber())},
                                {"name", data->Name},
                                {"skipped", data->Skipped ? "True" : "False"}});
}

// The level is left out entirely when there is no scheduler; a scheduler without a current level
// still adds it, as "0".
void AttributionManager::TutorialFinished(bool skipped) {
    Parameters parameters{{"skipped", TrueFalse(skipped)}};
    if (LevelScheduler::Instance()) parameters.emplace_back("level", std::to_string(CurrentLevelNumber()));
    Send("tutorial_finished", parameters);
}

void AttributionManager::OnTutorialFinished() {
    TutorialFinished(false);
}

void AttributionManager::OnTutorialSkipped() {
    TutorialFinished(true);
}

// The level type comes from the composition, with null counting as regular, while the number and
// the episode come from the scheduler's current level.
void AttributionManager::OnStartOfShift(LevelComposition* composition) {
    DebugLogger::Log("AttributionManager: tracking a level event");
    const bool challenge = composition && composition->challengeLevel();
    Send("level_started", {{"level", std::to_string(CurrentLevelNumber())},
                           {"level_type", LevelTypeText(challenge)},
                           {"episode", GetCurrentEpisodeNumber()}});
}

// The level number and type come from the argument, but the episode comes from the scheduler's
// current level. A missing score system or balancing does not stop the event: the fields concerned
// become "false", "0" or "regular".
void AttributionManager::OnResultScreen(LevelBalancing* balancing) {
    DebugLogger::Log("AttributionManager: tracking a level event");
    const ScoreSystem* score = ScoreSystem::Instance();
    Send("level_played", {{"episode", GetCurrentEpisodeNumber()},
                          {"event_achieved", TrueFalse(score && score->HasCompletedObjective())},
                          {"has_event", "true"},
                          {"level", std::to_string(balancing ? balancing->levelNumber : 0)},
                          {"level_type", LevelTypeText(balancing && balancing->isChallenge)},
                          {"mouse_found", TrueFalse(score && score->HasFoundMouse())},
                          {"score", std::to_string(score ? score->GetScore() : 0)},
                          {"stars_achieved", std::to_string(score ? score->GetStarsReached() : 0)}});
}

void AttributionManager::OnDerezivaAnalytics(std::string text) {
    Send("dereziva_unlocked", {{"post_number", text}});
}

void AttributionManager::OnStorybookAnalytics(std::string text) {
    Send("Tier_reward_unlocked", {{"tier", text}});
}

void AttributionManager::OnRurodozAnalytics(std::string text) {
    Send("rurodoz_read", {{"contact", text}});
}

void AttributionManager::OnUpgradeBought(std::string id) {
    Send("shop_item_bought", {{"item_id", id}});
}

void AttributionManager::OnAchievement(Achievements::AchievementDefinition* definition) {
    if (definition) Send("achievement_unlocked", {{"achievement_name", definition->trackingId}});
}

void AttributionManager::OnAchievementPageUnlocked(Achievements::AchievementDefinition* definition) {
    if (definition) Send("achievement_read", {{"achievement_name", definition->trackingId}});
}

// Pads the list to at least two entries so both indexes below are valid. A single entry "en" is
// sent as from "en" to an empty text; entries past the second are ignored. The list is passed by
// value, so the resize touches only this copy.
void AttributionManager::OnLocalizationChange(std::vector<std::string> languages) {
    languages.resize(std::max<size_t>(languages.size(), 2));
    Send("set_language", {{"from", languages[0]}, {"to", languages[1]}});
}

// The number passed with the event is ignored; the name sent is that of the profile PlayerData
// holds as current when the event arrives.
void AttributionManager::OnProfileSelected(int) {
    Send("player_name", {{"player_name", KTN::PlayerData::CurrentProfileName()}});
}

void AttributionManager::OnHowToPlayPressed() {
    TrackSimpleEvent("how_to_play");
}

void AttributionManager::OnMoreGamesPressed() {
    TrackSimpleEvent("more_games_clicked");
}

void AttributionManager::OnShareButtonPressed() {
    TrackSimpleEvent("native_share");
}

// Reads the times, difficulty and owner while the window still exists. A window without an owner
// is still reported, with "0" hearts and an empty name; only a null window sends nothing.
void AttributionManager::OnMiniGameAboutToClose(MiniGameWindow* window) {
    if (!window) return;
    const MiniGame* minigame = window->GetOwner();
    const LevelBalancing* level = CurrentLevel();
    Send("minigame_played", {{"difficulty", DifficultyName(window->GetPresetDifficulty())},
                             {"episode", GetCurrentEpisodeNumber()},
                             {"level", std::to_string(CurrentLevelNumber())},
                             {"hearts_won", std::to_string(minigame ? minigame->FinalScore : 0)},
                             {"level_type", LevelTypeText(level && level->isChallenge)},
                             {"minigame_name", minigame ? minigame->GetName() : std::string()},
                             {"time_left", std::to_string(window->GetTimeLeft())},
                             {"time_spent", std::to_string(window->GetTimeSpent())}});
}
