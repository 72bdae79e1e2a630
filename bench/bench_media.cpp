// Hot paths of the media layer: a frame of many running tweens, and a frame of many animators.
#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "bench/Timing.h"
#include "engine/Animator.h"
#include "engine/Resources.h"
#include "engine/Runtime.h"
#include "engine/SpriteRenderer.h"
#include "engine/Transform.h"
#include "engine/Tween.h"
#include "engine/TypeRegistry.h"

using namespace engine;

namespace {

// Each benchmark fills a runtime with objects, takes one step outside the measurement so that
// first-frame work is not counted, then measures single steps of this fixed length. The tween
// benchmark supplies its own times, so its reference loop can run in the same iteration without
// adding to the reported frame. The animator benchmark uses the library's clock, which also covers
// setting the triggers.
constexpr float kFrame = 1.0f / 60.0f;

// A frame of 1,000 endless back-and-forth tweens: positions (world and local), scales, rotations, sprite
// colours and plain values, a sixth of each.
void BM_Tweens1000(benchmark::State& state) {
    Runtime runtime;
    float sink = 0.0f;
    SceneObject* parent = SceneObject::Create("Parent");
    // The offset keeps world and local coordinates apart, so the world and local moves below don't
    // work with the same numbers.
    parent->GetTransform()->localPosition = {1, 2, 0};
    for (int i = 0; i < 1000; ++i) {
        SceneObject* object = SceneObject::Create("Tweened", parent->GetTransform());
        Transform* transform = object->GetTransform();
        // Runs from 0 to 6, which gives durations of 1 to 7 seconds and keeps the tweens from all
        // turning on the same frame. For i = 13, f is 6 and the kind is 1: a local move to {0, 6,
        // 1} over 7 seconds.
        const float f = static_cast<float>(i % 7);
        TweenHandle tween;
        switch (i % 6) {
            case 0:
                tween = Tweens::MoveTo(transform, {f, 1, 0}, 1.0f + f);
                break;
            case 1:
                tween = Tweens::LocalMoveTo(transform, {0, f, 1}, 1.0f + f);
                break;
            case 2:
                tween = Tweens::ScaleTo(transform, glm::vec3(2.0f), 1.0f + f);
                break;
            case 3:
                tween = Tweens::LocalRotateTo(transform, {0, 0, 90.0f + f}, 1.0f + f);
                break;
            case 4:
                tween = Tweens::ColorTo(object->AddComponent<SpriteRenderer>(), Color::red, 1.0f + f);
                break;
            default:
                tween = Tweens::Value(object, 0.0f, f, 1.0f + f, [&sink](float v) { sink += v; });
                break;
        }
        // Endless loops keep all 1,000 tweens running however many iterations are measured. The
        // kind i % 6 has the same parity as i, so kinds 0, 2 and 4 get OutQuad and the others
        // InOutSine.
        tween->SetLoops(-1, LoopType::Yoyo).SetEase(i % 2 ? Ease::InOutSine : Ease::OutQuad);
    }
    runtime.Step(kFrame);
    // The reference: 1,000 floats along the same curves (durations, loops and eases), in a plain loop.
    struct Curve {
        float duration, elapsed, value;
        Ease ease;
    };
    std::vector<Curve> curves;
    // Repeats the duration and ease formulas of the tweens above; change both together or the
    // ratio compares different curves.
    for (int i = 0; i < 1000; ++i)
        curves.push_back(
            {1.0f + static_cast<float>(i % 7), 0.0f, 0.0f, i % 2 ? Ease::InOutSine : Ease::OutQuad});
    auto loop = [&curves] {
        for (Curve& c : curves) {
            c.elapsed += kFrame;
            // With a duration of 2 and 3.5 seconds elapsed, loops is 1.75: one whole pass and t =
            // 0.75. The odd pass runs backwards, so t becomes 0.25.
            const float loops = c.elapsed / c.duration;
            const auto whole = static_cast<int>(loops);
            float t = loops - static_cast<float>(whole);
            if (whole % 2 == 1) t = 1.0f - t;  // yoyo
            c.value = 2.0f * EaseValue(c.ease, t);
        }
        benchmark::ClobberMemory();
    };
    double frames = 0, loops = 0;
    for (auto _ : state) {
        // The step and the reference are timed one after the other, so a slow spell of the machine
        // tends to affect both.
        const double frame = benchtiming::Seconds([&] { runtime.Step(kFrame); });
        loops += benchtiming::Seconds(loop);
        frames += frame;
        state.SetIterationTime(frame);
    }
    // Together with the additions in the callbacks, this keeps the value tweens' results in use.
    benchmark::DoNotOptimize(sink);
    state.SetItemsProcessed(state.iterations() * 1000);
    state.counters["reference_us"] = loops / static_cast<double>(state.iterations()) * 1e6;
    // A ratio of the two sums, not a mean of per-frame ratios; it is 0 if the reference took no
    // measurable time.
    state.counters["ratio"] = loops > 0 ? frames / loops : 0.0;
}
BENCHMARK(BM_Tweens1000)->UseManualTime()->Unit(benchmark::kMicrosecond);

// Counts its state's updates.
class CountingBehaviour : public StateMachineBehaviour {
public:
    ENGINE_TYPE(CountingBehaviour, StateMachineBehaviour)
    void OnPhaseUpdate(Animator&, const AnimatorStateInfo& info, int) override {
        ++updates;
        seen += info.normalizedTime;
    }
    int updates = 0;
    float seen = 0.0f;
};

// A frame of 500 animators of a three-state controller (idle, waving on a trigger, back by exit time,
// and a bool-driven walk), one behaviour each; a tenth get the trigger each frame.
void BM_Animators500(benchmark::State& state) {
    TypeRegistry::Global().Register<CountingBehaviour>();
    Runtime runtime;
    auto controller = std::make_unique<AnimatorController>();
    using Kind = AnimatorControllerParameterType;
    controller->parameters = {{"wave", Kind::Trigger, 0, 0, false}, {"walking", Kind::Bool, 0, 0, false}};
    AnimatorControllerLayer layer;
    AnimatorState idle;
    idle.name = "idle";
    idle.loop = true;
    idle.behaviours.push_back({"CountingBehaviour", std::make_shared<CountingBehaviour>()});
    idle.transitions.push_back({"waving", {{AnimatorConditionMode::If, "wave", 0}}, false, 1.0f, 0.1f});
    idle.transitions.push_back({"walking", {{AnimatorConditionMode::If, "walking", 0}}, false, 1.0f, 0.0f});
    AnimatorState waving;
    waving.name = "waving";
    waving.length = 0.5f;
    // Has no condition: the state is left at exit time 1, the end of its 0.5 seconds, or about 30
    // frames.
    waving.transitions.push_back({"idle", {}, true, 1.0f, 0.1f});
    AnimatorState walking;
    walking.name = "walking";
    walking.loop = true;
    walking.transitions.push_back(
        {"idle", {{AnimatorConditionMode::IfNot, "walking", 0}}, false, 1.0f, 0.0f});
    // The states are copied here, and the layer on the next line, so later changes to the local
    // variables would not reach the controller.
    layer.states = {idle, waving, walking};
    controller->layers = {layer};
    auto* asset =
        static_cast<AnimatorController*>(runtime.GetResources().Add("Bench/Crowd", std::move(controller)));
    std::vector<Animator*> animators;
    for (int i = 0; i < 500; ++i) {
        auto* animator = SceneObject::Create("Customer")->AddComponent<Animator>();
        // All 500 animators point at the same controller asset.
        animator->runtimeAnimatorController = asset;
        animators.push_back(animator);
    }
    // Hashed once, so the measured loop passes a number rather than a string.
    const int wave = Animator::StringToHash("wave");
    runtime.Step(kFrame);
    size_t next = 0;
    for (auto _ : state) {
        // The position carries over between frames: the first frame starts at 0, the second at
        // 350, the third at 200. As 7 and 500 share no factor, 500 steps reach every animator
        // once, so each gets the trigger once in ten frames.
        for (int i = 0; i < 50; ++i, next = (next + 7) % animators.size()) animators[next]->SetTrigger(wave);
        runtime.Step(kFrame);
    }
    state.SetItemsProcessed(state.iterations() * 500);
}
BENCHMARK(BM_Animators500)->Unit(benchmark::kMicrosecond);

}  // namespace
