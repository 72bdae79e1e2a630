// One frame of 30 characters walking long paths across a lobby-sized ground (24 x 11, ten obstacles):
// each frame only interpolates along the current segment, so the navigation queries made during the
// measured frames are counted (expected: none).
#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "app/shell/GameTypes.h"
#include "bench/LobbyBench.h"
#include "characters/Character.h"
#include "characters/CharacterBehaviour.h"
#include "characters/MoveToParam.h"
#include "characters/MoveToState.h"
#include "characters/NavmeshPoint.h"
#include "characters/PlaneProj.h"
#include "engine/Animator.h"
#include "engine/Camera.h"
#include "engine/NavMesh.h"
#include "engine/Runtime.h"
#include "engine/SceneManager.h"
#include "engine/SceneObject.h"
#include "engine/Transform.h"
#include "engine/TypeRegistry.h"
#include "tests/engine/NavigationFixtures.h"

namespace {

using navtest::At;

// Both overrides do nothing, so a walker neither chooses its next action nor reacts to the end of
// a walk. Its walks come from Crowd::Restart alone.
class Walker : public CharacterBehaviour {
public:
    void Tick() override {}
    void OnActionFinished() override {}
};

struct Crowd {
    // Must be at least 2, since Restart divides by count - 1.
    static constexpr int count = 30;
    Crowd() {
        RegisterGameTypes(engine::TypeRegistry::Global());
        runtime.Scenes().SetActiveScene(runtime.Scenes().CreateScene("Lobby"));
        projection = benchlobby::AddProjection();
        // The mesh is built before the first walker, because Restart asks for a walk across it.
        navtest::LobbyGround()->BuildNavMesh();
        for (int i = 0; i < count; ++i) {
            engine::SceneObject* object = engine::SceneObject::Create("Walker");
            object->AddComponent<Character>()->characterAnimator = object->AddComponent<engine::Animator>();
            auto* walker = object->AddComponent<Walker>();
            walker->_machine = std::make_unique<CharacterBehaviour::Machine>(walker, nullptr);
            walker->_machine->addState(std::make_shared<MoveToState>());
            walkers.push_back(walker);
            Restart(i);
        }
    }
    // Sends walker i from one far corner of the lobby toward the other, alternating by index.
    void Restart(int i) {
        // Rows spread evenly from -4.5 to 4.5, and the target row is mirrored so that paths cross
        // the lobby. Walker 0 goes from (-11.5, -4.5) to (11.5, 4.5); walker 29 goes from (11.5,
        // 4.5) to (-11.5, -4.5).
        const float row = -4.5f + 9.0f * static_cast<float>(i) / (count - 1);
        const glm::vec3 from = At(i % 2 ? 11.5f : -11.5f, row), to = At(i % 2 ? -11.5f : 11.5f, -row);
        // The walker is moved before the state change, so that the new walk starts from its
        // corner.
        walkers[i]->GetTransform()->SetPosition(projection->NavmeshToWorld(from));
        walkers[i]->_machine->changeState(
            std::make_shared<MoveToParam>(to, NavmeshPoint::SpaceParam::NavmeshSpace));
    }
    bool Walking(int i) const {
        // A walk counts as over once no path corners are left. The cast relies on MoveToState
        // being the state added to each machine.
        return !static_cast<MoveToState*>(walkers[i]->_machine->currentState())->agentPathCorners.empty();
    }

    engine::Runtime runtime{""};
    PlaneProj* projection = nullptr;
    std::vector<Walker*> walkers;
};

void BM_WalkingFrameOf30Characters(benchmark::State& state) {
    Crowd crowd;
    long long frameQueries = 0;
    for (auto _ : state) {
        const long long before = engine::NavMesh::QueryCount();
        // A fixed step of 1/60 s keeps the distance walked per iteration independent of how fast
        // the benchmark runs.
        for (Walker* walker : crowd.walkers) walker->_machine->update(1.0f / 60.0f);
        // The count is read right around the updates, so queries made by Restart below are left
        // out.
        frameQueries += engine::NavMesh::QueryCount() - before;
        for (int i = 0; i < Crowd::count; ++i) {
            if (crowd.Walking(i)) continue;
            state.PauseTiming();
            // Puts the walker back at its own starting corner for the same walk again, with the
            // clock stopped.
            crowd.Restart(i);
            state.ResumeTiming();
        }
    }
    state.counters["queries"] =
        benchmark::Counter(static_cast<double>(frameQueries), benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_WalkingFrameOf30Characters)->Unit(benchmark::kMicrosecond);

}  // namespace
