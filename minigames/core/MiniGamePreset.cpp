/*
 * Reads a minigame's tuning values and repairs the ones a play could not use. The check runs on
 * reading alone, so a visitor that writes gets the fields untouched. Its order matters: the
 * duration is settled first because it is the upper bound for the thresholds, and the scores are
 * counted last, against the thresholds that were kept.
 */
#include "minigames/core/MiniGamePreset.h"

#include <fmt/format.h>
#include <fmt/ranges.h>

#include <unordered_set>

#include "app/data/ContentBounds.h"
#include "engine/FieldVisitor.h"
#include "engine/Log.h"
#include "engine/Sprite.h"

void MiniGamePreset::Describe(engine::FieldVisitor& visitor) {
    Asset::Describe(visitor);
    visitor.Field("gameDuration", gameDuration);
    visitor.Field("heartsTimes", heartsTimes, ContentBounds::kMaxMinigameItems);
    visitor.Field("scoreForHeart", scoreForHeart, ContentBounds::kMaxMinigameItems);
    visitor.Field("Description", Description);
    visitor.Field("BackgroundOverride", BackgroundOverride);
    if (visitor.IsReading()) CheckRead();
}

void MiniGamePreset::CheckRead() {
    const auto problem = [this](const char* field, const std::string& text) {
        engine::Debug::LogError(
            fmt::format("The minigame preset '{}', field {}: {}", GetName(), field, text));
    };
    if (gameDuration <= 0) {
        problem("gameDuration",
                fmt::format("{} is not above 0; {} is used", gameDuration, kDefaultGameDuration));
        gameDuration = kDefaultGameDuration;
    }
    std::vector<int> kept;
    std::vector<int> dropped;
    std::unordered_set<int> seen;
    for (int threshold : heartsTimes) {
        // Both ends count as valid. With a duration of 5000, the list 1000, 6000, 1000, 0 keeps
        // 1000 and 0 in that order and drops 6000 and the second 1000.
        const bool inRange = threshold >= 0 && threshold <= gameDuration;
        if (inRange && seen.insert(threshold).second)
            kept.push_back(threshold);
        else
            dropped.push_back(threshold);
    }
    if (!dropped.empty()) {
        problem("heartsTimes", fmt::format("{} lie outside 0..{} or repeat a threshold; they are left out",
                                           fmt::join(dropped, ", "), gameDuration));
        heartsTimes = std::move(kept);
    }
    // A derived preset that scores with its own list must call CheckScores for it, since the base
    // check is then skipped.
    if (!ScoresWithOwnList()) CheckScores("scoreForHeart", scoreForHeart);
}

void MiniGamePreset::CheckScores(const char* field, const std::vector<int>& scores) const {
    if (scores.size() < heartsTimes.size())
        engine::Debug::LogError(
            fmt::format("The minigame preset '{}', field {}: {} scores for {} heart thresholds; more hearts "
                        "score the last one",
                        GetName(), field, scores.size(), heartsTimes.size()));
}
