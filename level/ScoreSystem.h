#pragma once
#include <optional>
#include <string>
#include <string_view>

#include "engine/TypeInfo.h"
#include "framework/Singleton.h"

class LevelBalancing;
class Location;

// The shift's score and the stored results of finished levels.
class ScoreSystem : public KTN::AutoSingleton<ScoreSystem> {
public:
    ENGINE_TYPE(ScoreSystem, KTN::AutoSingleton<ScoreSystem>)

    // The stored result of one level: a fixed record whose field names and order are its stored form,
    // kept only in the checked record form of the player data.
    struct LevelResult {
        int bestScore = 0;
        int starsReached = 0;
        int starsPreviouslyReached = 0;
        bool mouseFound = false;
        bool mouseDisplayedOnMap = false;
        bool objectiveCompleted = false;
        bool objectiveDisplayedOnMap = false;

        void Describe(engine::FieldVisitor& visitor);
        const char* TypeName() const { return "LevelResult"; }
    };

    // Adds a positive value to the score and raises `scoreChanged` with the new total; 0 or less is
    // ignored.
    void IncreaseScore(int value);
    int GetScore() const { return currentScore; }

    // The location's asset name, "_", the balancing's asset name, "_result".
    static std::string KeyForLocationAndBalancing(const Location* location, const LevelBalancing* balancing);
    // The record stored under the key; none when nothing readable is stored (a damaged, foreign or
    // truncated value is reported as an error line and counts as none).
    static std::optional<LevelResult> GetLevelResultForKey(std::string_view key);
    // The level's record under the key of its location; none for no balancing, a balancing in no
    // location, or nothing stored.
    static std::optional<LevelResult> GetLevelResult(LevelBalancing* balancing);
    // Stores the record under the key.
    static void SaveLevelResult(std::string_view key, LevelResult result);

    int currentScore = 0;
};
