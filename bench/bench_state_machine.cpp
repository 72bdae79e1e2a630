// Characters in a busy frame: many customer moods counting down on the level clock, and many character
// state machines each updating one state. Allocations per frame are counted (the goal is none).
#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "AllocationCount.h"
#include "characters/Character.h"
#include "characters/CharacterBehaviour.h"
#include "characters/CharacterState.h"
#include "characters/CustomerMood.h"
#include "engine/Runtime.h"
#include "engine/SceneObject.h"
#include "framework/GameEventSystem.h"
#include "level/LevelScheduler.h"

namespace {

// Both overrides are empty, so a walker adds no work of its own to the measured update.
class Walker : public CharacterBehaviour {
public:
    void Tick() override {}
    void OnActionFinished() override {}
};

// Passes the update on to the base class and does nothing on entry or exit, so what is timed is
// the machine's own path to its state.
class Waiting : public CharacterState {
public:
    void update(float deltaTime) override { CharacterState::update(deltaTime); }
    void OnSelected() override {}
    void OnDeselected() override {}
};

constexpr int kCharacters = 1000;
constexpr int kFrameMilliseconds = 33;

// The allocations made per frame, as a counter averaged over the run.
void CountAllocations(benchmark::State& state, long long before) {
    // The baseline is subtracted from the running total, and kAvgIterations divides the rest by
    // the number of iterations, each of which is one frame.
    state.counters["allocs_per_frame"] = benchmark::Counter(
        static_cast<double>(benchalloc::allocations.load() - before), benchmark::Counter::kAvgIterations);
}

void BM_MoodsCountingDown(benchmark::State& state) {
    engine::Runtime runtime;
    engine::SceneObject::Create("Scheduler")->AddComponent<LevelScheduler>();
    LevelScheduler::levelTime(0);
    std::vector<CustomerMood*> moods;
    for (int i = 0; i < kCharacters; ++i) {
        auto* mood = engine::SceneObject::Create("Guest")->AddComponent<CustomerMood>();
        mood->InitWithHeartsAndCustomer(5, 5, nullptr);
        // Spreads the moods out so that they do not all change in the same frame: the first value
        // cycles through 0 to 600 and the second differs for each mood. Mood 8 gets 100 and 60008.
        mood->SetStateToBeforeMoodDropping(i % 7 * 100, 60000 + i);
        moods.push_back(mood);
    }
    KTN::GameEventSystem::Events();  // made on first use, before the frames are counted
    int time = 0;
    // Read after the setup, so building the characters is not counted. It is not const because the
    // resets below move it.
    long long before = benchalloc::allocations.load();
    for (auto _ : state) {
        time += kFrameMilliseconds;
        LevelScheduler::levelTime(time);
        for (CustomerMood* mood : moods) mood->UpdateMood();
        // At 33 ms a frame, this is first reached on frame 7576, when the clock shows 250008. From
        // then on all moods share the same start values.
        if (time > 250000) {  // keep every mood counting down; the reset is not counted
            const long long resetStart = benchalloc::allocations.load();
            state.PauseTiming();
            time = 0;
            LevelScheduler::levelTime(0);
            for (CustomerMood* mood : moods) {
                mood->InitWithHeartsAndCustomer(5, 5, nullptr);
                mood->SetStateToBeforeMoodDropping(0, 60000);
            }
            state.ResumeTiming();
            // Raises the baseline by what the reset allocated, which cancels it out of the final
            // difference. If 40 allocations happen in a reset, both the total and the baseline
            // grow by 40.
            before += benchalloc::allocations.load() - resetStart;
        }
    }
    CountAllocations(state, before);
}
BENCHMARK(BM_MoodsCountingDown);

void BM_StateMachinesUpdating(benchmark::State& state) {
    engine::Runtime runtime;
    engine::SceneObject::Create("Scheduler")->AddComponent<LevelScheduler>();
    std::vector<Walker*> walkers;
    for (int i = 0; i < kCharacters; ++i) {
        engine::SceneObject* object = engine::SceneObject::Create("Walker");
        object->AddComponent<Character>();
        auto* walker = object->AddComponent<Walker>();
        // Each walker gets its own machine and its own state object, so the loop visits 1000
        // separate states.
        walker->_machine = std::make_unique<CharacterBehaviour::Machine>(walker, std::make_shared<Waiting>());
        walkers.push_back(walker);
    }
    const long long before = benchalloc::allocations.load();
    for (auto _ : state) {
        // The machine is given seconds while the constant is in milliseconds, so 33 becomes 0.033.
        for (Walker* walker : walkers) walker->_machine->update(kFrameMilliseconds / 1000.0f);
    }
    CountAllocations(state, before);
}
BENCHMARK(BM_StateMachinesUpdating);

}  // namespace
