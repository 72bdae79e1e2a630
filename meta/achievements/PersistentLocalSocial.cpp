/*
 * Keeps achievement progress in the player data and answers through the same callbacks as an
 * online platform, but before each call returns. The directory's definitions decide which
 * descriptions and records a load produces, and the definition's name is the id that links a
 * record to its stored percentage. Loading rebuilds the in-memory records from the store,
 * reporting updates both, and resetting zeroes both for the records in memory.
 */
#include "meta/achievements/PersistentLocalSocial.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "engine/Log.h"
#include "engine/Sprite.h"
#include "engine/Time.h"
#include "framework/PlayerData.h"
#include "meta/achievements/AchievementDefinition.h"
#include "meta/achievements/AchievementsDirectory.h"

namespace Achievements {

PersistentLocalSocial::PersistentLocalSocial(AchievementsDirectory* directory) : directory(directory) {
    // A null directory is accepted here, but both load calls read through it and need a real one.
    const size_t count = directory ? directory->achievementsDefinitions.size() : 0;
    achievements.reserve(count);
    descriptions.reserve(count);
}

PersistentLocalSocial::PersistentLocalUser& PersistentLocalSocial::localUser() {
    // The user is made on first use, which is normally the sign-in; userName() is const and does
    // not create it.
    if (!_localUser) {
        _localUser = std::make_unique<PersistentLocalUser>();
        _localUser->myPlatform = this;
    }
    return *_localUser;
}

std::string PersistentLocalSocial::userName() const {
    return _localUser ? _localUser->userName : std::string();
}

void PersistentLocalSocial::Authenticate(std::function<void(bool, const std::string&)> answer) {
    const std::string name = localUser().userName;
    if (answer) answer(true, name);
}

void PersistentLocalSocial::LoadAchievementDescriptions(
    std::function<void(const std::vector<AchievementDescription>&)> answer) {
    descriptions.clear();
    for (const AchievementDefinition* definition : directory->achievementsDefinitions) {
        if (!definition) continue;
        if (!definition->image) {
            engine::Debug::LogError("Image is null. " + definition->GetName());
            // A definition without an image gets no description but still gets a record in
            // LoadAchievements, so match the two lists by id, not by position.
            continue;
        }
        descriptions.push_back(AchievementDescription{
            definition->GetName(), definition->titleLocaId, definition->image->texture.Get(),
            definition->achievedDescription, definition->unachievedDescription, false, 0});
    }
    if (answer) answer(descriptions);
}

float PersistentLocalSocial::StoredPercentage(const std::string& id) {
    const std::string key = StoreKey(id);
    constexpr float kMaxPercentage = 1e6f;
    const float stored = KTN::PlayerData::LoadFloat(key, 0.0f);
    // A percentage past a million is no progress the game reports: a damaged store.
    if (!(stored >= 0.0f && stored <= kMaxPercentage)) {
        engine::Debug::LogError("The stored achievement percentage " + key +
                                " is not a percentage: read as 0");
        return 0.0f;
    }
    return stored;
}

void PersistentLocalSocial::LoadAchievements(
    std::function<void(const std::vector<AchievementRecord>&)> answer) {
    // Completion is not stored: it is derived from the percentage, so 100 loads as completed and
    // 99.5 does not.
    achievements.clear();
    for (const AchievementDefinition* definition : directory->achievementsDefinitions) {
        if (!definition) continue;
        const double percentage = StoredPercentage(definition->GetName());
        achievements.push_back(AchievementRecord{definition->GetName(), percentage, percentage >= 100.0,
                                                 false, engine::Time::RealTimeSinceStart()});
    }
    if (answer) answer(achievements);
}

void PersistentLocalSocial::ReportProgress(std::string_view id, double percent,
                                           std::function<void(bool)> answer) {
    // Infinities are refused along with NaN, before the record or the store is touched.
    if (!std::isfinite(percent)) {
        engine::Debug::LogError(
            fmt::format("The progress {} reported for achievement {} is not a number; ignored", percent, id));
        if (answer) answer(false);
        return;
    }
    auto found = std::find_if(achievements.begin(), achievements.end(),
                              [&](const AchievementRecord& record) { return record.id == id; });
    if (found == achievements.end()) {
        achievements.push_back(AchievementRecord{std::string(id), 0.0, false, false, 0.0});
        // push_back may move the vector's storage, so the iterator is taken again instead of
        // reusing the old one.
        found = achievements.end() - 1;
    }
    // Reporting can set the flag but does not clear it; Reset and a fresh load do.
    if (percent >= 100.0) found->completed = true;
    found->hidden = false;
    found->lastReportedDate = engine::Time::RealTimeSinceStart();
    found->percentCompleted = percent;
    KTN::PlayerData::SaveFloat(StoreKey(found->id), static_cast<float>(percent));
    if (answer) answer(true);
}

void PersistentLocalSocial::ShowAchievementsUI() {
    throw std::logic_error("The local achievement store has no achievements screen");
}

void PersistentLocalSocial::Reset() {
    // Works from the records in memory, so an achievement neither loaded nor reported yet keeps
    // its stored percentage.
    for (AchievementRecord& record : achievements) {
        record.percentCompleted = 0.0;
        record.completed = false;
        KTN::PlayerData::SaveFloat(StoreKey(record.id), 0.0f);
    }
}

}  // namespace Achievements
