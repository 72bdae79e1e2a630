#pragma once
#include "engine/Asset.h"
#include "engine/TypeInfo.h"

namespace engine {
class Sprite;
}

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
