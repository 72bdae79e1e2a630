/*
 * Builds the app events: each factory pairs a fixed event name with the parameters that belong to
 * it, all turned into text. Most go through four small helpers, for no parameters, a level, a
 * level with a moment, or one key with one text. The map behind the parameters keeps its keys
 * unique and in the order they were first set. Nothing is sent from here; an event is a plain
 * value that the caller hands on.
 */
#include "services/publisher/AppEvent.h"

#include <algorithm>

namespace qbsdk {

// Goes through Set, so repeated keys collapse: (a,1), (b,2), (a,3) becomes (a,3), (b,2), the last
// value in the first position.
KeyValueMap::KeyValueMap(const Entries& entries) {
    for (const auto& [key, value] : entries) Set(key, value);
}

void KeyValueMap::Set(std::string_view key, std::string_view value) {
    // A linear search, as the vector keeps insertion order and has no index. Keys match only when
    // they are equal byte for byte.
    auto found =
        std::find_if(_entries.begin(), _entries.end(), [&](const auto& e) { return e.first == key; });
    if (found != _entries.end())
        found->second = value;
    else
        _entries.emplace_back(std::string(key), std::string(value));
}

namespace {

// For events whose name says everything; the empty map later reaches the native call as a null
// array of size 0.
AppEvent Named(const char* name) {
    return AppEvent(name, KeyValueMap());
}

// The level travels as a single text in the form of Level::ToString, under the key "level".
AppEvent WithLevel(const char* name, const Level& level) {
    KeyValueMap parameters;
    parameters.Set("level", level.ToString());
    return AppEvent(name, std::move(parameters));
}

// Uses "where" for the level, unlike WithLevel, and adds "when" for the moment. The cinematics and
// story events share this shape.
AppEvent WhereWhen(const char* name, const Level& level, LevelMoment moment) {
    KeyValueMap parameters;
    parameters.Set("where", level.ToString());
    parameters.Set("when", Types::toString(moment));
    return AppEvent(name, std::move(parameters));
}

// The value is copied into the map, so the view needs to be valid only during the call.
AppEvent OneText(const char* name, const char* key, std::string_view value) {
    KeyValueMap parameters;
    parameters.Set(key, value);
    return AppEvent(name, std::move(parameters));
}

}  // namespace

AppEvent AppEvent::LevelStarted(const Level& level) {
    return WithLevel("levelStart", level);
}
AppEvent AppEvent::LevelFailed(const Level& level) {
    return WithLevel("levelFailed", level);
}
// Numbers and flags become text as well: 3 stars with the mouse found gives "stars" = "3" and
// "mouse" = "true".
AppEvent AppEvent::LevelCompleted(const Level& level, int stars, bool mouseFound) {
    KeyValueMap parameters;
    parameters.Set("level", level.ToString());
    parameters.Set("stars", std::to_string(stars));
    parameters.Set("mouse", mouseFound ? "true" : "false");
    return AppEvent("levelCompleted", std::move(parameters));
}
AppEvent AppEvent::TutorialStarted() {
    return Named("tutorialStart");
}
AppEvent AppEvent::TutorialCompleted() {
    return Named("tutorialCompleted");
}
AppEvent AppEvent::TutorialSkipped() {
    return Named("tutorialSkipped");
}
AppEvent AppEvent::CinematicsStarted(const Level& level, LevelMoment moment) {
    return WhereWhen("cinematicsStarted", level, moment);
}
AppEvent AppEvent::CinematicsSkipped(const Level& level, LevelMoment moment) {
    return WhereWhen("cinematicsSkipped", level, moment);
}
AppEvent AppEvent::CinematicsCompleted(const Level& level, LevelMoment moment) {
    return WhereWhen("cinematicsCompleted", level, moment);
}
AppEvent AppEvent::StoryStarted(const Level& level, LevelMoment moment) {
    return WhereWhen("storyStarted", level, moment);
}
AppEvent AppEvent::StorySkipped(const Level& level, LevelMoment moment) {
    return WhereWhen("storySkipped", level, moment);
}
// For a skip without a known moment: the same event name and "where" key as the other overload,
// but no "when" entry.
AppEvent AppEvent::StorySkipped(const Level& level) {
    return OneText("storySkipped", "where", level.ToString());
}
AppEvent AppEvent::StoryCompleted(const Level& level, LevelMoment moment) {
    return WhereWhen("storyCompleted", level, moment);
}
AppEvent AppEvent::DifficultyChanged(LevelDifficulty difficulty) {
    return OneText("difficultyChanged", "difficulty", Types::toString(difficulty));
}
AppEvent AppEvent::HowToPlayClicked() {
    return Named("howToPlay");
}
AppEvent AppEvent::SocialPageLike() {
    return Named("socialPageLike");
}
AppEvent AppEvent::SocialPageLogin() {
    return Named("socialPageLogin");
}
AppEvent AppEvent::SocialPageShare(std::string_view what) {
    return OneText("socialPageShare", "what", what);
}
// The name sent is "shopItemBought". Several factories differ from their event text in this way,
// so look for the string, not the method, when matching tracked events.
AppEvent AppEvent::ShopItemPurchased(std::string_view item) {
    return OneText("shopItemBought", "item", item);
}
AppEvent AppEvent::AchievementRead(std::string_view item) {
    return OneText("achievementRead", "id", item);
}
AppEvent AppEvent::AchievementUnlocked(std::string_view item) {
    return OneText("achievementUnlocked", "id", item);
}
AppEvent AppEvent::DiamondAchieved() {
    return Named("diamondAchieved");
}
// Sent as "fxMuted", while the music has an event of its own.
AppEvent AppEvent::SoundMuted() {
    return Named("fxMuted");
}
AppEvent AppEvent::MusicMuted() {
    return Named("musicMuted");
}
AppEvent AppEvent::MoreGamesClicked() {
    return Named("moreGamesClicked");
}
AppEvent AppEvent::MoreGamesGameClicked() {
    return Named("moreGamesGameClicked");
}
AppEvent AppEvent::MoreGamesGamePlayed() {
    return Named("moreGamesGamePlay");
}
AppEvent AppEvent::PlayerNameChanged(std::string_view name) {
    return OneText("playerName", "name", name);
}
AppEvent AppEvent::InviteFriend() {
    return Named("inviteFriend");
}
// Three entries in a fixed order; an empty text is still added as an entry with an empty value.
AppEvent AppEvent::SocialPageUserData(std::string_view socialPageId, std::string_view email,
                                      std::string_view name) {
    KeyValueMap parameters;
    parameters.Set("id", socialPageId);
    parameters.Set("email", email);
    parameters.Set("name", name);
    return AppEvent("socialPageUserData", std::move(parameters));
}
AppEvent AppEvent::PlayerId(std::string_view id) {
    return OneText("playerId", "id", id);
}

}  // namespace qbsdk
