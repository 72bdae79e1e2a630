#pragma once
#include "engine/Object.h"
#include "engine/TypeInfo.h"
#include "level/BaseObjective.h"
#include "stations/CoctailType.h"

class CreateCocktailsObjectiveSettings;
class Customer;
class ItemButton;
class LevelComposition;
class Product;
class SelfCookingItemButton;
class ServeInARowObjectiveSettings;
class ServeObjectiveSettings;

// The counting objectives: each counts one gameplay event up to its maximum and succeeds there. They
// show each step on the gauge directly (no progress sound, no `objectiveProgress`, no progress event)
// and fire the first progress event when they succeed. They never fail by themselves: only the
// level-end rule does. The maximum and filters come from the level's settings when those are of the
// kind's settings type, else from the component. Counters start at 0 with each loaded scene.

// Counts the desired product handed to customers.
class ServeProductsObjective : public BaseObjective {
public:
    ENGINE_TYPE(ServeProductsObjective, BaseObjective)
    void Describe(engine::FieldVisitor& visitor) override;
    void OnEnabled() override;
    void OnDisabled() override;
    int MaxCount() const override { return servesMaxCount; }
    void Initialize() override;
    void End(bool success) override;
    void StartOfShift(LevelComposition* composition);
    void OnProductConsumed(Product* product);

    int defaultServesCount = 4;
    Product* desiredProduct = nullptr;
    int servesMaxCount = 0;
    int servesCount = 0;
    ServeObjectiveSettings* objectiveSettings = nullptr;
};

// Counts one for every `serviceChainLength` services in a row.
class ServeInARowObjective : public BaseObjective {
public:
    ENGINE_TYPE(ServeInARowObjective, BaseObjective)
    void Describe(engine::FieldVisitor& visitor) override;
    void OnEnabled() override;
    void OnDisabled() override;
    int MaxCount() const override { return servesMaxCount; }
    void Initialize() override;
    void End(bool success) override;
    void StartOfShift(LevelComposition* composition);
    void OnServiceChainCombo(int chainLength);

    int servesDefaultCount = 4;
    int serviceChainLength = 2;
    int servesMaxCount = 0;
    int servesCount = 0;
    ServeInARowObjectiveSettings* objectiveSettings = nullptr;
};

// Counts quick services.
class QuickServeObjective : public BaseObjective {
public:
    ENGINE_TYPE(QuickServeObjective, BaseObjective)
    void Describe(engine::FieldVisitor& visitor) override;
    void OnEnabled() override;
    void OnDisabled() override;
    int MaxCount() const override { return quickServesMaxCount; }
    void Initialize() override;
    void End(bool success) override;
    void StartOfShift(LevelComposition* composition);
    void OnQuickService(Customer* customer);

    int quickServesDefaultCount = 4;
    int quickServesMaxCount = 0;
    int quickServesCount = 0;
    ServeObjectiveSettings* objectiveSettings = nullptr;
};

// Counts the deliveries that refill one item button.
class RestockObjective : public BaseObjective {
public:
    ENGINE_TYPE(RestockObjective, BaseObjective)
    void Describe(engine::FieldVisitor& visitor) override;
    void OnEnabled() override;
    void OnDisabled() override;
    int MaxCount() const override { return restocksMaxCount; }
    void Initialize() override;
    void End(bool success) override;
    void StartOfShift(LevelComposition* composition);
    void OnRestockItemButton(ItemButton* button);

    int defaultRestocksCount = 4;
    ItemButton* restockingItemButton = nullptr;
    int restocksMaxCount = 0;
    int restocksCount = 0;
    ServeObjectiveSettings* objectiveSettings = nullptr;
};

// Counts the presses of self-cooking machines that hand out the desired product.
class CoffeeMachineObjective : public BaseObjective {
public:
    ENGINE_TYPE(CoffeeMachineObjective, BaseObjective)
    void Describe(engine::FieldVisitor& visitor) override;
    void OnEnabled() override;
    void OnDisabled() override;
    int MaxCount() const override { return usesMaxCount; }
    void Initialize() override;
    void End(bool success) override;
    void StartOfShift(LevelComposition* composition);
    void OnSelfCookingItemButtonPressed(SelfCookingItemButton* button);

    int defaultUsesCount = 4;
    Product* desiredProduct = nullptr;
    int usesMaxCount = 0;
    int usesCount = 0;
    ServeObjectiveSettings* objectiveSettings = nullptr;
};

// Counts the cocktails created, of the settings' types.
class CreateCocktailsObjective : public BaseObjective {
public:
    ENGINE_TYPE(CreateCocktailsObjective, BaseObjective)
    void Describe(engine::FieldVisitor& visitor) override;
    void OnEnabled() override;
    void OnDisabled() override;
    int MaxCount() const override { return creationsMaxCount; }
    void Initialize() override;
    void End(bool success) override;
    void StartOfShift(LevelComposition* composition);
    void OnCocktailCreated(CoctailType type);

    int defaultCreationsCount = 4;
    int creationsMaxCount = 0;
    int creationsCount = 0;
    CreateCocktailsObjectiveSettings* objectiveSettings = nullptr;
};

// Counts the lift's departures with more than one boarding. It keeps counting past its maximum without
// ending again.
class LiftObjective : public BaseObjective {
public:
    ENGINE_TYPE(LiftObjective, BaseObjective)
    void Describe(engine::FieldVisitor& visitor) override;
    void OnEnabled() override;
    void OnDisabled() override;
    int MaxCount() const override { return howManyTimes; }
    void End(bool success) override;
    void StartOfShift(LevelComposition* composition);
    void OnLiftTravel(int customers);

    int howManyTimes = 0;
    int overallCount = 0;
};
