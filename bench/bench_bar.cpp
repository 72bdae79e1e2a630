// The bar: a frame with a counter of six cocktails (three mixing under their clocks, three ready in the
// middle of a cross-fade) side by side with the same frame and an empty counter; and a tap's compound
// prediction over ten cocktail recipes of three steps, which allocates nothing after its first run.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

#include "AllocationCount.h"
#include "app/data/GameParameters.h"
#include "app/effects/SimpleInstancedMaterialControl.h"
#include "app/shell/GameTypes.h"
#include "engine/Log.h"
#include "engine/Resources.h"
#include "engine/Runtime.h"
#include "engine/SceneObject.h"
#include "engine/Sprite.h"
#include "engine/SpriteRenderer.h"
#include "engine/Transform.h"
#include "engine/TypeRegistry.h"
#include "framework/EventHolder.h"
#include "framework/GameEventSystem.h"
#include "level/LevelScheduler.h"
#include "stations/CoctailController.h"
#include "stations/CompoundAssembler.h"
#include "stations/IngredientButton.h"
#include "stations/Product.h"
#include "stations/TimerPreparaition.h"
#include "stations/bar/UnfinishedCoctail.h"

namespace {

// So short a frame that no cocktail changes state and no cross-fade ends while the benchmark runs.
constexpr float kTinyFrame = 1e-7f;

// Builds a complete small game around one counter: parameters and scheduler first, then the
// inactive templates, then the bar that refers to them, and last the cocktails, brought into their
// states. The constructor leaves the scene ready to be timed.
struct BarScene {
    explicit BarScene(int cocktails) {
        engine::Debug::SetEcho(false);
        RegisterGameTypes(engine::TypeRegistry::Global());
        runtime = std::make_unique<engine::Runtime>("");
        runtime->GetResources().Add("Parameters/GameParameters", std::make_unique<GameParameters>());
        auto* scheduler = engine::SceneObject::Create("Scheduler")->AddComponent<LevelScheduler>();
        // Set by hand, since no level is started here.
        scheduler->gameStarted = true;
        auto* sprite = static_cast<engine::Sprite*>(
            runtime->GetResources().Add("Sprites/Drink", std::make_unique<engine::Sprite>()));

        engine::SceneObject* clockObject = engine::SceneObject::Create("ClockTemplate");
        clockObject->SetActive(false);
        auto* clock = clockObject->AddComponent<TimerPreparaition>();
        clock->DontDestroyParent = true;
        engine::SceneObject* cocktailObject = engine::SceneObject::Create("CocktailTemplate");
        // The template stays inactive for good; the bar spawns its cocktails from it through
        // CoctailTemplate.
        cocktailObject->SetActive(false);
        cocktailObject->AddComponent<engine::SpriteRenderer>();
        auto* control = cocktailObject->AddComponent<SimpleInstancedMaterialControl>();
        auto* cocktail = cocktailObject->AddComponent<UnfinishedCoctail>();
        cocktail->materialControler = control;
        // A million steps of kTinyFrame add up to only 0.1 s of game time, so long durations here
        // and tiny frames there together hold the cocktails in their states.
        cocktail->cookingTime = 1000;
        cocktail->readyTime = 3000;
        cocktail->spoiledTime = 2000;
        cocktail->mixingClockTemplate = clock;
        cocktail->canvas =
            engine::SceneObject::Create("Canvas", cocktailObject->GetTransform())->GetTransform();
        // The list holds the addresses of the two fields, so assigning through the pointer fills
        // the template's own members, each with a separate child renderer.
        for (auto* layer : {&cocktail->spriteRenderer, &cocktail->spriteRendererFront})
            *layer = engine::SceneObject::Create("Layer", cocktailObject->GetTransform())
                         ->AddComponent<engine::SpriteRenderer>();
        cocktail->unfinishedCoctailsData = {{UnfinishedCoctail::State::Spoiled, sprite}};

        engine::SceneObject* barObject = engine::SceneObject::Create("Bar");
        // Inactive until its recipes and slots are filled in, so that it is activated with its
        // data complete.
        barObject->SetActive(false);
        bar = barObject->AddComponent<CoctailController>();
        CoctailController::CoctailData data;
        data.CoctailTemplate = cocktail;
        bar->coctailsData.push_back(data);
        // Six slots exist whatever the argument, and only the first `cocktails` of them are
        // available. With 0 the counter has the same slots but no drinks, which leaves the drinks
        // as the difference between the two benchmarks.
        for (int i = 0; i < 6; ++i) {
            CoctailController::CoctailSlot slot;
            slot.SlotTransform = engine::SceneObject::Create("Slot")->GetTransform();
            slot.Available = i < cocktails;
            slot.HaveGlass = i < cocktails;
            bar->coctailSlots.push_back(slot);
        }
        barObject->SetActive(true);
        // One spawn for each available slot; BarFrame counts afterwards whether they were all
        // placed.
        for (int i = 0; i < cocktails; ++i) bar->SpawnCoctails(CoctailType::GreenLime, false);
        // The new cocktails get an ordinary frame before any of them is forced into another state.
        runtime->Step(0.05f);
        // With six cocktails, slots 0 to 2 go on mixing and slots 3 to 5 become ready and start a
        // cross-fade. With an empty counter the body never runs, so no empty slot is dereferenced.
        for (int i = 3; i < cocktails; ++i) {
            UnfinishedCoctail* ready = bar->coctailSlots[i].Coctail.Get();
            ready->ToReadyState();
            ready->SetSpriteCrossFaded(sprite);
        }
        // Takes the first frame after the state changes out of the measurement.
        runtime->Step(kTinyFrame);
    }
    ~BarScene() {
        // The runtime goes first, while the echo is still off, so that anything logged during its
        // teardown stays quiet.
        runtime.reset();
        engine::Debug::SetEcho(true);
    }
    std::unique_ptr<engine::Runtime> runtime;
    // Not owned here; it is valid only as long as the runtime above.
    CoctailController* bar = nullptr;
};

// Shared by both benchmarks, so that they differ only in the number of cocktails. The count of
// filled slots guards against timing a counter that is emptier than its name says.
void BarFrame(benchmark::State& state, int cocktails) {
    BarScene scene(cocktails);
    int placed = 0;
    for (const auto& slot : scene.bar->coctailSlots) placed += slot.Coctail ? 1 : 0;
    if (placed != cocktails) state.SkipWithError("the counter did not fill");
    // Read after the scene is built, so that setup allocations are not counted; 600 allocations
    // over 300 frames would be reported as 2 per frame.
    const long long before = benchalloc::allocations.load();
    for (auto _ : state) scene.runtime->Step(kTinyFrame);
    state.counters["allocsPerFrame"] = static_cast<double>(benchalloc::allocations.load() - before) /
                                       static_cast<double>(state.iterations());
}

void BM_BarFrameSixCocktails(benchmark::State& state) {
    BarFrame(state, 6);
}
BENCHMARK(BM_BarFrameSixCocktails)->Unit(benchmark::kMicrosecond);

// The floor: the same frame with an empty counter.
void BM_BarFrameEmptyCounter(benchmark::State& state) {
    BarFrame(state, 0);
}
BENCHMARK(BM_BarFrameEmptyCounter)->Unit(benchmark::kMicrosecond);

// Ten cocktail recipes of three steps over thirty ingredients; each iteration taps the three steps of
// the last recipe, so every tap walks all ten recipes.
void BM_IngredientTapPrediction(benchmark::State& state) {
    // Taps are sent as ingredientClicked events rather than by calling the assembler, so the
    // timing includes the event's dispatch.
    engine::Debug::SetEcho(false);
    RegisterGameTypes(engine::TypeRegistry::Global());
    auto runtime = std::make_unique<engine::Runtime>("");
    runtime->GetResources().Add("Parameters/GameParameters", std::make_unique<GameParameters>());
    std::vector<IngredientButton*> buttons;
    for (int i = 0; i < 30; ++i)
        buttons.push_back(
            engine::SceneObject::Create("Ingredient" + std::to_string(i))->AddComponent<IngredientButton>());
    engine::SceneObject* object = engine::SceneObject::Create("Shaker");
    // Kept inactive until the recipes and buttons are in place.
    object->SetActive(false);
    auto* assembler = object->AddComponent<CompoundAssembler>();
    for (int r = 0; r < 10; ++r) {
        CompoundRecipe recipe;
        recipe.CoctailTestSpawn = true;
        for (int s = 0; s < 3; ++s) {
            CompoundRecipe::Step step;
            // Recipe r takes buttons 3r to 3r + 2, so no two recipes share an ingredient: recipe 0
            // has 0, 1 and 2, and recipe 9 has 27, 28 and 29.
            step.button = buttons[static_cast<size_t>(r * 3 + s)];
            recipe.steps.push_back(step);
        }
        assembler->recipes.push_back(recipe);
    }
    assembler->myButtons = buttons;
    object->SetActive(true);
    runtime->Step(0.05f);
    KTN::EventHolder& events = KTN::GameEventSystem::Events();
    // One untimed round of the same three taps lets buffers grow before the allocation count is
    // read. Without it the first run's allocations would show up in allocsPerTap.
    for (int s = 0; s < 3; ++s) events.ingredientClicked.Invoke(buttons[27 + static_cast<size_t>(s)]);
    const long long before = benchalloc::allocations.load();
    for (auto _ : state) {
        // 27 + s picks the steps of recipe 9 in their order.
        for (int s = 0; s < 3; ++s) events.ingredientClicked.Invoke(buttons[27 + static_cast<size_t>(s)]);
        benchmark::DoNotOptimize(assembler->predictedRecipes.data());
    }
    // Divided by three times the iterations because each iteration makes three taps.
    state.counters["allocsPerTap"] = static_cast<double>(benchalloc::allocations.load() - before) /
                                     static_cast<double>(3 * state.iterations());
    state.counters["tapsPerIteration"] = 3;
    // Destroyed by hand before the echo returns, as in BarScene.
    runtime.reset();
    engine::Debug::SetEcho(true);
}
BENCHMARK(BM_IngredientTapPrediction)->Unit(benchmark::kNanosecond);

}  // namespace
