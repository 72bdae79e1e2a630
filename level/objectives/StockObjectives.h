#pragma once
#include <string>
#include <vector>

#include "engine/TypeInfo.h"
#include "level/BaseObjective.h"
#include "level/objectives/BaseObjectiveSettings.h"

class LevelComposition;
class ProductButton;

// The names of the product buttons a stock-guard level keeps stocked.
class KeepInStockObjectiveSettings : public BaseObjectiveSettings {
public:
    ENGINE_TYPE(KeepInStockObjectiveSettings, BaseObjectiveSettings)
    void Describe(engine::FieldVisitor& visitor) override;
    int GetObjectiveSteps() const override { return static_cast<int>(ProductButtonNames.size()); }

    std::vector<std::string> ProductButtonNames;
};

// Fails when one of the named product buttons with stock runs out; succeeds only by the level-end rule.
// A settings list that is not empty replaces the scene's names at the start of the shift.
class KeepInStockObjective : public BaseObjective {
public:
    ENGINE_TYPE(KeepInStockObjective, BaseObjective)
    void Describe(engine::FieldVisitor& visitor) override;
    void OnEnabled() override;
    void OnDisabled() override;
    int MaxCount() const override { return _maxCount; }

    void StartOfShift(LevelComposition* composition);
    void OnProductButtonConsumed(ProductButton* button);

    std::vector<std::string> productButtonNamesToKeepInStock;
    int _maxCount = 0;
    KeepInStockObjectiveSettings* objectiveSettings = nullptr;
};

// Fails when a bar ingredient's quantity reaches 0; succeeds only by the level-end rule.
class BarIngridientsStockObjective : public BaseObjective {
public:
    ENGINE_TYPE(BarIngridientsStockObjective, BaseObjective)
    void Describe(engine::FieldVisitor& visitor) override;
    void OnEnabled() override;
    void OnDisabled() override;
    int MaxCount() const override { return _maxCount; }

    void StartOfShift(LevelComposition* composition);
    // The ingredient's quantity after a change: 0 fails.
    void ToggleObjective(int value);

    int _maxCount = 0;
};
