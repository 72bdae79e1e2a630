#pragma once
#include <vector>

#include "engine/Object.h"
#include "engine/Routine.h"
#include "engine/TypeInfo.h"
#include "framework/AutoDespawnPool.h"

namespace engine {
class ParticleSystem;
}

// A pooled particle effect: silent in its pool, its particle systems play while it is out.
class ParticleVFX : public KTN::AutoDespawnPoolableComponent {
public:
    ENGINE_TYPE(ParticleVFX, KTN::AutoDespawnPoolableComponent)

    // Every particle system of the object and its children, looked up on first use.
    const std::vector<engine::Ref<engine::ParticleSystem>>& Particles();
    void OnSpawn() override;
    void OnDespawn() override;
    engine::Routine OnFirstFrame() override;
    // Plays or stops one particle system; nothing for none.
    static void SetPlaying(engine::ParticleSystem* system, bool play);

private:
    void PlayAll(bool play);
    std::vector<engine::Ref<engine::ParticleSystem>> _particles;
    bool lookedUp = false;
};
