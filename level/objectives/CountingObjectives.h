#pragma once
#include "engine/Object.h"
#include "engine/TypeInfo.h"
#include "level/BaseObjective.h"
#include "stations/CoctailType.h"

namespace KTN {
class EventHolder;
}

class CreateCocktailsObjectiveSettings;
class Customer;
class ItemButton;
class LevelComposition;
class MiniGame;
class PlayMinigameObjectiveSettings;
class Product;
class SelfCookingItemButton;
class ServeInARowObjectiveSettings;
class ServeObjectiveSettings;

// The counting objectives: each counts one gameplay event up to its maximum and succeeds there. They
// show each step on the gauge directly (no progress sound, no `objectiveProgress`, no progress event)
// and fire the first progress event when they succeed. They never fail by themselves: only the
// level-end rule does. The maximum and filters come from the level's settings when those are of the
// kind's settings type, else from the component. Counters start at 0 with each loaded scene.

// The shape the counting kinds share (not a kind itself): on `startOfShift` the kind initialises; each
// counted event is a step on the gauge; success fires the first progress event.
class CountingObjective : public BaseObjective {
public:
    // The base's step, then in one registering context `startOfShift` and the kind's counting event.
    void OnEnabled() override;
    void OnDisabled() override;
    // The base's End, then on success the first progress event.
    void End(bool success) override;
    // Initialize, once the kind has read the level's settings there.
    void StartOfShift(LevelComposition* composition);

protected:
    // Adds the kind's counting listener; called inside the objective's registering context.
    virtual void RegisterCounting(KTN::EventHolder& events) = 0;
    // One more step, shown on the gauge directly; reaching MaxCount ends with success.
    void CountStep(int& count);
};

// Counts the desired product handed to customers.
class ServeProductsObjective : public CountingObjective {
public:
    ENGINE_TYPE(ServeProductsObjective, CountingObjective)
    void Describe(engine::FieldVisitor& visitor) override;
    int MaxCount() const override { return servesMaxCount; }
    void Initialize() override;
    void RegisterCounting(KTN::EventHolder& events) override;
    void OnProductConsumed(Product* product);

    int defaultServesCount = 4;
    Product* desiredProduct = nullptr;
    int servesMaxCount = 0;
    int servesCount = 0;
    ServeObjectiveSettings* objectiveSettings = nullptr;
};

// Counts one for every `serviceChainLength` services in a row.
class ServeInARowObjective : public CountingObjective {
public:
    ENGINE_TYPE(ServeInARowObjective, CountingObjective)
    void Describe(engine::FieldVisitor& visitor) override;
    int MaxCount() const override { return servesMaxCount; }
    void Initialize() override;
    void RegisterCounting(KTN::EventHolder& events) override;
    void OnServiceChainCombo(int chainLength);

    int servesDefaultCount = 4;
    int serviceChainLength = 2;
    int servesMaxCount = 0;
    int servesCount = 0;
    ServeInARowObjectiveSettings* objectiveSettings = nullptr;
};

// Counts quick services.
class QuickServeObjective : public CountingObjective {
public:
    ENGINE_TYPE(QuickServeObjective, CountingObjective)
    void Describe(engine::FieldVisitor& visitor) override;
    int MaxCount() const override { return quickServesMaxCount; }
    void Initialize() override;
    void RegisterCounting(KTN::EventHolder& events) override;
    void OnQuickService(Customer* customer);

    int quickServesDefaultCount = 4;
    int quickServesMaxCount = 0;
    int quickServesCount = 0;
    ServeObjectiveSettings* objectiveSettings = nullptr;
};

// Counts the deliveries that refill one item button.
class RestockObjective : public CountingObjective {
public:
    ENGINE_TYPE(RestockObjective, CountingObjective)
    void Describe(engine::FieldVisitor& visitor) override;
    int MaxCount() const override { return restocksMaxCount; }
    void Initialize() override;
    void RegisterCounting(KTN::EventHolder& events) override;
    void OnRestockItemButton(ItemButton* button);

    int defaultRestocksCount = 4;
    ItemButton* restockingItemButton = nullptr;
    int restocksMaxCount = 0;
    int restocksCount = 0;
    ServeObjectiveSettings* objectiveSettings = nullptr;
};

// Counts the presses of self-cooking machines that hand out the desired product.
class CoffeeMachineObjective : public CountingObjective {
public:
    ENGINE_TYPE(CoffeeMachineObjective, CountingObjective)
    void Describe(engine::FieldVisitor& visitor) override;
    int MaxCount() const override { return usesMaxCount; }
    void Initialize() override;
    void RegisterCounting(KTN::EventHolder& events) override;
    void OnSelfCookingItemButtonPressed(SelfCookingItemButton* button);

    int defaultUsesCount = 4;
    Product* desiredProduct = nullptr;
    int usesMaxCount = 0;
    int usesCount = 0;
    ServeObjectiveSettings* objectiveSettings = nullptr;
};

// Counts the cocktails created, of the settings' types.
class CreateCocktailsObjective : public CountingObjective {
public:
    ENGINE_TYPE(CreateCocktailsObjective, CountingObjective)
    void Describe(engine::FieldVisitor& visitor) override;
    int MaxCount() const override { return creationsMaxCount; }
    void Initialize() override;
    void RegisterCounting(KTN::EventHolder& events) override;
    void OnCocktailCreated(CoctailType type);

    int defaultCreationsCount = 4;
    int creationsMaxCount = 0;
    int creationsCount = 0;
    CreateCocktailsObjectiveSettings* objectiveSettings = nullptr;
};

// Counts the lift's departures with more than one boarding. It keeps counting past its maximum without
// ending again.
class LiftObjective : public CountingObjective {
public:
    ENGINE_TYPE(LiftObjective, CountingObjective)
    void Describe(engine::FieldVisitor& visitor) override;
    int MaxCount() const override { return howManyTimes; }
    void RegisterCounting(KTN::EventHolder& events) override;
    void OnLiftTravel(int customers);

    int howManyTimes = 0;
    int overallCount = 0;
};

// Counts the successful plays (a final score above 0) of the target minigame, a game of the same name.
// It keeps counting past its maximum without ending again.
class PlayMinigameObjective : public CountingObjective {
public:
    ENGINE_TYPE(PlayMinigameObjective, CountingObjective)
    void Describe(engine::FieldVisitor& visitor) override;
    int MaxCount() const override { return playsMaxCount; }
    void Initialize() override;
    void RegisterCounting(KTN::EventHolder& events) override;
    void OnMiniGameFinished(MiniGame* game);

    int defaultPlaysCount = 4;
    MiniGame* targetMinigame = nullptr;
    int playsMaxCount = 0;
    int playsCount = 0;
    PlayMinigameObjectiveSettings* objectiveSettings = nullptr;
};
