// A shift and a level load as the game runs them: the shift routine over a long order list at 60 frames
// per second, and a level of three scenes loaded from the levels manifest up to `levelReady`.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "app/data/LevelBalancing.h"
#include "app/shell/GameStart.h"
#include "app/shell/LoadingScreenManager.h"
#include "bench/DemoStore.h"
#include "characters/Customer.h"
#include "engine/Log.h"
#include "engine/Resources.h"
#include "engine/Runtime.h"
#include "engine/SceneManager.h"
#include "engine/Transform.h"
#include "framework/EventHolder.h"
#include "framework/GameEventSystem.h"
#include "level/LevelComposition.h"
#include "level/LevelCustomerList.h"
#include "level/LevelScheduler.h"
#include "level/LevelsManifest.h"
#include "level/Location.h"

namespace {

constexpr float kFrame = 1.0f / 60.0f;

// The game as the benchmarks need it: types, a stored-settings store on a temporary file, a runtime and
// a manifest of one location with one level, all made in memory.
class Game {
public:
    Game() {
        runtime = std::make_unique<engine::Runtime>();
        engine::Resources& resources = runtime->GetResources();
        balancing = static_cast<LevelBalancing*>(
            resources.Add("Balancing/Lobby_1", std::make_unique<LevelBalancing>()));
        location = static_cast<Location*>(resources.Add("Locations/Lobby", std::make_unique<Location>()));
        location->AddLevel(balancing, -1);
        auto* manifest =
            static_cast<LevelsManifest*>(resources.Add("LevelsManifest", std::make_unique<LevelsManifest>()));
        manifest->locations = {location};
    }

    benchdemo::Store settings;  // declared first, so it outlives the runtime that reads it
    std::unique_ptr<engine::Runtime> runtime;
    LevelBalancing* balancing = nullptr;
    Location* location = nullptr;
};

// Answers every arrival at once: the customer leaves as soon as it is spawned.
class LeavingCustomer : public Customer {
public:
    void OnSpawn(CustomerParameters* const&) { KTN::GameEventSystem::Events().customerExit.Invoke(this); }
};

// The whole shift routine over `count` customers spread over the service duration, at 60 frames per
// second; reported per frame.
void BM_ShiftRoutine(benchmark::State& state) {
    const int count = static_cast<int>(state.range(0));
    engine::Debug::SetEcho(false);
    long long frames = 0;
    for (auto _ : state) {
        state.PauseTiming();
        auto made = std::make_unique<Game>();
        Game& game = *made;
        game.balancing->serviceDuration = 5 * 60 * 1000;
        engine::SceneObject* level = engine::SceneObject::Create("Level");
        auto* list = level->AddComponent<LevelCustomerList>();
        for (int i = 0; i < count; ++i) {
            CustomerParameters entry;
            entry.time =
                static_cast<int>(static_cast<long long>(game.balancing->serviceDuration) * i / count);
            list->customerList.push_back(entry);
        }
        auto* customer = engine::SceneObject::Create("Customer")->AddComponent<LeavingCustomer>();
        KTN::GameEventSystem::Events().spawnCustomer.AddListener(
            KTN::Listener::Of(customer, &LeavingCustomer::OnSpawn), customer);
        auto* scheduler = level->AddComponent<LevelScheduler>();
        LevelComposition* composition = &game.location->levels[0];
        KTN::GameEventSystem::Events().levelLoaded.Invoke(composition);
        KTN::GameEventSystem::Events().levelReady.Invoke(composition);
        state.ResumeTiming();
        long long shiftFrames = 0;
        while (scheduler->IsRunning() && shiftFrames < 100000) {
            game.runtime->Step(kFrame);
            ++shiftFrames;
        }
        state.PauseTiming();
        if (scheduler->IsRunning()) state.SkipWithError("the shift did not end");
        frames += shiftFrames;
        KTN::GameEventSystem::UnregisterFromAllEvents(customer);
        made.reset();  // closing the store is not part of the shift
        state.ResumeTiming();
    }
    state.counters["frames"] = static_cast<double>(frames) / static_cast<double>(state.iterations());
    state.counters["per_frame"] = benchmark::Counter(
        static_cast<double>(frames), benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_ShiftRoutine)->Arg(1000)->Iterations(20)->Unit(benchmark::kMillisecond);

// A level of three scenes of 100 objects each, from `LevelsManifest.StartLevel` to `levelReady`.
void BM_LevelLoad(benchmark::State& state) {
    const int perScene = static_cast<int>(state.range(0)) / 3;
    engine::Debug::SetEcho(false);
    for (auto _ : state) {
        state.PauseTiming();
        auto made = std::make_unique<Game>();
        Game& game = *made;
        game.location->commonScenes.scenePaths = {{"Scenes/Common"}, {"Scenes/Decor"}};
        game.location->levels[0].extraScenes.scenePaths = {{"Scenes/Extra"}};
        for (const char* path : {"Scenes/Common", "Scenes/Decor", "Scenes/Extra"}) {
            game.runtime->Scenes().RegisterBuilder(path, [perScene](engine::Scene&) {
                for (int i = 0; i < perScene; ++i) {
                    engine::SceneObject* object = engine::SceneObject::Create("Object" + std::to_string(i));
                    object->GetTransform()->SetPosition({static_cast<float>(i), 1.0f, 0.0f});
                    if (i % 10 == 0) object->AddComponent<Customer>();
                }
            });
        }
        engine::SceneObject* start = engine::SceneObject::Create("GameStart");
        start->AddComponent<LoadingScreenManager>();
        start->AddComponent<GameStart>();
        bool ready = false;
        KTN::GameEventSystem::Events().levelReady.AddListener(
            KTN::Listener::Of([&ready](LevelComposition* const&) { ready = true; }), &ready);
        game.runtime->StepFrames(3, kFrame);  // the game start's own first frames
        state.ResumeTiming();
        LevelsManifest::StartLevel(game.balancing, false);
        int loadFrames = 0;
        while (!ready && loadFrames < 1000) {
            game.runtime->Step(kFrame);
            ++loadFrames;
        }
        state.PauseTiming();
        if (!ready) state.SkipWithError("the level never became ready");
        state.counters["frames"] = loadFrames;
        KTN::GameEventSystem::UnregisterFromAllEvents(&ready);
        made.reset();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_LevelLoad)->Arg(300)->Iterations(50)->Unit(benchmark::kMillisecond);

}  // namespace
