#pragma once
#include <vector>

#include "engine/TypeInfo.h"
#include "level/objectives/BaseObjectiveSettings.h"
#include "stations/CoctailType.h"

class MiniGame;
class Product;

// A level's settings of a counting objective: the product to serve and how many times.
class ServeObjectiveSettings : public BaseObjectiveSettings {
public:
    ENGINE_TYPE(ServeObjectiveSettings, BaseObjectiveSettings)
    void Describe(engine::FieldVisitor& visitor) override;
    int GetObjectiveSteps() const override { return ServesCount; }

    Product* product = nullptr;
    int ServesCount = 4;
};

// The settings of serving in a chain: every `ServiceChainLength` services in a row count one.
class ServeInARowObjectiveSettings : public ServeObjectiveSettings {
public:
    ENGINE_TYPE(ServeInARowObjectiveSettings, ServeObjectiveSettings)
    void Describe(engine::FieldVisitor& visitor) override;

    int ServiceChainLength = 2;
};

// The settings of creating cocktails: how many, of which types.
class CreateCocktailsObjectiveSettings : public BaseObjectiveSettings {
public:
    ENGINE_TYPE(CreateCocktailsObjectiveSettings, BaseObjectiveSettings)
    void Describe(engine::FieldVisitor& visitor) override;
    int GetObjectiveSteps() const override { return creationsCount; }

    int creationsCount = 0;
    std::vector<CoctailType> coctailTypes;
};

// The settings of playing a minigame: how many successful plays, of which game.
class PlayMinigameObjectiveSettings : public BaseObjectiveSettings {
public:
    ENGINE_TYPE(PlayMinigameObjectiveSettings, BaseObjectiveSettings)
    void Describe(engine::FieldVisitor& visitor) override;
    int GetObjectiveSteps() const override { return PlaysCount; }

    int PlaysCount = 0;
    MiniGame* TargetMinigame = nullptr;
};
