// The development tools' cost, side by side in one run: a frame with the cheat manager present and its menu
// hidden (its key bindings read, its interface pass run) against the same frame without it; and building
// the cheat registry from the type registry's marked methods.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "bench/DemoStore.h"
#include "bench/Timing.h"
#include "engine/Resources.h"
#include "engine/Runtime.h"
#include "engine/SceneObject.h"
#include "engine/Screen.h"

#if GAME_DEVELOPMENT
#include "tools/CheatManager.h"
#include "tools/CheatSettings.h"

namespace {

constexpr float kFrame = 1.0f / 60.0f;

// Types, a stored-settings store on a temporary file, a runtime with its debug interface on and a few
// objects for the frame to visit; with `cheats`, a cheat settings asset of three bindings and the manager.
struct Game {
    explicit Game(bool cheats) {
        runtime = std::make_unique<engine::Runtime>();
        engine::Screen::SetDevice(1000, 800, 100.0f);
        runtime->debugGuiEnabled = true;
        for (int i = 0; i < 20; ++i) engine::SceneObject::Create("Object " + std::to_string(i));
        if (cheats) {
            auto settings = std::make_unique<KTN::CheatSettings>();
            settings->cheatShortcuts = {{"F5", "RepeatLastCheat", nullptr},
                                        {"F8", "SetMoneyTo", nullptr},
                                        {"F9", "UnlockAll", nullptr}};
            runtime->GetResources().Add("CheatSettings", std::move(settings));
            CheatManager::Instance()->Show(false);
        }
        runtime->StepFrames(10, kFrame);  // first frames run, the registry built
    }
    benchdemo::Store store;  // made first, closed after the runtime has gone
    std::unique_ptr<engine::Runtime> runtime;
};

double FrameSeconds(Game& game) {
    return benchtiming::MedianSeconds(
        201, [&] { game.runtime->Step(kFrame); }, [] {});
}

void BM_FrameWithHiddenCheatManager(benchmark::State& state) {
    double added = 0.0, bare = 0.0;
    // One runtime at a time: the frame without the manager is measured and gone before the one with it.
    for (auto _ : state) {
        {
            Game without(false);
            bare = FrameSeconds(without);
        }
        Game with(true);
        added = (FrameSeconds(with) - bare) * 1e6;
    }
    state.counters["frame_us"] = bare * 1e6;
    state.counters["cheats_added_us"] = added;
}
BENCHMARK(BM_FrameWithHiddenCheatManager)->Iterations(3)->Unit(benchmark::kMillisecond);

void BM_BuildCheatRegistry(benchmark::State& state) {
    Game game(false);
    auto settings = std::make_unique<KTN::CheatSettings>();
    settings->cheatShortcuts = {{"F5", "RepeatLastCheat", nullptr}, {"F8", "SetMoneyTo", nullptr}};
    game.runtime->GetResources().Add("CheatSettings", std::move(settings));
    double median = 0.0;
    size_t cheats = 0;
    for (auto _ : state) {
        median = benchtiming::MedianSeconds(
            31, [] { KTN::CheatSettings::Setup(); }, [] {});
        cheats = KTN::CheatSettings::CheatInfos().size();
    }
    state.counters["setup_us"] = median * 1e6;
    state.counters["cheats"] = static_cast<double>(cheats);
}
BENCHMARK(BM_BuildCheatRegistry)->Iterations(3)->Unit(benchmark::kMillisecond);

}  // namespace
#endif
