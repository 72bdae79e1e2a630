// The visual feedback's cost, side by side in one run: the curve mover's frame step with 100 interface
// flights against a hand-written loop writing the same anchored positions, with the step's allocations; and
// ten checkout hearts of one frame taken from the manager's pool against the same hearts copied from their
// template.
#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "app/data/GameParameters.h"
#include "app/effects/MoveTransformWithCMR.h"
#include "app/shell/GameTypes.h"
#include "bench/AllocationCount.h"
#include "bench/Timing.h"
#include "characters/Character.h"
#include "characters/Customer.h"
#include "characters/CustomerMood.h"
#include "characters/CustomerParameters.h"
#include "characters/PlaneProj.h"
#include "engine/Graphic.h"
#include "engine/RectTransform.h"
#include "engine/Resources.h"
#include "engine/Runtime.h"
#include "engine/SceneObject.h"
#include "engine/Sprite.h"
#include "engine/TypeRegistry.h"
#include "framework/CatalogueEvents.h"
#include "framework/CatmullRom.h"
#include "framework/EventHolder.h"
#include "framework/GameEventSystem.h"
#include "hud/ScoreBar_UI.h"
#include "hud/SpinningHeart_UI.h"
#include "hud/VFXManager.h"

namespace {

constexpr int kFlights = 100;
constexpr int kSteps = 1000;

// Takes Timed's result as the total seconds of kSteps calls: 0.05 s becomes 0.05 * 1e6 / 1000 = 50
// microseconds a step.
template <class Step>
double MicrosecondsPerStep(Step&& step) {
    return benchtiming::Timed(kSteps, step) * 1e6 / kSteps;
}

void BM_CurveMoverStepWith100RectFlights(benchmark::State& state) {
    RegisterGameTypes(engine::TypeRegistry::Global());
    auto runtime = std::make_unique<engine::Runtime>();
    std::vector<engine::RectTransform*> rects;
    for (int i = 0; i < kFlights; ++i)
        rects.push_back(engine::SceneObject::Create("Heart")->AddComponent<engine::RectTransform>());
    // Long flights, so none arrives while measured.
    for (int i = 0; i < kFlights; ++i)
        MoveTransformWithCMR::MoveRectTransform(rects[i], glm::vec2(i, 0), glm::vec2(500, 900), 1000000000,
                                                1.0f, nullptr);
    // Brings the flights to 0.5 s before measuring, the same moment the hand loop uses for its t.
    runtime->Step(0.5f);
    MoveTransformWithCMR* mover = MoveTransformWithCMR::Instance();
    const glm::vec3 end(500, 900, 0);
    double moverUs = 0.0, handUs = 0.0, allocations = 0.0;
    for (auto _ : state) {
        // Read around the whole batch and divided by kSteps, so 500 allocations over 1000 steps
        // would be reported as 0.5 a step. The hand loop runs after the second reading and is not
        // counted.
        const long long before = benchalloc::allocations.load();
        // Calls the mover directly, with no runtime step in between, so the rest of the engine's
        // frame stays out of the time.
        moverUs = MicrosecondsPerStep([mover] { mover->OnFrame(); });
        allocations = static_cast<double>(benchalloc::allocations.load() - before) / kSteps;
        handUs = MicrosecondsPerStep([&] {
            // The flights were given a duration of 1000000000 ms, which is 1000000 s, so half a
            // second in t is 0.0000005.
            const float t = 0.5f / 1000000.0f;
            // The test compares before it decrements, so the body sees 99 down to 0 and the loop
            // ends cleanly at zero.
            for (int i = kFlights; i-- > 0;) {
                const glm::vec3 start(static_cast<float>(i), 0.0f, 0.0f);
                glm::vec3 p0, p3;
                // The outer control points are worked out anew for each flight on each step, so
                // the hand loop pays for them as well as for the curve.
                MoveTransformWithCMR::CalculateControlPoints(start, end, 1.0f, p0, p3);
                const glm::vec3 p = KTN::CatmullRom::Get(p0, start, end, p3, t);
                rects[i]->SetAnchoredPosition({p.x, p.y});
            }
        });
    }
    // Each pass of the state loop overwrites these values, so the counters show the last pass and
    // not an average of the three.
    state.counters["mover_us_per_step"] = moverUs;
    state.counters["hand_loop_us_per_step"] = handUs;
    // Above 1 the mover is the slower side: 60 us against 40 us gives 1.5. A hand time of zero
    // reports 0 instead of dividing by it.
    state.counters["ratio"] = handUs > 0.0 ? moverUs / handUs : 0.0;
    state.counters["mover_allocs_per_step"] = allocations;
}
// Three passes are enough because each one already runs 1000 steps of both sides. The time the
// library prints covers both sides together, so the comparison has to be read from the counters.
BENCHMARK(BM_CurveMoverStepWith100RectFlights)->Iterations(3)->Unit(benchmark::kMillisecond);

constexpr int kHearts = 10;
constexpr int kRounds = 200;

// Ten checkout hearts raised in one frame: the manager spawns each from its pool and starts its flight; the
// hand-written way copies each heart from the template under the canvas with the same look and flight. The
// flights land and the hearts go back (or are destroyed) between rounds, untimed.
void BM_TenCheckoutHeartsPooledAgainstInstantiated(benchmark::State& state) {
    RegisterGameTypes(engine::TypeRegistry::Global());
    auto runtime = std::make_unique<engine::Runtime>();
    runtime->GetResources().Add("Parameters/GameParameters", std::make_unique<GameParameters>());
    engine::SceneObject::Create("Projection")->AddComponent<PlaneProj>();
    engine::Sprite normal, golden;
    engine::SceneObject* heartObject = engine::SceneObject::Create("HeartTemplate");
    heartObject->AddComponent<engine::RectTransform>();
    engine::SceneObject::Create("Image", heartObject->GetTransform())->AddComponent<engine::Image>();
    auto* heart = heartObject->AddComponent<SpinningHeart_UI>();
    heart->normalImage = &normal;
    heart->goldenImage = &golden;
    auto* canvas = engine::SceneObject::Create("Overlay")->AddComponent<engine::RectTransform>();
    engine::SceneObject* managerObject = engine::SceneObject::Create("VFX");
    // Inactive while its fields are filled in, so the manager first becomes active with its heart
    // template and canvases already set.
    managerObject->SetActive(false);
    auto* vfx = managerObject->AddComponent<VFXManager>();
    vfx->spinningHeartFeedback = heart;
    vfx->overlayVFXCanvas = canvas;
    vfx->heartsVFXCanvas = canvas;
    managerObject->SetActive(true);
    // Every shift scene has a score bar; without one the manager would search the scene for it each heart.
    engine::SceneObject::Create("ScoreBar")->AddComponent<ScoreBar_UI>();
    CustomerParameters parameters;
    engine::SceneObject* customerObject = engine::SceneObject::Create("Guest");
    customerObject->AddComponent<Character>();
    auto* customer = customerObject->AddComponent<Customer>();
    customer->parameters = &parameters;
    auto* mood = customerObject->AddComponent<CustomerMood>();
    customer->mood = mood;
    mood->InitWithHeartsAndCustomer(2, 4, customer);
    // One frame before measuring, so the new objects' first step falls outside the timed rounds.
    runtime->Step(0.1f);
    KTN::EventHolder& events = KTN::GameEventSystem::Events();
    // Plays 20 frames of 0.05 s, one second in all, which is twice the 500 ms flight given to the
    // copied hearts below. Shortening it below the flight time would leave hearts in the air when
    // the next round starts.
    auto land = [&runtime] { runtime->StepFrames(20, 0.05f); };

    double pooledUs = 0.0, copiedUs = 0.0;
    for (auto _ : state) {
        // The median of 200 rounds, turned from seconds into microseconds for ten hearts, so a few
        // slow rounds hardly move the result.
        pooledUs = benchtiming::MedianSeconds(
                       kRounds,
                       [&] {
                           // The manager is reached through the event, as in play, so the cost of
                           // raising it is part of the pooled time.
                           for (int i = 0; i < kHearts; ++i) events.customerHeartCheckedout.Invoke(customer);
                       },
                       land) *
                   1e6;
        // Keeps the round's copies so that the untimed part can destroy them. The space is
        // reserved here, and clear() keeps it, so push_back does not allocate inside the timed
        // part.
        std::vector<engine::SceneObject*> copies;
        copies.reserve(kHearts);
        copiedUs = benchtiming::MedianSeconds(
                       kRounds,
                       [&] {
                           for (int i = 0; i < kHearts; ++i) {
                               SpinningHeart_UI* copy = engine::Instantiate(heart, canvas->GetTransform());
                               copy->SetTrailVisibility(true);
                               copy->SetForNormalHeart();
                               // The arrival callback captures nothing, so it holds no reference
                               // to the copy; it raises the event with a fixed value of 1.
                               MoveTransformWithCMR::MoveRectTransform(
                                   copy->GetSceneObject()->GetComponent<engine::RectTransform>(), {0, 0},
                                   {500, 900}, 500, -1.0f, [] {
                                       KTN::GameEventSystem::Events().checkoutHeartReachedScore.Invoke(1.0f);
                                   });
                               copies.push_back(copy->GetSceneObject());
                           }
                       },
                       [&] {
                           // The order matters: the flights land first, so their callbacks have
                           // run and no flight is left moving a heart when it is destroyed. The
                           // list is emptied so that no heart is destroyed twice, and the last
                           // step lets the destruction settle before the next timed round.
                           land();
                           for (engine::SceneObject* copy : copies) engine::Destroy(copy);
                           copies.clear();
                           runtime->Step(0.05f);
                       }) *
                   1e6;
    }
    // As above, the last pass is what is reported. A speedup of 3 means that ten copies took three
    // times as long as ten pooled hearts, for example 120 us against 40 us.
    state.counters["pooled_us_per_10"] = pooledUs;
    state.counters["instantiated_us_per_10"] = copiedUs;
    state.counters["speedup"] = pooledUs > 0.0 ? copiedUs / pooledUs : 0.0;
}
BENCHMARK(BM_TenCheckoutHeartsPooledAgainstInstantiated)->Iterations(3)->Unit(benchmark::kMillisecond);

}  // namespace
