/*
 * Runs an objective whose rule lives in a separate tracker asset. The start of the shift leads, at
 * once or after a delay, to Initialize, which hands this objective to the tracker as its owner.
 * From then on the tracker's Count pushes progress to the owner, and its End shuts the tracker
 * down and ends the owner.
 */
#include "level/objectives/DataObjective.h"

#include <algorithm>
#include <cstdint>
#include <limits>

#include "engine/FieldVisitor.h"
#include "engine/LogCheck.h"
#include "engine/SceneObject.h"
#include "framework/EventHolder.h"
#include "framework/GameEventSystem.h"

void DataObjective::Describe(engine::FieldVisitor& visitor) {
    BaseObjective::Describe(visitor);
    visitor.Field("delayBeforeStart", delayBeforeStart);
    visitor.Field("tracker", tracker);
}

void DataObjective::OnEnabled() {
    BaseObjective::OnEnabled();
    KTN::GameEventSystem::Events().startOfShift.AddListener(
        KTN::Listener::Of(this, &DataObjective::StartOfShift), this);
}

void DataObjective::OnDisabled() {
    BaseObjective::OnDisabled();
    ShutDownTracker();
    KTN::GameEventSystem::UnregisterFromAllEvents(this);
}

void DataObjective::OnDestroyed() {
    BaseObjective::OnDestroyed();
    ShutDownTracker();
}

void DataObjective::ShutDownTracker() {
    // A tracker another objective has taken over since is left to that one.
    DataObjectiveTracker* rule = tracker.Get();
    if (rule != nullptr && (rule->Owner() == this || rule->Owner() == nullptr)) rule->ShutDown();
}

int DataObjective::MaxCount() const {
    const DataObjectiveTracker* rule = tracker.Get();
    return rule ? rule->MaxCount() : 0;
}

void DataObjective::StartOfShift(LevelComposition* /*composition*/) {
    // Without a tracker the delay is skipped, so Initialize logs the error right away. A delay of
    // 1500 waits 1.5 seconds.
    if (tracker && delayBeforeStart > 0 && GetSceneObject()->ActiveInHierarchy())
        StartRoutine(DelayedStart());
    else
        Initialize();
}

engine::Routine DataObjective::DelayedStart() {
    co_await engine::WaitForSeconds{static_cast<float>(delayBeforeStart) / 1000.0f};
    Initialize();
}

void DataObjective::Initialize() {
    BaseObjective::Initialize();
    DataObjectiveTracker* rule = tracker.Get();
    ENGINE_FAIL_IF(rule == nullptr,
                   "DataObjective '" + GetSceneObject()->GetName() + "' has no tracker: it stays unfinished");
    rule->Init(this);
}

DataObjectiveTracker::~DataObjectiveTracker() {
    // The derived part is already destroyed here, so its ShutDown can't be reached; the listeners
    // are removed directly.
    KTN::GameEventSystem::UnregisterFromAllEvents(this);
}

void DataObjectiveTracker::Init(DataObjective* newOwner) {
    // Set first, because InitInternal may start a routine on the owner.
    owner = newOwner;
    InitInternal();
}

void DataObjectiveTracker::End(bool success) {
    // Listeners go first, so events raised while the owner ends no longer reach this tracker.
    ShutDown();
    if (DataObjective* objective = owner.Get()) objective->End(success);
}

void CountingDataObjectiveTracker::Describe(engine::FieldVisitor& visitor) {
    DataObjectiveTracker::Describe(visitor);
    visitor.Field("maxCount", maxCount);
}

void CountingDataObjectiveTracker::Count(int add) {
    // Counted in 64 bits: a large score added to the count cannot wrap.
    const int64_t sum = static_cast<int64_t>(count) + add;
    count = static_cast<int>(
        std::clamp<int64_t>(sum, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
    // With count 4 and maxCount 6, adding 3 gives 7, which is cut to 6, ends with success and
    // shows progress 1.
    if (count >= maxCount) {
        count = maxCount;
        End(true);
    }
    if (count < 0) count = 0;
    if (DataObjective* objective = owner.Get())
        objective->SetProgress(maxCount > 0 ? static_cast<float>(count) / static_cast<float>(maxCount)
                                            : 1.0f);
}
