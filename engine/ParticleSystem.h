#pragma once
#include <glm/glm.hpp>
#include <vector>

#include "engine/Color.h"
#include "engine/Component.h"
#include "engine/Renderer.h"
#include "engine/TypeInfo.h"

namespace engine {

// A particle emitter kept as state: while it plays (stepped in the animation phase by scaled time, and
// held while its object is inactive or it is disabled) it emits `rateOverTime` particles a second; without
// `loop` it stops once `duration` seconds have passed. `particleCount` counts the particles emitted since
// the last Clear. Each particle leaves the object's position at `startSpeed` units a second, in a direction
// of the object's plane that turns by the golden angle from one particle to the next (so a burst spreads
// evenly, the same in every run, and draws nothing from the game's random source), and lives
// `startLifetime` seconds, `startSize` units across in `startColor`; a stopped system's particles live on.
// Play, Stop and Clear act on the systems of the child objects too unless told otherwise.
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
    float startLifetime = 5.0f;
    float startSize = 1.0f;
    Color startColor = Color::white;

    struct Particle {
        glm::vec3 position{0.0f};  // in the object's space
        glm::vec3 velocity{0.0f};
        float age = 0.0f;
    };

    void Play(bool withChildren = true);
    // Emission stops; emitted particles stay until Clear.
    void Stop(bool withChildren = true);
    void Clear(bool withChildren = true);
    void Emit(int count);
    bool isPlaying() const { return playing; }
    int particleCount() const { return count; }
    float time() const { return elapsed; }
    // The particles alive now, oldest first.
    const std::vector<Particle>& particles() const { return live; }

private:
    friend class ParticleSystems;
    // Advances by `seconds`; false once it stopped.
    bool Advance(float seconds);
    void Spawn(int particles);
    template <class F>
    void ForTree(bool withChildren, F&& action);

    bool playing = false;
    bool awoken = false;
    bool listed = false;
    float elapsed = 0.0f;
    float owed = 0.0f;  // fraction of a particle carried to the next step
    int count = 0;
    unsigned serial = 0;  // particles spawned, which turns the next one's direction
    std::vector<Particle> live;
};

// Draws the particles of the ParticleSystem on its object: each its sprite (a square without one) at the
// particle's size, tinted by the particle's colour and the renderer's.
class ParticleRenderer : public Renderer {
public:
    ENGINE_TYPE(ParticleRenderer, Renderer)
    void Describe(FieldVisitor& visitor) override;

    Ref<Sprite> sprite;
    const Sprite* DrawnSprite() const override { return sprite.Get(); }
};

}  // namespace engine
