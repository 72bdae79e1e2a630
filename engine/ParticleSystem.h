#pragma once
#include "engine/Component.h"
#include "engine/Renderer.h"
#include "engine/TypeInfo.h"

namespace engine {

// A particle emitter kept as state: while it plays (stepped in the animation phase by scaled time, and
// held while its object is inactive or it is disabled) it emits `rateOverTime` particles a second; without
// `loop` it stops once `duration` seconds have passed. `particleCount` counts the particles emitted since
// the last Clear. Play, Stop and Clear act on the systems of the child objects too unless told otherwise.
class ParticleSystem : public Component {
public:
    ENGINE_TYPE(ParticleSystem, Component)
    ~ParticleSystem() override;
    void Describe(FieldVisitor& visitor) override;
    void OnEnabled() override;

    float duration = 5.0f;
    bool loop = true;
    bool playOnAwake = true;
    float startSpeed = 5.0f;
    float rateOverTime = 10.0f;

    void Play(bool withChildren = true);
    // Emission stops; emitted particles stay until Clear.
    void Stop(bool withChildren = true);
    void Clear(bool withChildren = true);
    void Emit(int count);
    bool isPlaying() const { return playing; }
    int particleCount() const { return count; }
    float time() const { return elapsed; }

private:
    friend class ParticleSystems;
    // Advances by `seconds`; false once it stopped.
    bool Advance(float seconds);
    template <class F>
    void ForTree(bool withChildren, F&& action);

    bool playing = false;
    bool awoken = false;
    bool listed = false;
    float elapsed = 0.0f;
    float owed = 0.0f;  // fraction of a particle carried to the next step
    int count = 0;
};

// Draws the particles of the ParticleSystem on its object.
class ParticleRenderer : public Renderer {
public:
    ENGINE_TYPE(ParticleRenderer, Renderer)
};

}  // namespace engine
