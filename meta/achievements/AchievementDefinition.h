#pragma once
#include "engine/Asset.h"
#include "engine/TypeInfo.h"

namespace Achievements {

// One achievement: the catalogue event that counts and the occurrences it needs.
class AchievementDefinition : public engine::Asset {
public:
    ENGINE_TYPE(AchievementDefinition, engine::Asset)
};

}  // namespace Achievements
