#pragma once
#include "engine/Routine.h"
#include "engine/TypeInfo.h"
#include "framework/AbstractPool.h"
#include "framework/PoolableComponent.h"

namespace KTN {

class AutoDespawnPool;

// A pooled object that goes back to its pool by itself after its time to live.
class AutoDespawnPoolableComponent : public PoolableComponent {
    ENGINE_TYPE(AutoDespawnPoolableComponent, PoolableComponent)
    void Describe(engine::FieldVisitor& v) override;

    // Starts the time-to-live countdown, at whose end the object is given back to `thePool`.
    void PlanDespawn(AutoDespawnPool* thePool);
    // Drops a countdown still running.
    void CancelPlannedDespawn();

    int timeToLive = 1000;  // milliseconds of scaled game time

private:
    engine::Routine DespawnAfterTimeToLive(AutoDespawnPool* thePool);

    engine::RoutineHandle plannedDespawn;
};

// A pool whose objects return after their time to live. An object given back earlier (one by one or all
// at once) loses its countdown, so a stale countdown never returns it during a later use.
class AutoDespawnPool : public AbstractPoolableComponentPool<AutoDespawnPoolableComponent> {
public:
    ~AutoDespawnPool() override;

    AutoDespawnPoolableComponent* Spawn() override;
    void OnObjectDespawned(AutoDespawnPoolableComponent* theObject) override;
};

}  // namespace KTN
