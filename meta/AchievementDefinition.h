#pragma once
#include "engine/Asset.h"

namespace Achievements {

// One achievement: the catalogue event that counts and the occurrences it needs.
class AchievementDefinition : public engine::Asset {
public:
    const char* TypeName() const override { return "AchievementDefinition"; }
};

}  // namespace Achievements
