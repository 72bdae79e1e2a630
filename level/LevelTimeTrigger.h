#pragma once
#include <memory>
#include <string>
#include <vector>

#include "engine/Listeners.h"
#include "engine/Routine.h"
#include "engine/TypeInfo.h"
#include "framework/KTNComponent.h"

namespace KTN {
class PausableWaitForLevelTime;
}
class LevelBalancing;
class LevelComposition;

// Runs scene calls at set level times of the shift, counted from its start or back from its service
// duration: a level designer's way to make things happen at set moments without code. Each trigger fires
// once per shift, on its own wait; the waits belong to this component and start again at the next
// `startOfShift`.
class LevelTimeTrigger : public KTN::KTNComponent {
public:
    ENGINE_TYPE(LevelTimeTrigger, KTN::KTNComponent)
    void Describe(engine::FieldVisitor& visitor) override;

    // A trigger at a fixed level time.
    struct FixedTimeTrigger {
        FixedTimeTrigger();
        void Describe(engine::FieldVisitor& visitor);
        // The level time it fires at: `time`, or the service duration less `time` when `timeFromEnding`.
        int Target(const LevelBalancing* balancing) const;

        std::string name = "TimeTrigger";
        int time = 0;
        bool timeFromEnding = false;
        engine::Listeners<> OnReachedLevelTime;
        std::shared_ptr<KTN::PausableWaitForLevelTime> waitForTime;
    };
    // A trigger at a level time drawn between `from` (which can be drawn) and `to` (which cannot).
    struct RandomTimeTrigger {
        RandomTimeTrigger();
        void Describe(engine::FieldVisitor& visitor);
        // A draw between the two bounds, each counted back from the service duration when `timeFromEnding`.
        int Target(const LevelBalancing* balancing) const;

        std::string name = "TimeTrigger";
        int from = 0;
        int to = 0;
        bool timeFromEnding = false;
        engine::Listeners<> OnReachedLevelTime;
        std::shared_ptr<KTN::PausableWaitForLevelTime> waitForTime;
    };

    LevelTimeTrigger();
    void OnEnabled() override;
    void OnDisabled() override;
    // One wait per fixed trigger in order, then one per random trigger.
    void OnStartOfShift(LevelComposition* levelCompo);

    std::vector<FixedTimeTrigger> fixedTimeTriggers;
    std::vector<RandomTimeTrigger> randomTimeTriggers;
    // Not used by the triggers, which have their own.
    std::shared_ptr<KTN::PausableWaitForLevelTime> waitForTime;

private:
    // Waits until the level clock reaches the target (at once for 0 or less), then fires the calls.
    static engine::Routine Fire(int target, std::shared_ptr<KTN::PausableWaitForLevelTime> wait,
                                const engine::Listeners<>* calls);
};
