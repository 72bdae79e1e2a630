/*
 * Emits, moves and ages particles, and keeps a list per runtime of the systems that need stepping.
 * Play and Emit put a system on that list; the animation phase then calls Advance on the listed
 * ones that are active and enabled, and drops those that neither play nor have live particles.
 * Advance handles the living particles before it emits new ones through Spawn, which Emit shares.
 * The `listed` flag must agree with the list, or a system would be stepped twice a frame or not at
 * all.
 */
#include "engine/ParticleSystem.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/FieldVisitor.h"
#include "engine/PerRuntime.h"
#include "engine/SceneObject.h"
#include "engine/Sprite.h"

namespace engine {

// The particle systems of one runtime that play, stepped once a frame in the animation phase.
class ParticleSystems {
public:
    static ParticleSystems& Current() {
        return PerRuntime<ParticleSystems>::Current(
            Runtime::Phase::Animation, [] { return std::make_shared<ParticleSystems>(); },
            [](ParticleSystems& systems, Runtime& runtime) { systems.Step(runtime.Time().deltaTime); });
    }
    static ParticleSystems* TryCurrent() { return PerRuntime<ParticleSystems>::TryCurrent(); }

    void Add(ParticleSystem* system) {
        if (system->listed) return;
        system->listed = true;
        playing.emplace_back(system);
    }

private:
    void Step(float seconds) {
        // Advanced from a copy, as a system may start another; the copy keeps its room from frame to frame.
        stepping.assign(playing.begin(), playing.end());
        for (const Ref<ParticleSystem>& ref : stepping)
            if (ParticleSystem* system = ref.Get(); system && system->IsActiveAndEnabled())
                system->Advance(seconds);
        stepping.clear();
        // Clearing `listed` lets a later Play or Emit add the system again. An inactive system
        // that still plays keeps its entry, so it goes on where it was held.
        std::erase_if(playing, [](const Ref<ParticleSystem>& ref) {
            ParticleSystem* system = ref.Get();
            if (system && (system->playing || !system->live.empty())) return false;
            if (system) system->listed = false;
            return true;
        });
    }

    std::vector<Ref<ParticleSystem>> playing;
    std::vector<Ref<ParticleSystem>> stepping;
};

ParticleSystem::~ParticleSystem() = default;

void ParticleSystem::Describe(FieldVisitor& v) {
    Component::Describe(v);
    v.Field("duration", duration);
    v.Field("loop", loop);
    v.Field("playOnAwake", playOnAwake);
    v.Field("startSpeed", startSpeed);
    v.Field("rateOverTime", rateOverTime);
    v.Field("startLifetime", startLifetime);
    v.Field("startSize", startSize);
    v.Field("startColor", startColor);
}

void ParticleRenderer::Describe(FieldVisitor& v) {
    Renderer::Describe(v);
    v.Field("sprite", sprite);
}

void ParticleSystem::OnEnabled() {
    // Only the first enabling may start the system: one that was stopped stays stopped when its
    // object is switched off and on.
    if (awoken) return;
    awoken = true;
    if (playOnAwake) Play(false);
}

template <class F>
void ParticleSystem::ForTree(bool withChildren, F&& action) {
    action(*this);
    if (!withChildren || !GetSceneObject()) return;
    // The search may return this system too; the check keeps the action from running on it twice.
    for (ParticleSystem* child : GetSceneObject()->GetComponentsInChildren<ParticleSystem>(true))
        if (child != this) action(*child);
}

void ParticleSystem::Play(bool withChildren) {
    ForTree(withChildren, [](ParticleSystem& system) {
        if (system.playing) return;
        // A one-shot that ran out (duration 5, elapsed 5.02) starts over from 0; without this the
        // next Advance would end it at once.
        if (!system.loop && system.elapsed >= system.duration) system.elapsed = 0.0f;
        system.playing = true;
        ParticleSystems::Current().Add(&system);
    });
}

void ParticleSystem::Stop(bool withChildren) {
    ForTree(withChildren, [](ParticleSystem& system) {
        system.playing = false;
        system.elapsed = 0.0f;
        system.owed = 0.0f;
    });
}

void ParticleSystem::Clear(bool withChildren) {
    // Playing, elapsed and serial are left alone: a playing system goes on emitting, and its
    // directions carry on from the last particle.
    ForTree(withChildren, [](ParticleSystem& system) {
        system.count = 0;
        system.live.clear();
    });
}

void ParticleSystem::Emit(int particles) {
    if (particles <= 0) return;
    count += particles;
    Spawn(particles);
    // A stopped system is listed as well, since its burst must still move and age; Advance then
    // returns before the timed emission.
    if (!live.empty()) ParticleSystems::Current().Add(this);
}

void ParticleSystem::Spawn(int particles) {
    // More than a lifetime's worth at once would only be dropped again; the bound keeps a huge burst cheap.
    constexpr int kMostAlive = 10000;
    // Written as a negation so that a NaN lifetime is refused along with zero and negative ones.
    if (!(startLifetime > 0.0f)) return;
    particles = std::min(particles, kMostAlive);
    const float speed = std::isfinite(startSpeed) ? startSpeed : 0.0f;
    constexpr float kGoldenAngle = 2.39996323f;  // radians: pi times (3 - sqrt 5)
    for (int i = 0; i < particles; ++i, ++serial) {
        // The remainder keeps the angle below about 240,000 radians, where a float still tells
        // apart steps of 1/64 radian; the directions repeat after 100,000 particles.
        const float angle = kGoldenAngle * static_cast<float>(serial % 100000u);
        live.push_back({glm::vec3(0.0f), speed * glm::vec3(std::cos(angle), std::sin(angle), 0.0f), 0.0f});
    }
    // New particles join at the back, so the oldest go first: 9,990 alive plus 20 new drops the
    // first 10.
    if (live.size() > static_cast<size_t>(kMostAlive)) live.erase(live.begin(), live.end() - kMostAlive);
}

bool ParticleSystem::Advance(float seconds) {
    for (Particle& particle : live) {
        particle.age += seconds;
        particle.position += particle.velocity * seconds;
    }
    std::erase_if(live, [this](const Particle& particle) { return !(particle.age < startLifetime); });
    if (!playing) return false;
    float step = seconds;
    // A one-shot emits just for the time it has left: with duration 5, elapsed 4.9 and a step of
    // 0.2, it emits for 0.1 seconds.
    if (!loop) step = std::min(step, std::max(duration - elapsed, 0.0f));
    elapsed += seconds;
    // At 10 a second and steps of 0.016, owed grows by 0.16: the seventh step reaches 1.12, emits
    // one particle and carries 0.12.
    owed += std::max(rateOverTime, 0.0f) * step;
    // A little slack: rates times frame times are sums of floats.
    const float whole = std::floor(owed + 1e-4f);
    count += static_cast<int>(whole);
    Spawn(static_cast<int>(whole));
    // The slack can round 0.99995 up to 1, which would leave a small debt; it is held at zero.
    owed = std::max(owed - whole, 0.0f);
    if (!loop && elapsed + 1e-6f >= duration) playing = false;
    return playing;
}

}  // namespace engine
