#include "hud/ParticleVFX.h"

#include "engine/ParticleSystem.h"
#include "engine/SceneObject.h"

const std::vector<engine::Ref<engine::ParticleSystem>>& ParticleVFX::Particles() {
    if (!lookedUp) {
        lookedUp = true;
        for (engine::ParticleSystem* system :
             GetSceneObject()->GetComponentsInChildren<engine::ParticleSystem>(true))
            _particles.emplace_back(system);
    }
    return _particles;
}

void ParticleVFX::SetPlaying(engine::ParticleSystem* system, bool play) {
    if (system == nullptr) return;
    if (play)
        system->Play();
    else
        system->Stop();
}

void ParticleVFX::PlayAll(bool play) {
    for (const engine::Ref<engine::ParticleSystem>& ref : Particles()) SetPlaying(ref.Get(), play);
}

void ParticleVFX::OnSpawn() {
    PlayAll(true);
}

void ParticleVFX::OnDespawn() {
    PlayAll(false);
}

engine::Routine ParticleVFX::OnFirstFrame() {
    PlayAll(false);
    return {};
}
