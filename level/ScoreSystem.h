#pragma once
#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "engine/TypeDescription.h"
#include "engine/TypeInfo.h"
#include "framework/Singleton.h"

class BaseObjective;
class FindTheMouseGame;
class LevelBalancing;
class LevelComposition;
class Location;
class MiniGame;
namespace engine {
class Transform;
}

// The shift's score, turned from the catalogue's score events, and the stored results of finished
// levels with the two totals derived from them ("TotalStars", "TotalDiamonds") and the diamonds spent.
class ScoreSystem : public KTN::AutoSingleton<ScoreSystem> {
public:
    ENGINE_TYPE(ScoreSystem, KTN::AutoSingleton<ScoreSystem>)
#if GAME_DEVELOPMENT
    static void Reflect(engine::Reflection<ScoreSystem>& r);
#endif

    // The stored result of one level, a fixed record whose field names and order are its stored form: stars
    // 0..3 and a score 0..1e9, checked where it is read and kept to them when saved; a player data record.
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

    static constexpr std::string_view totalStarsKey = "TotalStars";
    static constexpr std::string_view totalDiamondsKey = "TotalDiamonds";
    static constexpr std::string_view diamondsSpentKey = "DiamondsSpent";

    // Points per heart won in a minigame (class-wide, never reset during the run).
    static float& MinigameBonusValue();

    // Where the points of a shift came from, in the order a summary names them.
    enum class ScoreSource {
        Hearts,
        QuickAssigns,
        Combos,
        ServiceChains,
        Objectives,
        Minigames,
        Mice,
        Other,
        Count
    };
    // The summary's name of a source: "hearts", "quick assigns", "combos", ...
    static std::string_view ScoreSourceName(ScoreSource source);

    // Adds a positive value to the score, counted under its source, and raises `scoreChanged` with the new
    // total; 0 or less is ignored.
    void IncreaseScore(int value, ScoreSource source = ScoreSource::Other);
    int GetScore() const {
        return currentScore;
    }
    // The shift's points by source; they sum to the score.
    int GetScoreFrom(ScoreSource source) const {
        return scoreBySource[static_cast<size_t>(source)];
    }
    // The index of the first star threshold of the current level the score is below; the threshold
    // count when all are reached; 0 without a current level or thresholds.
    int GetStarsReached() const;
    bool HasFoundMouse() const {
        return hasFoundMouse;
    }
    bool HasCompletedObjective() const {
        return hasCompletedObjective;
    }
    // The shift values of a new level: points from the game parameters, flags off, score 0.
    void Reinitialize();
    void ClearPointsMultiplier(LevelComposition* level);

    static void IncreaseScoreBy(int value);
    // The location's asset name, "_", the balancing's asset name, "_result".
    static std::string KeyForLocationAndBalancing(const Location* location, const LevelBalancing* balancing);
    // The record stored under the key; none when nothing readable is stored (a damaged, foreign or
    // truncated value is reported as an error line and counts as none).
    static std::optional<LevelResult> GetLevelResultForKey(std::string_view key);
    // The level's record under the key of its location; none for no balancing, a balancing in no
    // location, or nothing stored.
    static std::optional<LevelResult> GetLevelResult(LevelBalancing* balancing);
    // Whether the level's key exists for the current profile; false for no balancing or no location.
    static bool HasLevelResult(LevelBalancing* balancing);
    // Stores the record under the level's key, then recalculates the totals; throws
    // "balancing <name> is in no location !" when the balancing has no location.
    static void SaveLevelResult(LevelBalancing* balancing, LevelResult result);
    // Stores the record under the key; no recalculation.
    static void SaveLevelResult(std::string_view key, LevelResult result);
    // Deletes the level's result key; no recalculation.
    static void ClearLevelData(LevelBalancing* balancing);
    // Sums the stored results of every level of the manifest into "TotalStars" (always written) and
    // "TotalDiamonds" (written, with `diamondsCountChanged`, only when it changed).
    static void RecalculateTotalStars();
    static int GetTotalStars();
    static int GetTotalDiamonds();
    static int GetDiamondsSpent();
    static int GetAvailableDiamonds() {
        return GetTotalDiamonds() - GetDiamondsSpent();
    }
    // Adds to the stored spent diamonds, raises `diamondsCountChanged`, answers the new spent total.
    static int SpendDiamonds(int diamondsSpent);
    // The plain number below 1000, else grouped by three digits with ",": "1,234,567".
    static std::string ScoreToString(int score);

#if GAME_DEVELOPMENT
    // Adds 100 to the instance's score unless a cinematic plays.
    static void IncreaseScoreBy100();
    // Marks the instance's objective as completed.
    static void CompleteObjective();
    static void CheatAdd10Diamonds();
#endif

    int quickAssignPoints = 10;
    int heartPoints = 10;
    int currentScore = 0;
    bool hasFoundMouse = false;
    bool hasCompletedObjective = false;
    float HeartScoresMultiplier = 1.f;

    engine::Routine Init() override;
    void OnDestroyed() override;

private:
    void OnQuickAssignHeart(float multiplier);
    void OnCheckoutHeart(float multiplier);
    void OnCheckoutCombo(int combo);
    void OnServiceChainCombo(int combo);
    void OnMouseFound(FindTheMouseGame* game);
    void OnMoleFound(engine::Transform* mole);
    void OnLevelLoaded(LevelComposition* level);
    void OnObjectiveEnded(BaseObjective* objective);
    void OnObjectiveProgress(BaseObjective* objective);
    void OnMiniGameFinished(MiniGame* game);

    bool listening = false;
    std::array<int, static_cast<size_t>(ScoreSource::Count)> scoreBySource{};
};
