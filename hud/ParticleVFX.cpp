/*
 * Plays and stops the particle systems under an object as it is spawned and despawned. The heart
 * variant also takes its material, position and sorting order from a customer.
 */
#include "hud/ParticleVFX.h"

#include "characters/Character.h"
#include "characters/Customer.h"
#include "characters/CustomerMood.h"
#include "characters/PlaneProj.h"
#include "engine/FieldVisitor.h"
#include "engine/Material.h"
#include "engine/ParticleSystem.h"
#include "engine/SceneObject.h"
#include "engine/Transform.h"

// The flag, not the list, marks the search as done, so an object without systems is not searched
// again. Systems added later are not picked up.
const std::vector<engine::Ref<engine::ParticleSystem>>& ParticleVFX::Particles() {
    if (!lookedUp) {
        lookedUp = true;
        for (engine::ParticleSystem* system :
             GetSceneObject()->GetComponentsInChildren<engine::ParticleSystem>(true))
            _particles.emplace_back(system);
    }
    return _particles;
}

// The kept references can turn null, so null is skipped here.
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

// Stops the systems at the start, so that they wait for OnSpawn.
engine::Routine ParticleVFX::OnFirstFrame() {
    PlayAll(false);
    return {};
}

void InWorldHeartVFX::Describe(engine::FieldVisitor& v) {
    ParticleVFX::Describe(v);
    v.Field("goldHeartMaterial", goldHeartMaterial);
    v.Field("normalHeartMaterial", normalHeartMaterial);
}

engine::ParticleRenderer* InWorldHeartVFX::Renderer() {
    if (!_renderer.Get())
        _renderer = GetSceneObject()->GetComponentInChildren<engine::ParticleRenderer>(true);
    return _renderer.Get();
}

// Does nothing for a customer that is gone or has no mood. Without a character the customer's own
// position stands in for the balloon anchor.
void InWorldHeartVFX::InitForCustomer(Customer* customer) {
    if (!engine::IsAlive(customer) || !customer->mood.Get()) return;
    if (engine::ParticleRenderer* renderer = Renderer())
        renderer->SetSharedMaterial(customer->mood->IsGolden() ? goldHeartMaterial.Get()
                                                               : normalHeartMaterial.Get());
    Character* character = customer->GetCharacter();
    glm::vec3 position =
        character ? character->GetBalloonAnchorPosition() : customer->GetTransform()->GetPosition();
    // The shift comes before the sorting order is worked out, so the order belongs to the final z:
    // an anchor at z 2 is sorted as 2.1.
    position.z += 0.1f;
    GetTransform()->SetPosition(position);
    if (PlaneProj* projection = PlaneProj::Instance())
        SetSortingOrder(projection->GetSortingOrder(position.z));
}

void InWorldHeartVFX::SetSortingOrder(int order) {
    if (engine::ParticleRenderer* renderer = Renderer()) renderer->sortingOrder = order;
}
