#pragma once
#include <string_view>
#include <type_traits>

#include "engine/Asset.h"
#include "engine/TypeInfo.h"

namespace engine {
class Sprite;
}
class LevelBalancing;

// The per-level settings of an objective, reached through the level balancing's ObjectiveSettings. Each
// kind reads them only when they are of its own settings type or a subtype, and otherwise keeps its
// component defaults.
class BaseObjectiveSettings : public engine::Asset {
public:
    ENGINE_TYPE(BaseObjectiveSettings, engine::Asset)
    void Describe(engine::FieldVisitor& visitor) override;

    // The step count of the objective; each kind's settings answer their own.
    virtual int GetObjectiveSteps() const { return ObjectiveSteps; }

    // Icon of the gauge; none: the objective's own.
    engine::Sprite* DescriptionSprite = nullptr;
    int ObjectiveSteps = 0;
};

namespace ObjectiveSettingsLookup {
// The level's objective settings, none without a level.
engine::Asset* Of(const LevelBalancing* level);
// The error line for settings of another kind than `wanted`, naming the level and the settings.
void WrongKind(const LevelBalancing* level, const engine::Asset& found, std::string_view wanted);
}  // namespace ObjectiveSettingsLookup

// The level's objective settings when they are an S or a subtype of it; settings of another kind are
// reported and the objective keeps its defaults.
template <class S>
S* LevelObjectiveSettings(const LevelBalancing* level) {
    engine::Asset* found = ObjectiveSettingsLookup::Of(level);
    if (!found) return nullptr;
    if (auto* settings = dynamic_cast<S*>(found)) return settings;
    ObjectiveSettingsLookup::WrongKind(level, *found, std::remove_cv_t<S>::StaticTypeName());
    return nullptr;
}
