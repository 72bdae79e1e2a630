/*
 * Watches level events and decides whether a data objective's condition was kept or broken. Each
 * tracker subscribes in InitInternal and unsubscribes in ShutDown, passes its verdict to End and,
 * where it has a gauge value, sends it to the owning objective through Report. The trackers do not
 * run routines themselves: these run on the objective, or on the hero for the distance. ShutDown
 * therefore has to stop them through the stored handles, or they could go on reporting for a
 * tracker that is done.
 */
#include "level/objectives/ConditionTrackers.h"

#include <algorithm>
#include <glm/glm.hpp>
#include <limits>

#include "characters/Hero.h"
#include "engine/EnumField.h"
#include "engine/FieldVisitor.h"
#include "engine/SceneObject.h"
#include "engine/Time.h"
#include "engine/Transform.h"
#include "framework/CatalogueEvents.h"
#include "framework/EventHolder.h"
#include "framework/GameEventSystem.h"
#include "framework/TransformExtensions.h"
#include "level/clock/LevelClock.h"
#include "level/clock/WaitForLevelTime.h"
#include "minigames/core/MiniGame.h"
#include "stations/Inventory.h"
#include "stations/LootObject.h"
#include "stations/Product.h"
#include "stations/ProductButton.h"

namespace {

// The objective a tracker's routines run on, when it can run them now.
DataObjective* RoutineHost(const DataObjectiveTracker& tracker) {
    // An inactive objective is treated like a missing one, and callers then leave their routine
    // unstarted.
    DataObjective* objective = tracker.Owner();
    return objective && objective->GetSceneObject()->ActiveInHierarchy() ? objective : nullptr;
}

void Report(const DataObjectiveTracker& tracker, float progress) {
    // Without an owner the progress is dropped.
    if (DataObjective* objective = tracker.Owner()) objective->SetProgress(progress);
}

}  // namespace

// DestroyItemTracker

void DestroyItemTracker::Describe(engine::FieldVisitor& visitor) {
    DataObjectiveTracker::Describe(visitor);
    visitor.Field("dontDestroyMoreThan", dontDestroyMoreThan);
}

void DestroyItemTracker::InitInternal() {
    {
        auto context = KTN::GameEventSystem::Context(this);
        KTN::GameEventSystem::Events().productDestroyedInInventory.AddListener(
            KTN::Listener::Of(this, &DestroyItemTracker::OnProductDestroyed));
    }
    destroyCount = 0;
}

void DestroyItemTracker::ShutDown() {
    KTN::GameEventSystem::UnregisterFromAllEvents(this);
}

void DestroyItemTracker::OnProductDestroyed(InventorySlot* /*slot*/) {
    // The limit itself is still allowed: with 2, the third destroyed product fails, and with 0 the
    // first does.
    if (++destroyCount > dontDestroyMoreThan) End(false);
}

// DistanceTracker

void DistanceTracker::Describe(engine::FieldVisitor& visitor) {
    DataObjectiveTracker::Describe(visitor);
    engine::EnumField(visitor, "successCondition", successCondition, ConditionType::DontMoveMore,
                      ConditionType::MoveAtLeast);
    visitor.Field("distance", distance);
}

void DistanceTracker::InitInternal() {
    totalDistance = 0.0f;
    // The distance divides the progress below, so zero or less becomes a tiny positive length that
    // practically any step exceeds.
    if (distance <= 0.0f) distance = 0.001f;
    hero = Hero::Instance();
    auto context = KTN::GameEventSystem::Context(this);
    KTN::EventHolder& events = KTN::GameEventSystem::Events();
    events.heroStartsMoving.AddListener(KTN::Listener::Of(this, &DistanceTracker::OnHeroStartsMoving));
    events.heroStoppedMoving.AddListener(KTN::Listener::Of(this, &DistanceTracker::OnHeroStoppedMoving));
}

void DistanceTracker::ShutDown() {
    KTN::GameEventSystem::UnregisterFromAllEvents(this);
    moving.Stop();
}

void DistanceTracker::OnHeroStartsMoving(ICharacterDestination* /*destination*/) {
    Hero* walker = hero.Get();
    // The walk is measured by a routine on the hero, which needs the hero present and active.
    if (walker == nullptr || !walker->GetSceneObject()->ActiveInHierarchy()) return;
    KTN::SceneObjectExtensions::StopAndStartRoutine(walker, moving, Moving());
}

void DistanceTracker::OnHeroStoppedMoving(ICharacterDestination* /*destination*/) {
    KTN::SceneObjectExtensions::DestroyRoutine(hero.Get(), moving);
}

// Adds up the path frame by frame, so going 3 units out and 3 back counts as 6. The total is kept
// in the tracker and carries over from one walk to the next.
engine::Routine DistanceTracker::Moving() {
    bool first = true;
    glm::vec3 recorded{0.0f};
    // The hero is looked up again every frame, and the loop ends once it is gone.
    while (Hero* walker = hero.Get()) {
        const glm::vec3 position = walker->GetTransform()->GetPosition();
        // The first pass only records where the walk begins; there is no earlier position to
        // measure from.
        if (!first) {
            totalDistance += glm::length(position - recorded);
            // Passing the distance is a success for MoveAtLeast and a failure for DontMoveMore;
            // reaching it exactly decides nothing yet.
            if (totalDistance > distance) End(successCondition == ConditionType::MoveAtLeast);
            // The last step usually overshoots, so the share is clamped to 1. A total of 4 out of
            // 10 reports 0.4.
            Report(*this, std::clamp(totalDistance / distance, 0.0f, 1.0f));
        }
        first = false;
        recorded = position;
        co_await engine::WaitForNextFrame{};
    }
}

// DontMoveTracker

void DontMoveTracker::Describe(engine::FieldVisitor& visitor) {
    DataObjectiveTracker::Describe(visitor);
    visitor.Field("timeOut", timeOut);
    engine::EnumField(visitor, "atTimeOut", atTimeOut, AtTimeOut::Success, AtTimeOut::Failure);
}

void DontMoveTracker::InitInternal() {
    {
        auto context = KTN::GameEventSystem::Context(this);
        KTN::EventHolder& events = KTN::GameEventSystem::Events();
        events.heroStartsMoving.AddListener(KTN::Listener::Of(this, &DontMoveTracker::OnHeroStartsMoving));
        events.heroStoppedMoving.AddListener(KTN::Listener::Of(this, &DontMoveTracker::OnHeroStoppedMoving));
    }
    // Counting begins at once, without waiting for the hero to stop a first time.
    StartIdle();
}

void DontMoveTracker::ShutDown() {
    KTN::GameEventSystem::UnregisterFromAllEvents(this);
    idle.Stop();
}

void DontMoveTracker::StartIdle() {
    // The old routine is stopped first so that only one counts. Each new one starts from zero, so
    // separate rests do not add up.
    idle.Stop();
    if (DataObjective* host = RoutineHost(*this)) idle = host->StartRoutine(Idle());
}

void DontMoveTracker::OnHeroStartsMoving(ICharacterDestination* /*destination*/) {
    idle.Stop();
}

void DontMoveTracker::OnHeroStoppedMoving(ICharacterDestination* /*destination*/) {
    StartIdle();
}

engine::Routine DontMoveTracker::Idle() {
    float t = 0.0f;
    // The setting is in milliseconds and the comparison in seconds: 5000 becomes 5.
    const float T = static_cast<float>(timeOut) / 1000.0f;
    while (true) {
        // Checked before the division below, so a timeout of 0 ends here and never divides by
        // zero.
        if (t >= T) {
            End(atTimeOut == AtTimeOut::Success);
            co_return;
        }
        // The gauge fills when standing still is the goal and empties when it is the fault: with T
        // at 5 and t at 2 it shows 0.4 or 0.6.
        Report(*this, atTimeOut == AtTimeOut::Success ? t / T : 1.0f - t / T);
        co_await engine::WaitForFixedStep{};
        t += LevelClock::floatLevelDeltaTime();
    }
}

// ItemsLimitTracker

void ItemsLimitTracker::Describe(engine::FieldVisitor& visitor) {
    DataObjectiveTracker::Describe(visitor);
    visitor.Field("max", max);
}

void ItemsLimitTracker::InitInternal() {
    auto context = KTN::GameEventSystem::Context(this);
    KTN::GameEventSystem::Events().productAddedToInventory.AddListener(
        KTN::Listener::Of(this, &ItemsLimitTracker::OnProductAdded));
}

void ItemsLimitTracker::ShutDown() {
    KTN::GameEventSystem::UnregisterFromAllEvents(this);
}

void ItemsLimitTracker::OnProductAdded(InventorySlot* /*slot*/) {
    const Hero* theHero = Hero::Instance();
    const Inventory* inventory = theHero ? theHero->GetInventory() : nullptr;
    // The filled slots are counted afresh on each addition, so products handed over in between
    // make room again. With a max of 3, a fourth filled slot fails.
    if (inventory != nullptr && inventory->CountFilledSlot() > max) End(false);
}

// KeepCoolTracker

void KeepCoolTracker::Describe(engine::FieldVisitor& visitor) {
    DataObjectiveTracker::Describe(visitor);
    visitor.Field("fillTime", fillTime);
    visitor.Field("emptyTime", emptyTime);
}

void KeepCoolTracker::InitInternal() {
    {
        auto context = KTN::GameEventSystem::Context(this);
        KTN::EventHolder& events = KTN::GameEventSystem::Events();
        events.heroStartsMoving.AddListener(KTN::Listener::Of(this, &KeepCoolTracker::OnHeroStartsMoving));
        events.heroStoppedMoving.AddListener(KTN::Listener::Of(this, &KeepCoolTracker::OnHeroStoppedMoving));
        events.levelFinished.AddListener(KTN::Listener::Of(this, &KeepCoolTracker::OnLevelFinished));
    }
    // Starts full, so the Refill started below has nothing to do until the hero has moved.
    stamina = 1.0f;
    Report(*this, 1.0f);
    // A time of 0 or less fills or empties at once.
    fillSpeed = 1000.0f / static_cast<float>(std::max(1, fillTime));
    // The speeds are shares of the gauge per second: an emptyTime of 4000 gives 0.25, which drains
    // a full gauge in 4 seconds.
    emptySpeed = 1000.0f / static_cast<float>(std::max(1, emptyTime));
    Run(Refill());
}

void KeepCoolTracker::ShutDown() {
    KTN::GameEventSystem::UnregisterFromAllEvents(this);
    running.Stop();
}

// Draining and refilling share one handle, so starting either ends the other and they never pull
// on the stamina together. With no active objective nothing runs and the stamina stays as it is.
void KeepCoolTracker::Run(engine::Routine routine) {
    running.Stop();
    if (DataObjective* host = RoutineHost(*this)) running = host->StartRoutine(std::move(routine));
}

void KeepCoolTracker::OnHeroStartsMoving(ICharacterDestination* /*destination*/) {
    Run(Drain());
}

void KeepCoolTracker::OnHeroStoppedMoving(ICharacterDestination* /*destination*/) {
    Run(Refill());
}

void KeepCoolTracker::OnLevelFinished() {
    // Running out of stamina is the only way to fail, so reaching the end of the level is a
    // success.
    End(true);
}

engine::Routine KeepCoolTracker::Refill() {
    // Time is taken as the difference between two readings of the level clock, in milliseconds, so
    // progress follows level time and not the frame count.
    float last = LevelClock::floatLevelTime();
    while (stamina < 1.0f) {
        co_await engine::WaitForEndOfFrame{};
        const float now = LevelClock::floatLevelTime();
        // At a fill speed of 0.25, 500 ms add 0.125; the cap at 1 is what ends the loop.
        stamina = std::min(1.0f, stamina + (now - last) / 1000.0f * fillSpeed);
        last = now;
        Report(*this, stamina);
    }
}

engine::Routine KeepCoolTracker::Drain() {
    float last = LevelClock::floatLevelTime();
    while (true) {
        // Tested at the top, so a drain that starts on an empty gauge fails at once, and one that
        // has just reported 0 fails without waiting another frame.
        if (stamina <= 0.0f) {
            End(false);
            co_return;
        }
        co_await engine::WaitForEndOfFrame{};
        const float now = LevelClock::floatLevelTime();
        stamina = std::max(0.0f, stamina - (now - last) / 1000.0f * emptySpeed);
        last = now;
        Report(*this, stamina);
    }
}

// KeepStockedTracker

void KeepStockedTracker::Describe(engine::FieldVisitor& visitor) {
    DataObjectiveTracker::Describe(visitor);
    visitor.Field("sources", sources);
}

void KeepStockedTracker::InitInternal() {
    auto context = KTN::GameEventSystem::Context(this);
    KTN::EventHolder& events = KTN::GameEventSystem::Events();
    events.consumeItem.AddListener(KTN::Listener::Of(this, &KeepStockedTracker::OnConsumeItem));
    events.levelFinished.AddListener(KTN::Listener::Of(this, &KeepStockedTracker::OnLevelFinished));
}

void KeepStockedTracker::ShutDown() {
    KTN::GameEventSystem::UnregisterFromAllEvents(this);
}

void KeepStockedTracker::OnConsumeItem(ItemButton* button) {
    // Other kinds of item button, and a null one, come out of the cast as null and are ignored.
    const auto* product = dynamic_cast<const ProductButton*>(button);
    // Only products that keep a stock can run out, and one with some left is still fine.
    if (product == nullptr || !product->hasStock || product->CurrentQuantity() > 0) return;
    // An empty source list watches every stocked product; otherwise only the listed ones fail the
    // objective.
    if (sources.empty() || std::find(sources.begin(), sources.end(), product->loot.product) != sources.end())
        End(false);
}

void KeepStockedTracker::OnLevelFinished() {
    // Getting through the level without a watched product running out is the success.
    End(true);
}

// MiniGameDelayTracker

void MiniGameDelayTracker::Describe(engine::FieldVisitor& visitor) {
    DataObjectiveTracker::Describe(visitor);
    visitor.Field("maxDuration", maxDuration);
    visitor.Field("specificGames", specificGames);
    visitor.Field("delayBeforeGauge", delayBeforeGauge);
    visitor.Field("delayBeforeResult", delayBeforeResult);
}

void MiniGameDelayTracker::InitInternal() {
    {
        auto context = KTN::GameEventSystem::Context(this);
        KTN::EventHolder& events = KTN::GameEventSystem::Events();
        events.miniGameStarted.AddListener(KTN::Listener::Of(this, &MiniGameDelayTracker::OnMiniGameStarted));
        events.miniGameFinished.AddListener(
            KTN::Listener::Of(this, &MiniGameDelayTracker::OnMiniGameFinished));
    }
    cumulativeTime = 0;
}

void MiniGameDelayTracker::ShutDown() {
    KTN::GameEventSystem::UnregisterFromAllEvents(this);
    // Results still waiting out their delays are cancelled, so none reports or fails the objective
    // after the shutdown.
    for (engine::RoutineHandle& result : results) result.Stop();
    results.clear();
}

bool MiniGameDelayTracker::Watched(MiniGame* game) const {
    // With no games listed, every minigame counts.
    return specificGames.empty() ||
           std::find(specificGames.begin(), specificGames.end(), game) != specificGames.end();
}

void MiniGameDelayTracker::OnMiniGameStarted(MiniGame* game) {
    // There is a single start time, so a watched game that starts before another has finished
    // replaces it.
    if (Watched(game)) startTime = engine::Time::TimeSinceStart();
}

void MiniGameDelayTracker::OnMiniGameFinished(MiniGame* game) {
    if (!Watched(game)) return;
    // The clock is in seconds and the limits are in milliseconds, so a game of 3.2 s adds 3200.
    const double spent = (engine::Time::TimeSinceStart() - startTime) * 1000.0;
    // The sum is made in double and capped at the largest int, so a very long total cannot
    // overflow the conversion.
    cumulativeTime =
        static_cast<int>(std::min<double>(cumulativeTime + spent, std::numeric_limits<int>::max()));
    // Finished handles are dropped here, so the list does not grow with each minigame played.
    std::erase_if(results, [](const engine::RoutineHandle& result) { return !result.IsRunning(); });
    // The verdict is fixed now, while the gauge follows later. With a limit of 10000, games of
    // 6000 and 5000 ms total 11000, so the second one fails.
    if (DataObjective* host = RoutineHost(*this))
        results.push_back(host->StartRoutine(Result(cumulativeTime > maxDuration)));
}

engine::Routine MiniGameDelayTracker::Result(bool fail) {
    co_await KTN::WaitForDurationInLevel(delayBeforeGauge);
    // The total is read after the delay, so it includes any game that finished meanwhile. The
    // share is passed on unclamped, 11000 of 10000 as 1.1, and a limit of 0 or less shows a full
    // gauge.
    Report(*this,
           maxDuration > 0 ? static_cast<float>(cumulativeTime) / static_cast<float>(maxDuration) : 1.0f);
    if (!fail) co_return;
    // The failure waits a second delay after the gauge has been updated, so the new value comes
    // before the verdict.
    co_await KTN::WaitForDurationInLevel(delayBeforeResult);
    End(false);
}
