// One fixed step of the physics world with 40 dynamic circle bodies falling under gravity and a kinematic
// knife sweeping through them (bodies moved, every pair of circles tested, contacts that began and ended
// reported), against a hand-written loop that integrates the same bodies and tests the same circle pairs,
// in one run: the step's time over the loop's ("vsLoop"), and the allocations of a step.
#include <benchmark/benchmark.h>

#include <cmath>
#include <vector>

#include "AllocationCount.h"
#include "Timing.h"
#include "engine/Collider2D.h"
#include "engine/Component.h"
#include "engine/PhysicsWorld.h"
#include "engine/Rigidbody2D.h"
#include "engine/Runtime.h"
#include "engine/SceneObject.h"
#include "engine/Transform.h"

namespace {

constexpr int kBodies = 40;
constexpr float kStep = 0.02f;
constexpr int kResetEvery = 200;  // steps before the bodies are put back at the top

double loopNanos = 0.0;

glm::vec2 Start(int i) {
    return {static_cast<float>(i % 8) * 1.1f, static_cast<float>(i / 8) * 1.1f + 4.0f};
}
glm::vec2 KnifeAt(long long step) {
    return {-1.0f + static_cast<float>(step % 100) * 0.1f, 3.0f};
}

// Counts what it hears, so the reports have a listener to call.
class Counter : public engine::Component {
public:
    ENGINE_TYPE(Counter, engine::Component)
    void OnContactBegan(engine::Collider*) override { ++began; }
    void OnContactEnded(engine::Collider*) override { ++ended; }
    long long began = 0, ended = 0;
};

void BM_HandLoop(benchmark::State& state) {
    struct Body {
        glm::vec2 position, velocity;
        float radius;
    };
    std::vector<Body> bodies(kBodies + 1);
    std::vector<unsigned char> touching((kBodies + 1) * (kBodies + 1), 0);
    long long step = 0, changes = 0;
    const auto reset = [&] {
        for (int i = 0; i < kBodies; ++i) bodies[i] = {Start(i), {0, 0}, 0.5f};
        bodies[kBodies] = {KnifeAt(0), {0, 0}, 0.1f};
    };
    reset();
    const double seconds = benchtiming::Seconds([&] {
        for (auto _ : state) {
            if (++step % kResetEvery == 0) reset();
            bodies[kBodies].position = KnifeAt(step);
            for (int i = 0; i < kBodies; ++i) {
                bodies[i].velocity.y += -9.81f * kStep;
                bodies[i].position += bodies[i].velocity * kStep;
            }
            for (int i = 0; i <= kBodies; ++i)
                for (int j = i + 1; j <= kBodies; ++j) {
                    const glm::vec2 d = bodies[i].position - bodies[j].position;
                    const float reach = bodies[i].radius + bodies[j].radius;
                    const unsigned char now = d.x * d.x + d.y * d.y <= reach * reach;
                    unsigned char& was = touching[i * (kBodies + 1) + j];
                    changes += now != was;
                    was = now;
                }
            benchmark::DoNotOptimize(changes);
        }
    });
    loopNanos = seconds * 1e9 / static_cast<double>(state.iterations());
}
BENCHMARK(BM_HandLoop)->Unit(benchmark::kMicrosecond);

void BM_PhysicsStep(benchmark::State& state) {
    engine::Runtime runtime;
    std::vector<engine::Transform*> limes;
    for (int i = 0; i < kBodies; ++i) {
        engine::SceneObject* lime = engine::SceneObject::Create("Lime");
        lime->GetTransform()->localPosition = {Start(i), 0.0f};
        lime->AddComponent<engine::CircleCollider2D>()->radius = 0.5f;
        lime->AddComponent<engine::Rigidbody2D>();
        lime->AddComponent<Counter>();
        limes.push_back(lime->GetTransform());
    }
    engine::SceneObject* knife = engine::SceneObject::Create("Knife");
    knife->AddComponent<engine::CircleCollider2D>()->radius = 0.1f;
    auto* blade = knife->AddComponent<engine::Rigidbody2D>();
    blade->bodyType = engine::RigidbodyType2D::Kinematic;
    auto* heard = knife->AddComponent<Counter>();
    engine::PhysicsWorld& world = engine::PhysicsWorld::Current();
    const auto reset = [&] {
        for (int i = 0; i < kBodies; ++i) {
            limes[i]->localPosition = {Start(i), 0.0f};
            limes[i]->GetSceneObject()->GetComponent<engine::Rigidbody2D>()->velocity = {0, 0};
        }
    };
    long long step = 0;
    for (; step < kResetEvery - 1; ++step) {  // the lists grow to their size once, before the timing
        blade->MovePosition(KnifeAt(step));
        world.Step(kStep);
    }
    const long long before = benchalloc::allocations.load();
    const double seconds = benchtiming::Seconds([&] {
        for (auto _ : state) {
            if (++step % kResetEvery == 0) reset();
            blade->MovePosition(KnifeAt(step));
            world.Step(kStep);
        }
    });
    const double nanos = seconds * 1e9 / static_cast<double>(state.iterations());
    state.counters["allocsPerStep"] = static_cast<double>(benchalloc::allocations.load() - before) /
                                      static_cast<double>(state.iterations());
    if (loopNanos > 0.0) state.counters["vsLoop"] = nanos / loopNanos;
    state.counters["knifeContacts"] = static_cast<double>(heard->began);
}
BENCHMARK(BM_PhysicsStep)->Unit(benchmark::kMicrosecond);

}  // namespace
