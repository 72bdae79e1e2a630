/*
 * Describes an app event as a value: a name and an ordered set of text pairs. The static factories
 * are the usual way to make one, since they fix the name and the keys for each kind of event; the
 * public constructor accepts any other combination. Once built, an event offers only const access,
 * and the tracker reads its name and parameters from there to fill the native call.
 */
#pragma once
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "services/publisher/Types.h"

namespace qbsdk {

// Texts by text, enumerated in the order of their first addition.
class KeyValueMap {
public:
    using Entries = std::vector<std::pair<std::string, std::string>>;

    KeyValueMap() = default;
    // Later duplicates in the list overwrite the value of the earlier one, so size() can be
    // smaller than the list given.
    explicit KeyValueMap(const Entries& entries);

    // Adds the entry, or replaces the value of the key in its place.
    void Set(std::string_view key, std::string_view value);
    // Refers to the map's own vector: a later Set that adds a key may reallocate it and invalidate
    // iterators and element references.
    const Entries& entries() const { return _entries; }
    size_t size() const { return _entries.size(); }
    bool empty() const { return _entries.empty(); }

private:
    // A vector, not a hash map, because the order of the entries is the order of the native pair
    // array.
    Entries _entries;
};

// A named event with text parameters for the publisher's app-event tracker.
class AppEvent {
public:
    // Both arguments are taken by value and moved in, so a caller that passes temporaries pays for
    // no extra copy.
    AppEvent(std::string name, KeyValueMap parameters)
        : _name(std::move(name)), _parameters(std::move(parameters)) {}

    const std::string& name() const { return _name; }
    const KeyValueMap& parameters() const { return _parameters; }

    static AppEvent LevelStarted(const Level& level);
    static AppEvent LevelFailed(const Level& level);
    static AppEvent LevelCompleted(const Level& level, int stars, bool mouseFound);
    static AppEvent TutorialStarted();
    static AppEvent TutorialCompleted();
    static AppEvent TutorialSkipped();
    static AppEvent CinematicsStarted(const Level& level, LevelMoment moment);
    static AppEvent CinematicsSkipped(const Level& level, LevelMoment moment);
    static AppEvent CinematicsCompleted(const Level& level, LevelMoment moment);
    static AppEvent StoryStarted(const Level& level, LevelMoment moment);
    static AppEvent StorySkipped(const Level& level, LevelMoment moment);
    // Leaves out the moment; the event then carries "where" alone.
    static AppEvent StorySkipped(const Level& level);
    static AppEvent StoryCompleted(const Level& level, LevelMoment moment);
    static AppEvent DifficultyChanged(LevelDifficulty difficulty);
    static AppEvent HowToPlayClicked();
    static AppEvent SocialPageLike();
    static AppEvent SocialPageLogin();
    static AppEvent SocialPageShare(std::string_view what);
    static AppEvent ShopItemPurchased(std::string_view item);
    static AppEvent AchievementRead(std::string_view item);
    static AppEvent AchievementUnlocked(std::string_view item);
    static AppEvent DiamondAchieved();
    static AppEvent SoundMuted();
    static AppEvent MusicMuted();
    static AppEvent MoreGamesClicked();
    static AppEvent MoreGamesGameClicked();
    static AppEvent MoreGamesGamePlayed();
    static AppEvent PlayerNameChanged(std::string_view name);
    static AppEvent InviteFriend();
    static AppEvent SocialPageUserData(std::string_view socialPageId, std::string_view email,
                                       std::string_view name);
    static AppEvent PlayerId(std::string_view id);

private:
    std::string _name;
    KeyValueMap _parameters;
};

}  // namespace qbsdk
