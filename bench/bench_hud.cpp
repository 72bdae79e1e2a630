// The in-level interface's cost, side by side in one run: a frame of 30 customers with their heart rows
// (every current heart draining, one blinking) against the same customers without rows, with the
// allocations per frame of the rows once running; and 100 scoreChanged events with the top bar open
// against the same events with no bar.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

#include "app/data/GameParameters.h"
#include "app/data/LevelBalancing.h"
#include "bench/AllocationCount.h"
#include "bench/DemoStore.h"
#include "bench/Timing.h"
#include "characters/Character.h"
#include "characters/Customer.h"
#include "characters/CustomerMood.h"
#include "engine/Animator.h"
#include "engine/AnimatorController.h"
#include "engine/Graphic.h"
#include "engine/RectTransform.h"
#include "engine/Resources.h"
#include "engine/Runtime.h"
#include "engine/SceneObject.h"
#include "engine/Text.h"
#include "framework/EventHolder.h"
#include "framework/GameEventSystem.h"
#include "hud/CustomerMoodUI.h"
#include "hud/GameBarUI.h"
#include "hud/ScoreBar_UI.h"
#include "level/LevelComposition.h"
#include "level/LevelScheduler.h"

namespace {

constexpr float kFrame = 1.0f / 60.0f;

// Types, a stored-settings store on a temporary file and a runtime with the game's default tuning.
struct Game {
    Game() {
        runtime = std::make_unique<engine::Runtime>();
        runtime->GetResources().Add("Parameters/GameParameters", std::make_unique<GameParameters>());
    }
    benchdemo::Store settings;  // declared first, so it outlives the runtime that reads it
    std::unique_ptr<engine::Runtime> runtime;
};

engine::Image* HeartImage(engine::SceneObject* heart, const char* name) {
    engine::SceneObject* object = engine::SceneObject::Create(name, heart->GetTransform());
    object->AddComponent<engine::RectTransform>()->sizeDelta = {40.0f, 40.0f};
    auto* image = object->AddComponent<engine::Image>();
    image->raycastTarget = false;  // as in the heart template: hearts take no taps
    return image;
}

// 30 customers with five-heart moods dropping over 100 s, the current heart draining (one near its end,
// blinking), with or without their heart rows.
struct Lobby : Game {
    explicit Lobby(bool displays) {
        // The level's scheduler, as in a shift (characters look it up every frame), its own flow off.
        engine::SceneObject::Create("Level")->AddComponent<LevelScheduler>()->SetEnabled(false);
        using Kind = engine::AnimatorControllerParameterType;
        auto made = std::make_unique<engine::AnimatorController>();
        made->parameters = {{"run", Kind::Bool, 0.0f, 0, false},
                            {"handUp", Kind::Bool, 0.0f, 0, false},
                            {"luggage", Kind::Float, 0.0f, 0, false},
                            {"angriness", Kind::Int, 0.0f, 0, false}};
        auto* controller = static_cast<engine::AnimatorController*>(
            runtime->GetResources().Add("Animation/Customer", std::move(made)));
        // Active, as a content template is: its copies are.
        engine::SceneObject* heartTemplate = engine::SceneObject::Create("Heart");
        heartTemplate->AddComponent<engine::RectTransform>();
        auto* heart = heartTemplate->AddComponent<HeartUI>();
        heart->filledHeart = HeartImage(heartTemplate, "Fill");
        heart->baseHeart = HeartImage(heartTemplate, "Base");
        heart->bgHeart = HeartImage(heartTemplate, "Background");
        for (int i = 0; i < 30; ++i) {
            engine::SceneObject* object = engine::SceneObject::Create("Customer " + std::to_string(i));
            auto* animator = object->AddComponent<engine::Animator>();
            animator->runtimeAnimatorController = controller;
            object->AddComponent<Character>()->characterAnimator = animator;
            auto* customer = object->AddComponent<Customer>();
            auto* mood = object->AddComponent<CustomerMood>();
            customer->mood = mood;
            mood->InitWithHeartsAndCustomer(3, 5, customer);
            mood->SetState(CustomerMood::State::MoodDropping);
            mood->moodDroppingDuration = 100000;
            mood->elapsedTime = i == 0 ? 99000 : 1000 * i;
            moods.push_back(mood);
            if (!displays) continue;
            auto* display = object->AddComponent<CustomerMoodUI>();
            display->customerMood = mood;
            display->heartUITemplate = heartTemplate;
        }
        runtime->StepFrames(120, kFrame);  // rows built, faded in, the blink running
    }
    std::vector<CustomerMood*> moods;
};

double FrameSeconds(Lobby& lobby) {
    return benchtiming::MedianSeconds(
        31, [&] { lobby.runtime->Step(kFrame); }, [] {});
}

// Allocations per frame over 60 frames.
double FrameAllocations(Lobby& lobby) {
    const long long before = benchalloc::allocations.load();
    lobby.runtime->StepFrames(60, kFrame);
    return static_cast<double>(benchalloc::allocations.load() - before) / 60.0;
}

void BM_FrameOf30CustomersWithHeartRows(benchmark::State& state) {
    double added = 0.0, allocations = 0.0;
    // One runtime at a time: the lobby without rows is measured and gone before the one with rows.
    for (auto _ : state) {
        double bare = 0.0, bareAllocations = 0.0;
        {
            Lobby without(false);
            bare = FrameSeconds(without);
            bareAllocations = FrameAllocations(without);
        }
        Lobby with(true);
        added = (FrameSeconds(with) - bare) * 1e6;
        allocations = FrameAllocations(with) - bareAllocations;
    }
    state.counters["rows_added_us"] = added;
    state.counters["rows_allocs_per_frame"] = allocations;
}
BENCHMARK(BM_FrameOf30CustomersWithHeartRows)->Iterations(3)->Unit(benchmark::kMillisecond);

// A level of three thresholds, its scheduler, and (with `bar`) an open top bar with a score bar.
struct Level : Game {
    explicit Level(bool bar) {
        balancing.levelNumber = 1;
        composition.balancing = &balancing;
        auto* scheduler = engine::SceneObject::Create("Level")->AddComponent<LevelScheduler>();
        scheduler->SetEnabled(false);
        scheduler->CurrentLevel = &balancing;
        if (!bar) return;
        engine::SceneObject* object = engine::SceneObject::Create("TopBar");
        auto* top = object->AddComponent<GameBarUI>();
        engine::SceneObject* scoreObject = engine::SceneObject::Create("ScoreBar", object->GetTransform());
        auto* score = scoreObject->AddComponent<ScoreBar_UI>();
        score->fillForStar = {0.0f, 0.3f, 0.6f, 0.9f, 1.0f};
        engine::SceneObject* fill = engine::SceneObject::Create("Fill", scoreObject->GetTransform());
        fill->AddComponent<engine::RectTransform>()->sizeDelta = {400.0f, 40.0f};
        score->scoreImage = fill->AddComponent<engine::Image>();
        score->scoreText =
            engine::SceneObject::Create("Score", scoreObject->GetTransform())->AddComponent<engine::Text>();
        top->scoreBar = score;
        KTN::GameEventSystem::Events().levelReady.Invoke(&composition);
    }
    LevelBalancing balancing;
    LevelComposition composition;
};

double EventsSeconds(Level& level) {
    int score = 0;
    return benchtiming::MedianSeconds(
        31,
        [&] {
            for (int i = 0; i < 100; ++i) KTN::GameEventSystem::Events().scoreChanged.Invoke(score += 10);
        },
        [&] { level.runtime->StepFrames(30, kFrame); });
}

void BM_100ScoreChangedWithTopBar(benchmark::State& state) {
    double added = 0.0;
    for (auto _ : state) {
        double bare = 0.0;
        {
            Level without(false);
            bare = EventsSeconds(without);
        }
        Level with(true);
        added = (EventsSeconds(with) - bare) * 1e6 / 100.0;
    }
    state.counters["bar_added_us_per_event"] = added;
}
BENCHMARK(BM_100ScoreChangedWithTopBar)->Iterations(3)->Unit(benchmark::kMillisecond);

}  // namespace
