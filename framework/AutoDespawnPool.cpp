/*
 * Pooled objects that return by themselves after a delay. Spawning plans a countdown on the
 * object, and its end calls Despawn on the pool, while an earlier return cancels it through the
 * despawn hook.
 */
#include "framework/AutoDespawnPool.h"

#include "engine/FieldVisitor.h"

namespace KTN {

void AutoDespawnPoolableComponent::Describe(engine::FieldVisitor& v) {
    PoolableComponent::Describe(v);
    v.Field("timeToLive", timeToLive);
}

void AutoDespawnPoolableComponent::PlanDespawn(AutoDespawnPool* thePool) {
    // Planning again replaces the running countdown, so an object has at most one.
    CancelPlannedDespawn();
    plannedDespawn = StartRoutine(DespawnAfterTimeToLive(thePool));
}

void AutoDespawnPoolableComponent::CancelPlannedDespawn() {
    if (plannedDespawn.IsRunning()) StopRoutine(plannedDespawn);
    plannedDespawn = {};
}

engine::Routine AutoDespawnPoolableComponent::DespawnAfterTimeToLive(AutoDespawnPool* thePool) {
    // The field is in milliseconds and the wait in seconds: 1500 waits 1.5 s.
    co_await engine::WaitForSeconds{static_cast<float>(timeToLive) / 1000.0f};
    plannedDespawn = {};  // this countdown has ended: nothing for the despawn hook to cancel
    thePool->Despawn(this);
}

AutoDespawnPool::~AutoDespawnPool() {
    // Countdowns hold this pool: none may outlive it.
    for (auto& slot : activeObjects)
        if (AutoDespawnPoolableComponent* object = slot.Get()) object->CancelPlannedDespawn();
}

AutoDespawnPoolableComponent* AutoDespawnPool::Spawn() {
    AutoDespawnPoolableComponent* object = AbstractPoolableComponentPool::Spawn();
    // The base may yield no object, and then there is nothing to plan.
    if (object) object->PlanDespawn(this);
    return object;
}

void AutoDespawnPool::OnObjectDespawned(AutoDespawnPoolableComponent* theObject) {
    theObject->CancelPlannedDespawn();
    AbstractPoolableComponentPool::OnObjectDespawned(theObject);
}

}  // namespace KTN
