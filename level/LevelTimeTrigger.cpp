/*
 * Turns the start of a shift into one routine per trigger. While the component is enabled it
 * listens to `startOfShift`; the event brings the level's balancing, from which each trigger works
 * out a target level time. The target goes, with the trigger's own wait and call list, to a common
 * coroutine that sleeps until the clock gets there. Targets of zero or less skip the wait, which
 * also covers moments counted back past the start.
 */
#include "level/LevelTimeTrigger.h"

#include <cstdint>
#include <limits>

#include "app/data/LevelBalancing.h"
#include "engine/FieldVisitor.h"
#include "engine/Random.h"
#include "framework/EventHolder.h"
#include "framework/GameEventSystem.h"
#include "level/LevelComposition.h"
#include "level/clock/WaitForLevelTime.h"

namespace {

// Without a balancing the duration counts as 0, so a time counted back from the end becomes zero
// or negative for any positive setting and fires without waiting.
int ServiceDuration(const LevelBalancing* balancing) {
    return balancing ? balancing->serviceDuration : 0;
}

// `from` less `time`, kept within the int range.
int BackFrom(int from, int time) {
    // Widened before subtracting, because a signed int overflow would be undefined: -2 less
    // 2147483647 does not fit an int and is held at the minimum.
    const int64_t back = static_cast<int64_t>(from) - time;
    if (back < std::numeric_limits<int>::min()) return std::numeric_limits<int>::min();
    if (back > std::numeric_limits<int>::max()) return std::numeric_limits<int>::max();
    return static_cast<int>(back);
}

// A whole number from the first bound (which can be drawn) towards the second (which cannot); equal
// bounds give the first. A first bound above the second draws downwards from it.
int DrawBetween(int first, int second) {
    // Equal bounds must leave first: 5 and 5 would otherwise ask for the empty range 6 to 5. Past
    // this point, moving `second` by one towards `first` cannot overflow.
    if (first == second) return first;
    engine::Random& random = engine::Random::Current();
    if (first < second) return random.Int(first, second - 1);
    return random.Int(second + 1, first);
}

}  // namespace

LevelTimeTrigger::FixedTimeTrigger::FixedTimeTrigger()
    : waitForTime(std::make_shared<KTN::PausableWaitForLevelTime>()) {}

LevelTimeTrigger::RandomTimeTrigger::RandomTimeTrigger()
    : waitForTime(std::make_shared<KTN::PausableWaitForLevelTime>()) {}

LevelTimeTrigger::LevelTimeTrigger() : waitForTime(std::make_shared<KTN::PausableWaitForLevelTime>()) {}

void LevelTimeTrigger::FixedTimeTrigger::Describe(engine::FieldVisitor& visitor) {
    visitor.Field("name", name);
    visitor.Field("time", time);
    visitor.Field("timeFromEnding", timeFromEnding);
    visitor.Field("OnReachedLevelTime", OnReachedLevelTime);
}

int LevelTimeTrigger::FixedTimeTrigger::Target(const LevelBalancing* balancing) const {
    return timeFromEnding ? BackFrom(ServiceDuration(balancing), time) : time;
}

void LevelTimeTrigger::RandomTimeTrigger::Describe(engine::FieldVisitor& visitor) {
    visitor.Field("name", name);
    visitor.Field("from", from);
    visitor.Field("to", to);
    visitor.Field("timeFromEnding", timeFromEnding);
    visitor.Field("OnReachedLevelTime", OnReachedLevelTime);
}

int LevelTimeTrigger::RandomTimeTrigger::Target(const LevelBalancing* balancing) const {
    const int duration = ServiceDuration(balancing);
    // Counting back reverses the bounds: with a duration of 300, `from` 60 and `to` 120 become 240
    // and 180, and the draw covers 181 to 240. Each call draws afresh, so ask once per shift.
    return timeFromEnding ? DrawBetween(BackFrom(duration, from), BackFrom(duration, to))
                          : DrawBetween(from, to);
}

void LevelTimeTrigger::Describe(engine::FieldVisitor& visitor) {
    KTNComponent::Describe(visitor);
    visitor.Field("fixedTimeTriggers", fixedTimeTriggers);
    visitor.Field("randomTimeTriggers", randomTimeTriggers);
}

void LevelTimeTrigger::OnEnabled() {
    KTN::GameEventSystem::Events().startOfShift.AddListener(
        KTN::Listener::Of(this, &LevelTimeTrigger::OnStartOfShift), this);
}

void LevelTimeTrigger::OnDisabled() {
    KTN::GameEventSystem::Events().startOfShift.RemoveListener(
        KTN::Listener::Of(this, &LevelTimeTrigger::OnStartOfShift));
}

void LevelTimeTrigger::OnStartOfShift(LevelComposition* levelCompo) {
    if (!GetSceneObject()->ActiveInHierarchy()) return;
    const LevelBalancing* balancing = levelCompo ? levelCompo->balancing : nullptr;
    // The routine keeps a pointer to the trigger's call list, so the vector's elements must stay
    // in place while waits are pending.
    for (FixedTimeTrigger& trigger : fixedTimeTriggers)
        StartRoutine(Fire(trigger.Target(balancing), trigger.waitForTime, &trigger.OnReachedLevelTime));
    for (RandomTimeTrigger& trigger : randomTimeTriggers)
        StartRoutine(Fire(trigger.Target(balancing), trigger.waitForTime, &trigger.OnReachedLevelTime));
}

engine::Routine LevelTimeTrigger::Fire(int target, std::shared_ptr<KTN::PausableWaitForLevelTime> wait,
                                       const engine::Listeners<>* calls) {
    if (target > 0) {
        // The wait object is reused from shift to shift, so it needs its new target before it is
        // awaited.
        wait->Set(target);
        co_await wait;
    }
    calls->Invoke();
}
