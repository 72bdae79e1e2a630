#pragma once
#include "engine/Asset.h"
#include "engine/Object.h"
#include "engine/Routine.h"
#include "engine/TypeInfo.h"
#include "level/BaseObjective.h"

class DataObjectiveTracker;
class LevelComposition;

// An objective whose rule is a settings asset, the tracker: the tracker listens to the game, reports
// progress to this objective and ends it. It starts on `startOfShift`, after `delayBeforeStart`
// milliseconds of game time when above 0.
class DataObjective : public BaseObjective {
public:
    ENGINE_TYPE(DataObjective, BaseObjective)
    void Describe(engine::FieldVisitor& visitor) override;

    // The base's step, then `startOfShift` as its own owner.
    void OnEnabled() override;
    // The base's step, then the tracker shut down (when it runs for this objective).
    void OnDisabled() override;
    // The tracker shut down: the asset outlives the scene and must not reach this objective once gone.
    void OnDestroyed() override;
    // The tracker's number of steps; 0 without a tracker.
    int MaxCount() const override;
    // The base's Initialize, then the tracker starts for this objective. Without a tracker, one error line:
    // the objective stays unfinished (the level-end rule still applies).
    void Initialize() override;
    void StartOfShift(LevelComposition* composition);

    // Game milliseconds between the start of the shift and the tracker's start; 0 or less: none.
    int delayBeforeStart = 0;
    // The asset may go before the scene (a run ending): held as a reference that answers none then.
    engine::Ref<DataObjectiveTracker> tracker;

private:
    engine::Routine DelayedStart();
    void ShutDownTracker();
};

// The rule of a data objective: a settings asset shared by every scene that points at it. Its run state
// is reset at each start (InitInternal); its listeners are its own, its routines run on its owner.
class DataObjectiveTracker : public engine::Asset {
public:
    ENGINE_TYPE(DataObjectiveTracker, engine::Asset)
    // A tracker that goes leaves no listener behind; those with routines stop them in their own.
    ~DataObjectiveTracker() override;

    // Registers the listeners, resets the run state, starts the routines.
    virtual void InitInternal() = 0;
    // Removes the listeners and stops the routines.
    virtual void ShutDown() = 0;
    virtual int MaxCount() const { return 0; }

    // `owner` set, then InitInternal.
    void Init(DataObjective* newOwner);
    // ShutDown, then the owner ends.
    void End(bool success);
    DataObjective* Owner() const { return owner.Get(); }

    engine::Ref<DataObjective> owner;
};

// A tracker that counts up to `maxCount` and then ends with success.
class CountingDataObjectiveTracker : public DataObjectiveTracker {
public:
    ENGINE_TYPE(CountingDataObjectiveTracker, DataObjectiveTracker)
    void Describe(engine::FieldVisitor& visitor) override;

    void InitInternal() override { count = 0; }
    int MaxCount() const override { return maxCount; }
    // Adds to the count, within 0 and maxCount; reaching maxCount ends with success. Then the owner's
    // progress: count / maxCount, or 1 for a maxCount of 0 or less.
    virtual void Count(int add);

    // The number to reach, per asset.
    int maxCount = 0;
    // The run state.
    int count = 0;
};
