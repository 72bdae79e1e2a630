#pragma once
#include <string>
#include <vector>

#include "engine/Asset.h"
#include "engine/TypeInfo.h"

namespace engine {
class Sprite;
}

// The per-level tuning of a minigame: the countdown's start, the heart thresholds, the score per heart and
// the objective text. Each minigame derives its own preset type, and its window takes only that type.
// Read presets are checked: a duration of 0 or less, thresholds outside 0..gameDuration or repeated, or
// fewer scores than thresholds each give one error line naming the asset and the field; the duration then
// takes its default and the thresholds keep their valid first occurrences (the scores stay as they are:
// a play that wins more hearts than there are scores takes the last one).
class MiniGamePreset : public engine::Asset {
public:
    ENGINE_TYPE(MiniGamePreset, engine::Asset)
    void Describe(engine::FieldVisitor& visitor) override;

    // How hard a preset is; the attribution events report it.
    enum class eMiniGameDifficulty { easy = 0, medium = 1, hard = 2 };
    static constexpr int kDefaultGameDuration = 5000;

    // The countdown's start, ms.
    int gameDuration = kDefaultGameDuration;
    // Time-left thresholds, ms: one heart for each one strictly below the time left at the end.
    std::vector<int> heartsTimes;
    // The score for 1, 2, 3... hearts.
    std::vector<int> scoreForHeart;
    // The localization key of the objective text; "none" shows none.
    std::string Description;
    // Replaces the sprite of the window's background image when set.
    engine::Sprite* BackgroundOverride = nullptr;

protected:
    // Presets that score with a list of their own check that one (CheckScores) instead of scoreForHeart.
    virtual bool ScoresWithOwnList() const { return false; }
    // One error line when the list holds fewer scores than there are heart thresholds.
    void CheckScores(const char* field, const std::vector<int>& scores) const;

private:
    void CheckRead();
};
