// The customer's group companions: look-alike dummies that follow a group customer.
#include <memory>

#include "characters/AnchorPoint.h"
#include "characters/Character.h"
#include "characters/Customer.h"
#include "characters/ExitState.h"
#include "characters/IdleState.h"
#include "characters/MoveToParam.h"
#include "characters/ParamForState.h"
#include "engine/Log.h"
#include "engine/Random.h"
#include "engine/Routine.h"
#include "engine/SceneObject.h"
#include "level/clock/CustomInvoke.h"
#include "stations/Station.h"

namespace {
int RandomDelay(int from, int to) {
    return engine::Random::Current().Int(from, to);
}
}  // namespace

// Sends each companion to its own customer point of the station. Each call draws its own delay, so
// the companions need not set off in step.
void Customer::MoveDummies(Station* station) {
    Character* character = GetCharacter();
    if (character == nullptr || station == nullptr) return;
    // Held as a reference and looked up again when the delayed call runs, because the station may
    // be gone by then.
    engine::Ref<Station> target = station;
    for (size_t i = 0; i < character->fakeCustomersList.size(); ++i) {
        const engine::Ref<Customer> dummy = character->fakeCustomersList[i];
        if (!dummy) continue;
        // Companion 0 takes point 1, companion 1 takes point 2 and so on; point 0 is not given to
        // a companion.
        const int point = static_cast<int>(i) + 1;
        // The delayed call belongs to the companion, so it outlives a leader that leaves first.
        KTN::CustomInvoke::Invoke(
            dummy.Get(),
            [dummy, target, point] {
                Station* at = target.Get();
                const AnchorPoint* spot = at ? at->customerPoints.Item(point) : nullptr;
                // A station that has gone ends the call quietly; a station with too few points
                // also logs a warning. Either way the companion stays where it is.
                if (spot == nullptr) {
                    if (at != nullptr)
                        engine::Debug::LogWarning(at->GetSceneObject()->GetName() +
                                                  " has no customer point " + std::to_string(point) +
                                                  " for " + dummy->LogName());
                    return;
                }
                // The walk starts now and the idle state waits in the queue behind it.
                dummy->MoveTo(std::make_shared<MoveToParam>(*spot));
                dummy->EnqueueStateParam(std::make_shared<ParamForState<IdleState>>());
            },
            RandomDelay(150, 449));
    }
}

// Sends the companions out after separate random delays. They share one move parameter, so they
// head for the same destination.
void Customer::DummisExit(std::shared_ptr<MoveToParam> moveTo) {
    Character* character = GetCharacter();
    if (character == nullptr || moveTo == nullptr) return;
    for (const engine::Ref<Customer>& dummy : character->fakeCustomersList) {
        if (!dummy) continue;
        KTN::CustomInvoke::Invoke(
            dummy.Get(),
            [dummy, moveTo] {
                // An idle state may still be queued from MoveDummies(); it is dropped so that the
                // exit state comes directly after the walk.
                dummy->ClearStateQueue();
                dummy->MoveTo(moveTo);
                dummy->EnqueueStateParam(std::make_shared<ParamForState<ExitState>>());
            },
            RandomDelay(150, 399));
    }
}
