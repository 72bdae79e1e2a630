/*
 * Animates a pooled heart between OnSpawn, which resets its clocks and shows the image, and
 * OnDespawn, which hides it and stops its particles. OnFrame turns the two clocks into curve
 * positions and writes the result as the image's scale. Child components are looked up once and
 * cached, since the same heart is reused for many flights. timeToLive must be set before the first
 * frame after a spawn, as the scale curve ignores later changes.
 */
#include "hud/SpinningHeart_UI.h"

#include "engine/Bytes.h"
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
        // The flag is set whatever the search finds, so a heart without particles is not searched
        // again on every call. The other two lookups work the same way.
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
        // OnFrame and PrefetchFrame use this transform without calling ImageOf, so it has to be
        // filled in together with the image.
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
    // Marks the life as not yet taken, so the next OnFrame reads timeToLive anew and a reused
    // heart does not keep its previous life.
    _lifeTakenMs = -1;
    if (engine::Image* image = ImageOf()) image->SetEnabled(true);
    isActive = true;
}

void SpinningHeart_UI::OnDespawn() {
    // Cleared first, and from then on OnFrame and PrefetchFrame return at once for a heart lying
    // in the pool.
    isActive = false;
    if (engine::Image* image = ImageOf()) image->SetEnabled(false);
    ParticleVFX::SetPlaying(Particles(), false);
}

engine::Routine SpinningHeart_UI::OnFirstFrame() {
    if (engine::Image* image = ImageOf()) image->SetEnabled(false);
    ParticleVFX::SetPlaying(Particles(), false);
    return {};
}

void SpinningHeart_UI::PrefetchFrame() const {
    if (!isActive) return;
    engine::Prefetch(_imageTransform.RawLife().get(), 1);
    // Addresses only: a transform destroyed since is never read, its check reads the liveness record.
    engine::Prefetch(_imageTransform.Raw(), 3 * 64);
}

void SpinningHeart_UI::OnFrame() {
    if (!isActive) return;
    const float frame = engine::Time::DeltaTime();
    timeElapsed += frame;
    rotateFactor += frame;
    // The surplus is dropped, not carried over: with a duration of 0.3, a clock reaching 0.31
    // restarts at 0 and not at 0.01.
    if (rotateFactor > rotateDuration) rotateFactor = 0.0f;
    if (_lifeTakenMs < 0) {
        // A life of 2000 ms gives a factor of 0.5, so one second after the spawn the scale curve
        // is read at 0.5, its middle. A life of 0 or less is stored as 0, which keeps this block
        // from running again.
        _lifeTakenMs = timeToLive > 0 ? timeToLive : 0;
        _perLife = timeToLive > 0 ? 1000.0f / static_cast<float>(timeToLive) : 0.0f;
    }
    // Recomputed only when rotateDuration differs from the value last used, so it may be changed
    // while the heart flies.
    if (rotateDuration != _rotateTaken) {
        _rotateTaken = rotateDuration;
        _perRotate = rotateDuration > 0.0f ? 1.0f / rotateDuration : 0.0f;
    }
    // Without a life the heart is at its full size; without a duration the spin stays at its start.
    const float size = scaleCurve.Evaluate(_lifeTakenMs > 0 ? timeElapsed * _perLife : 1.0f, _scaleCursor);
    // With a duration of 0.3 and a clock at 0.15, the spin curve is read at 0.5. The spin scales
    // the width alone, while the size scales both width and height.
    const float spin = spinCurve.Evaluate(rotateFactor * _perRotate, _spinCursor);
    // The image was looked up in the first frame, before any OnFrame.
    if (engine::Transform* transform = _imageTransform.Get())
        transform->localScale = {size * spin, size, 1.0f};
}
