#pragma once
#include <string>
#include <vector>

#include "engine/Routine.h"
#include "engine/TypeInfo.h"
#include "level/objectives/DataObjective.h"

class Customer;
class InventorySlot;
class LevelBalancing;
class MiniGame;
class Product;
class Restock;
class Service;
class StationParameters;

// Counts each product that enters the inventory, of the listed ones (all when none is listed).
class PrepareAProductTracker : public CountingDataObjectiveTracker {
public:
    ENGINE_TYPE(PrepareAProductTracker, CountingDataObjectiveTracker)
    void Describe(engine::FieldVisitor& visitor) override;
    void InitInternal() override;
    void ShutDown() override;
    void OnProductAdded(InventorySlot* slot);

    std::vector<Product*> products;
};

// Succeeds when maxCount listed services are finished within a sliding window of `duration` level
// milliseconds: each counted service expires `duration` after it finished, taking its count back.
class LotOfServices : public CountingDataObjectiveTracker {
public:
    ENGINE_TYPE(LotOfServices, CountingDataObjectiveTracker)
    ~LotOfServices() override { LotOfServices::ShutDown(); }
    void Describe(engine::FieldVisitor& visitor) override;
    void InitInternal() override;
    void ShutDown() override;
    void OnCustomerFinishedWork(Customer* customer);
    // One pass over the window: every entry whose time has passed leaves it, counting -1.
    void Expire();

    std::vector<Service*> servicesToPerform;
    int duration = 15000;
    // Level time at which each counted service expires.
    std::vector<int> deathTimes;

private:
    engine::Routine ExpiryRoutine();
    engine::RoutineHandle expiry;
};

// Counts the hearts won in the listed minigames.
class MinigameHeartsTracker : public CountingDataObjectiveTracker {
public:
    ENGINE_TYPE(MinigameHeartsTracker, CountingDataObjectiveTracker)
    void Describe(engine::FieldVisitor& visitor) override;
    void InitInternal() override;
    void ShutDown() override;
    void OnMiniGameFinished(MiniGame* game);

    std::vector<MiniGame*> minigames;
};

// Counts quick services, of the listed services and station kinds (any when a list is empty).
class QuickServiceTracker : public CountingDataObjectiveTracker {
public:
    ENGINE_TYPE(QuickServiceTracker, CountingDataObjectiveTracker)
    void Describe(engine::FieldVisitor& visitor) override;
    void InitInternal() override;
    void ShutDown() override;
    void OnQuickService(Customer* customer);

    std::vector<Service*> services;
    std::vector<StationParameters*> stations;
};

// Succeeds at the first shift score that reaches the threshold of star number maxCount.
class ReachXStarsTracker : public CountingDataObjectiveTracker {
public:
    ENGINE_TYPE(ReachXStarsTracker, CountingDataObjectiveTracker)
    void InitInternal() override;
    void ShutDown() override;
    void OnScoreChanged(int score);

    LevelBalancing* level = nullptr;
    int wantedIndex = 0;
};

// Counts the items actually refilled on the named item buttons (every button when none is named).
class RefillTracker : public CountingDataObjectiveTracker {
public:
    ENGINE_TYPE(RefillTracker, CountingDataObjectiveTracker)
    void Describe(engine::FieldVisitor& visitor) override;
    void InitInternal() override;
    void ShutDown() override;
    void OnRestock(Restock* restock);

    std::vector<std::string> buttonNames;
};

// Counts the checkouts of customers in golden mood.
class GoldHeartsTracker : public CountingDataObjectiveTracker {
public:
    ENGINE_TYPE(GoldHeartsTracker, CountingDataObjectiveTracker)
    void InitInternal() override;
    void ShutDown() override;
    void OnCustomerCheckout(Customer* customer);
};
