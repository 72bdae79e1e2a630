#include "level/ScoreSystem.h"

#include <limits>

#include "app/LevelBalancing.h"
#include "engine/FieldVisitor.h"
#include "framework/EventHolder.h"
#include "framework/GameEventSystem.h"
#include "framework/PlayerData.h"
#include "level/Location.h"

void ScoreSystem::LevelResult::Describe(engine::FieldVisitor& visitor) {
    visitor.Field("bestScore", bestScore);
    visitor.Field("starsReached", starsReached);
    visitor.Field("starsPreviouslyReached", starsPreviouslyReached);
    visitor.Field("mouseFound", mouseFound);
    visitor.Field("mouseDisplayedOnMap", mouseDisplayedOnMap);
    visitor.Field("objectiveCompleted", objectiveCompleted);
    visitor.Field("objectiveDisplayedOnMap", objectiveDisplayedOnMap);
}

void ScoreSystem::IncreaseScore(int value) {
    if (value <= 0) return;
    currentScore += value;
    KTN::GameEventSystem::Events().scoreChanged.Invoke(currentScore);
}

std::string ScoreSystem::KeyForLocationAndBalancing(const Location* location,
                                                    const LevelBalancing* balancing) {
    return location->GetName() + "_" + balancing->GetName() + "_result";
}

std::optional<ScoreSystem::LevelResult> ScoreSystem::GetLevelResultForKey(std::string_view key) {
    if (!KTN::PlayerData::HasKey(key)) return std::nullopt;
    // A record no valid stored value can give: what LoadObject answers when the value is unreadable.
    LevelResult unreadable;
    unreadable.bestScore = std::numeric_limits<int>::min();
    unreadable.starsReached = -1;
    LevelResult loaded = KTN::PlayerData::LoadObject(key, unreadable);
    if (loaded.bestScore == unreadable.bestScore && loaded.starsReached == unreadable.starsReached)
        return std::nullopt;
    return loaded;
}

std::optional<ScoreSystem::LevelResult> ScoreSystem::GetLevelResult(LevelBalancing* balancing) {
    if (balancing == nullptr) return std::nullopt;
    Location* location = balancing->location();
    if (location == nullptr) return std::nullopt;
    return GetLevelResultForKey(KeyForLocationAndBalancing(location, balancing));
}

void ScoreSystem::SaveLevelResult(std::string_view key, LevelResult result) {
    KTN::PlayerData::SaveObject(key, result);
}
