#pragma once
#include <vector>

#include "engine/Object.h"
#include "engine/TypeInfo.h"
#include "level/BaseObjective.h"
#include "level/objectives/BaseObjectiveSettings.h"

namespace engine {
class Sprite;
}
class LevelComposition;

// The sprites of the scattered items in play, one per item.
class CollectingScatteredItemsObjectiveSettings : public BaseObjectiveSettings {
public:
    ENGINE_TYPE(CollectingScatteredItemsObjectiveSettings, BaseObjectiveSettings)
    void Describe(engine::FieldVisitor& visitor) override;
    int GetObjectiveSteps() const override { return static_cast<int>(ItemsSprites.size()); }

    std::vector<engine::Sprite*> ItemsSprites;
};

// Items scattered over the scene: each tap on one switches it off and is a step on the gauge; finding
// every item in play succeeds. The settings' sprites dress the first items and leave the rest out of play.
class CollectingScatteredItemsObjective : public BaseObjective {
public:
    ENGINE_TYPE(CollectingScatteredItemsObjective, BaseObjective)
    void Describe(engine::FieldVisitor& visitor) override;
    void OnEnabled() override;
    void OnDisabled() override;
    int MaxCount() const override { return static_cast<int>(scatteredObjects.size()); }
    void Initialize() override;
    // The base's End, then on success the first progress event.
    void End(bool success) override;

    void StartOfShift(LevelComposition* composition);
    void OnGameButtonClicked(GameButton* button);
    void DeactivateAll();
    void OnOutroStarted(bool started);

    std::vector<engine::Ref<GameButton>> scatteredObjects;
    int foundObjectsCount = 0;
    CollectingScatteredItemsObjectiveSettings* objectiveSettings = nullptr;
};
