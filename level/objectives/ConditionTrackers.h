#pragma once
#include <vector>

#include "engine/Object.h"
#include "engine/Routine.h"
#include "engine/TypeInfo.h"
#include "level/objectives/DataObjective.h"

class Hero;
class ICharacterDestination;
class InventorySlot;
class ItemButton;
class MiniGame;
class Product;

// Fails once more than `dontDestroyMoreThan` products were destroyed in the inventory.
class DestroyItemTracker : public DataObjectiveTracker {
public:
    ENGINE_TYPE(DestroyItemTracker, DataObjectiveTracker)
    void Describe(engine::FieldVisitor& visitor) override;
    void InitInternal() override;
    void ShutDown() override;
    void OnProductDestroyed(InventorySlot* slot);

    int dontDestroyMoreThan = 0;
    int destroyCount = 0;
};

// The hero's walked distance, counted frame by frame while it walks: once past `distance` it ends the
// objective, with success for MoveAtLeast and failure for DontMoveMore. Its routine runs on the hero.
class DistanceTracker : public DataObjectiveTracker {
public:
    ENGINE_TYPE(DistanceTracker, DataObjectiveTracker)
    ~DistanceTracker() override { DistanceTracker::ShutDown(); }
    void Describe(engine::FieldVisitor& visitor) override;
    enum class ConditionType { DontMoveMore = 0, MoveAtLeast = 1 };

    void InitInternal() override;
    void ShutDown() override;
    void OnHeroStartsMoving(ICharacterDestination* destination);
    void OnHeroStoppedMoving(ICharacterDestination* destination);

    ConditionType successCondition = ConditionType::DontMoveMore;
    // World units.
    float distance = 0.0f;
    float totalDistance = 0.0f;
    engine::Ref<Hero> hero;

private:
    engine::Routine Moving();
    engine::RoutineHandle moving;
};

// Standing still for `timeOut` milliseconds of level time ends the objective (success or failure by
// `atTimeOut`); every walk starts the wait again.
class DontMoveTracker : public DataObjectiveTracker {
public:
    ENGINE_TYPE(DontMoveTracker, DataObjectiveTracker)
    ~DontMoveTracker() override { DontMoveTracker::ShutDown(); }
    void Describe(engine::FieldVisitor& visitor) override;
    enum class AtTimeOut { Success = 0, Failure = 1 };

    void InitInternal() override;
    void ShutDown() override;
    void OnHeroStartsMoving(ICharacterDestination* destination);
    void OnHeroStoppedMoving(ICharacterDestination* destination);

    int timeOut = 5000;
    AtTimeOut atTimeOut = AtTimeOut::Success;

private:
    engine::Routine Idle();
    void StartIdle();
    engine::RoutineHandle idle;
};

// Fails when a product enters an inventory that has more than `max` reserved or full slots.
class ItemsLimitTracker : public DataObjectiveTracker {
public:
    ENGINE_TYPE(ItemsLimitTracker, DataObjectiveTracker)
    void Describe(engine::FieldVisitor& visitor) override;
    void InitInternal() override;
    void ShutDown() override;
    void OnProductAdded(InventorySlot* slot);

    int max = 1;
};

// The hero's stamina drains while it walks and refills while it stands; empty fails the objective, the
// end of the level succeeds it.
class KeepCoolTracker : public DataObjectiveTracker {
public:
    ENGINE_TYPE(KeepCoolTracker, DataObjectiveTracker)
    ~KeepCoolTracker() override { KeepCoolTracker::ShutDown(); }
    void Describe(engine::FieldVisitor& visitor) override;
    void InitInternal() override;
    void ShutDown() override;
    void OnHeroStartsMoving(ICharacterDestination* destination);
    void OnHeroStoppedMoving(ICharacterDestination* destination);
    void OnLevelFinished();

    // Level milliseconds from empty to full, and from full to empty.
    int fillTime = 4000;
    int emptyTime = 1000;
    float stamina = 1.0f;
    // Per second.
    float fillSpeed = 0.0f;
    float emptySpeed = 0.0f;

private:
    engine::Routine Refill();
    engine::Routine Drain();
    void Run(engine::Routine routine);
    engine::RoutineHandle running;
};

// Fails when a watched product button with stock runs out; the end of the level succeeds it.
class KeepStockedTracker : public DataObjectiveTracker {
public:
    ENGINE_TYPE(KeepStockedTracker, DataObjectiveTracker)
    void Describe(engine::FieldVisitor& visitor) override;
    void InitInternal() override;
    void ShutDown() override;
    void OnConsumeItem(ItemButton* button);
    void OnLevelFinished();

    // Watched products; none listed: every product button.
    std::vector<Product*> sources;
};

// Fails when the game time spent in the watched minigames (all when none is listed) adds up to more
// than `maxDuration`; the gauge shows the share after each game.
class MiniGameDelayTracker : public DataObjectiveTracker {
public:
    ENGINE_TYPE(MiniGameDelayTracker, DataObjectiveTracker)
    ~MiniGameDelayTracker() override { MiniGameDelayTracker::ShutDown(); }
    void Describe(engine::FieldVisitor& visitor) override;
    void InitInternal() override;
    void ShutDown() override;
    void OnMiniGameStarted(MiniGame* game);
    void OnMiniGameFinished(MiniGame* game);

    // Milliseconds of game time.
    int maxDuration = 10000;
    std::vector<MiniGame*> specificGames;
    // Level milliseconds.
    int delayBeforeGauge = 1000;
    int delayBeforeResult = 1000;
    // Game time, seconds.
    double startTime = 0.0;
    int cumulativeTime = 0;

private:
    bool Watched(MiniGame* game) const;
    engine::Routine Result(bool fail);
    std::vector<engine::RoutineHandle> results;
};
