/*
 * Measures a frame of a luggage conveyor carrying 50 pieces, with three entries waiting to join,
 * against a hand loop that interpolates 50 transforms. Both sides first make a Game, which
 * registers the types and holds the runtime their scene objects live in. The conveyor side steps
 * the whole runtime, so its time includes the engine's own frame work, and it reports allocations
 * too; the baseline touches only the transforms.
 */
#include <benchmark/benchmark.h>

#include <glm/gtc/quaternion.hpp>
#include <memory>
#include <string>
#include <vector>

#include "AllocationCount.h"
#include "app/shell/GameTypes.h"
#include "engine/Resources.h"
#include "engine/Runtime.h"
#include "engine/SceneObject.h"
#include "engine/Transform.h"
#include "engine/TypeRegistry.h"
#include "framework/EventHolder.h"
#include "framework/GameEventSystem.h"
#include "stations/Luggage.h"
#include "stations/hotel/Conveyor.h"

namespace {

constexpr int kPieces = 50;
constexpr float kFrame = 1.0f / 60.0f;
constexpr float kBeltLength = 1.0e6f;  // long enough that no piece reaches the end while measured

struct Game {
    Game() {
        RegisterGameTypes(engine::TypeRegistry::Global());
        runtime = std::make_unique<engine::Runtime>("");
    }
    std::unique_ptr<engine::Runtime> runtime;
};

ConveyorPoint* Point(const std::string& name, glm::vec3 at) {
    engine::SceneObject* object = engine::SceneObject::Create(name);
    object->GetTransform()->SetPosition(at);
    return object->AddComponent<ConveyorPoint>();
}

// A running main conveyor with 50 pieces on the belt and three desk entries, each holding a ready piece
// that has no room to join (so each checks every piece's clearance every frame): one frame of the runtime.
void BM_ConveyorFrame(benchmark::State& state) {
    Game game;
    auto* conveyor = engine::SceneObject::Create("Conveyor")->AddComponent<LuggageConveyor>();
    conveyor->conveyorPoints = {Point("Start", {0, 0, 0}), Point("End", {kBeltLength, 0, 0})};
    // Turned off before the shift starts, so the conveyor adds no pieces of its own to the 50 set
    // up below.
    conveyor->SetSpawnAutomatically(false);
    KTN::GameEventSystem::Events().startOfShift.Invoke(nullptr);
    for (int i = 0; i < kPieces; ++i) {
        auto* piece = engine::SceneObject::Create("Piece" + std::to_string(i))->AddComponent<MovingLuggage>();
        conveyor->SetupMovingLuggage(piece, conveyor->conveyorPoints[0].Get(),
                                     conveyor->conveyorPoints[1].Get());
        // Places the pieces one unit apart, from 0 to 49, so the entries at x = 10, 20 and 30 lie
        // among them.
        piece->traveledDistance = static_cast<float>(i);
    }
    engine::SceneObject* pieceTemplate = engine::SceneObject::Create("Bag");
    pieceTemplate->SetActive(false);
    auto luggage = std::make_unique<Luggage>();
    luggage->templateConveyor = pieceTemplate->AddComponent<MovingLuggage>();
    for (int e = 0; e < 3; ++e) {
        auto* entry = engine::SceneObject::Create("Entry" + std::to_string(e))->AddComponent<ConveyorEntry>();
        const float x = 10.0f * static_cast<float>(e + 1);
        entry->path = {Point("EntryA", {x, -2, 0}), Point("EntryB", {x, -1, 0})};
        entry->conveyorPoint = conveyor->conveyorPoints[0];
        // Twice the belt's length, so no spot on the belt is far enough from a piece and the
        // entries keep waiting.
        entry->minimalDistanceLeft = entry->minimalDistanceRight = 2.0f * kBeltLength;
        entry->SpawnLuggage(luggage.get());
        // Passes the entry's whole delay at once, so its piece is ready before measuring starts.
        entry->Advance(entry->delay);
    }
    // Two frames run before the allocation count and the start position are read, which keeps
    // first-frame work out of both.
    game.runtime->StepFrames(2, kFrame);
    const long long before = benchalloc::allocations;
    const engine::Transform* first = conveyor->GetMovingLuggages()[0]->GetTransform();
    const float startX = first->GetPosition().x;
    for (auto _ : state) game.runtime->Step(kFrame);
    // Guards against timing an idle belt: if the first piece has not advanced, the run is reported
    // as an error.
    if (first->GetPosition().x <= startX) state.SkipWithError("the pieces did not move");
    state.counters["allocs/iter"] = benchmark::Counter(static_cast<double>(benchalloc::allocations - before),
                                                       benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_ConveyorFrame);

// The baseline: a hand loop moving 50 transforms along one segment the way a piece does (distance,
// interpolated position and rotation).
void BM_HandInterpolation(benchmark::State& state) {
    Game game;
    std::vector<engine::Transform*> transforms;
    std::vector<float> travelled;
    for (int i = 0; i < kPieces; ++i) {
        transforms.push_back(engine::SceneObject::Create("Piece" + std::to_string(i))->GetTransform());
        travelled.push_back(static_cast<float>(i));
    }
    const glm::vec3 from(0, 0, 0);
    const glm::vec3 to(kBeltLength, 0, 0);
    const glm::quat start(1, 0, 0, 0);
    const glm::quat end(1, 0, 0, 0);
    for (auto _ : state) {
        for (int i = 0; i < kPieces; ++i) {
            // One unit per second: 60 iterations carry a transform 1.0 further.
            travelled[i] += kFrame;
            // At a distance of 10 this gives 10 / 1000000 = 0.00001; the clamp would hold a
            // transform at the end of the segment.
            const float t = glm::clamp(travelled[i] / glm::distance(from, to), 0.0f, 1.0f);
            transforms[i]->SetPosition(glm::mix(from, to, t));
            // Both ends are the same rotation, so nothing turns; the call is there for its cost.
            transforms[i]->localRotation = glm::slerp(start, end, t);
        }
        // Makes the compiler treat the written transforms as read, so it cannot drop the stores.
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_HandInterpolation);

}  // namespace
