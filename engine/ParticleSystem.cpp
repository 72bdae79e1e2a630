#include "engine/ParticleSystem.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/FieldVisitor.h"
#include "engine/PerRuntime.h"
#include "engine/SceneObject.h"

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
        std::erase_if(playing, [](const Ref<ParticleSystem>& ref) {
            ParticleSystem* system = ref.Get();
            if (system && system->playing) return false;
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
}

void ParticleSystem::OnEnabled() {
    if (awoken) return;
    awoken = true;
    if (playOnAwake) Play(false);
}

template <class F>
void ParticleSystem::ForTree(bool withChildren, F&& action) {
    action(*this);
    if (!withChildren || !GetSceneObject()) return;
    for (ParticleSystem* child : GetSceneObject()->GetComponentsInChildren<ParticleSystem>(true))
        if (child != this) action(*child);
}

void ParticleSystem::Play(bool withChildren) {
    ForTree(withChildren, [](ParticleSystem& system) {
        if (system.playing) return;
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
    ForTree(withChildren, [](ParticleSystem& system) { system.count = 0; });
}

void ParticleSystem::Emit(int particles) {
    if (particles > 0) count += particles;
}

bool ParticleSystem::Advance(float seconds) {
    if (!playing) return false;
    float step = seconds;
    if (!loop) step = std::min(step, std::max(duration - elapsed, 0.0f));
    elapsed += seconds;
    owed += std::max(rateOverTime, 0.0f) * step;
    // A little slack: rates times frame times are sums of floats.
    const float whole = std::floor(owed + 1e-4f);
    count += static_cast<int>(whole);
    owed = std::max(owed - whole, 0.0f);
    if (!loop && elapsed + 1e-6f >= duration) playing = false;
    return playing;
}

}  // namespace engine
