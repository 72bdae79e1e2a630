#include "hud/SpinningHeart_UI.h"

#include "engine/FieldVisitor.h"
#include "engine/Graphic.h"
#include "engine/Material.h"
#include "engine/ParticleSystem.h"
#include "engine/SceneObject.h"
#include "engine/Sprite.h"
#include "engine/Time.h"
#include "engine/Transform.h"
#include "hud/ParticleVFX.h"

void SpinningHeart_UI::Describe(engine::FieldVisitor& v) {
    AutoDespawnPoolableComponent::Describe(v);
    v.Field("rotateDuration", rotateDuration);
    v.Field("spinCurve", spinCurve);
    v.Field("scaleCurve", scaleCurve);
    v.Field("goldenImage", goldenImage);
    v.Field("normalImage", normalImage);
    v.Field("goldenParticleMaterial", goldenParticleMaterial);
    v.Field("normalParticleMaterial", normalParticleMaterial);
    v.Field("uiParticleSystem", uiParticleSystem);
}

engine::ParticleSystem* SpinningHeart_UI::Particles() {
    if (!particlesLookedUp) {
        particlesLookedUp = true;
        _particles = GetSceneObject()->GetComponentInChildren<engine::ParticleSystem>(true);
    }
    return _particles.Get();
}

engine::ParticleRenderer* SpinningHeart_UI::ParticleRendererOf() {
    if (!rendererLookedUp) {
        rendererLookedUp = true;
        _renderer = GetSceneObject()->GetComponentInChildren<engine::ParticleRenderer>(true);
    }
    return _renderer.Get();
}

engine::Image* SpinningHeart_UI::ImageOf() {
    if (!imageLookedUp) {
        imageLookedUp = true;
        _image = GetSceneObject()->GetComponentInChildren<engine::Image>(true);
        if (engine::Image* image = _image.Get()) _imageTransform = image->GetTransform();
    }
    return _image.Get();
}

void SpinningHeart_UI::SetLook(engine::Sprite* sprite, engine::Material* material) {
    if (engine::Image* image = ImageOf()) image->sprite = sprite;
    if (engine::ParticleRenderer* renderer = ParticleRendererOf()) renderer->SetSharedMaterial(material);
    if (engine::ParticleRenderer* trail = uiParticleSystem.Get()) trail->SetSharedMaterial(material);
}

void SpinningHeart_UI::SetForGoldenHeart() {
    SetLook(goldenImage.Get(), goldenParticleMaterial.Get());
}

void SpinningHeart_UI::SetForNormalHeart() {
    SetLook(normalImage.Get(), normalParticleMaterial.Get());
}

void SpinningHeart_UI::SetTrailVisibility(bool visible) {
    ParticleVFX::SetPlaying(Particles(), visible);
}

void SpinningHeart_UI::OnSpawn() {
    rotateFactor = 0.0f;
    timeElapsed = 0.0f;
    if (engine::Image* image = ImageOf()) image->SetEnabled(true);
    isActive = true;
}

void SpinningHeart_UI::OnDespawn() {
    isActive = false;
    if (engine::Image* image = ImageOf()) image->SetEnabled(false);
    ParticleVFX::SetPlaying(Particles(), false);
}

engine::Routine SpinningHeart_UI::OnFirstFrame() {
    if (engine::Image* image = ImageOf()) image->SetEnabled(false);
    ParticleVFX::SetPlaying(Particles(), false);
    return {};
}

void SpinningHeart_UI::OnFrame() {
    if (!isActive) return;
    const float frame = engine::Time::DeltaTime();
    timeElapsed += frame;
    rotateFactor += frame;
    if (rotateFactor > rotateDuration) rotateFactor = 0.0f;
    const float life = static_cast<float>(timeToLive) / 1000.0f;
    const float size = scaleCurve.Evaluate(life > 0.0f ? timeElapsed / life : 1.0f);
    const float spin = spinCurve.Evaluate(rotateDuration > 0.0f ? rotateFactor / rotateDuration : 0.0f);
    // The image was looked up in the first frame, before any OnFrame.
    if (engine::Transform* transform = _imageTransform.Get())
        transform->localScale = {size * spin, size, 1.0f};
}
