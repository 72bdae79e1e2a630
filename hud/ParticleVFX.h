#pragma once
#include <vector>

#include "engine/Object.h"
#include "engine/Routine.h"
#include "engine/TypeInfo.h"
#include "framework/AutoDespawnPool.h"

namespace engine {
class Material;
class ParticleRenderer;
class ParticleSystem;
}  // namespace engine
class Customer;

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

// The burst of hearts over a customer whose mood rose (and the particles of a mood drop): golden hearts for
// a golden customer, drawn at the customer's balloon anchor.
class InWorldHeartVFX : public ParticleVFX {
public:
    ENGINE_TYPE(InWorldHeartVFX, ParticleVFX)
    void Describe(engine::FieldVisitor& visitor) override;

    // The first particle renderer of the object or its children, looked up on first use.
    engine::ParticleRenderer* Renderer();
    // Takes the customer's look and place; nothing without a customer or its mood.
    void InitForCustomer(Customer* customer);
    void SetSortingOrder(int order);

    engine::Ref<engine::Material> goldHeartMaterial;
    engine::Ref<engine::Material> normalHeartMaterial;

private:
    engine::Ref<engine::ParticleRenderer> _renderer;
};
