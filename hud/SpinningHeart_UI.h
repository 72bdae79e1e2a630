#pragma once
#include "engine/AnimationCurve.h"
#include "engine/Object.h"
#include "engine/Routine.h"
#include "engine/TypeInfo.h"
#include "framework/AutoDespawnPool.h"

namespace engine {
class Image;
class Material;
class ParticleRenderer;
class ParticleSystem;
class Sprite;
class Transform;
}  // namespace engine

// The pooled heart image the feedback manager flies: it spins by squeezing its width, swells and shrinks
// along a curve over its life, has a normal and a golden look and may trail particles.
class SpinningHeart_UI : public KTN::AutoDespawnPoolableComponent {
public:
    ENGINE_TYPE(SpinningHeart_UI, KTN::AutoDespawnPoolableComponent)
    void Describe(engine::FieldVisitor& visitor) override;

    void SetForGoldenHeart();
    void SetForNormalHeart();
    // Plays the trail's particles when shown, stops them otherwise.
    void SetTrailVisibility(bool visible);
    void OnSpawn() override;
    void OnDespawn() override;
    // A heart waiting in its pool shows nothing.
    engine::Routine OnFirstFrame() override;
    // While active: the spin restarts every rotateDuration; the size follows scaleCurve over the life.
    void OnFrame() override;
    // Fetches the image's transform and its liveness record ahead of this heart's frame.
    void PrefetchFrame() const;

private:
    bool particlesLookedUp = false, rendererLookedUp = false, imageLookedUp = false;

public:
    // What a frame reads and writes fills three cache lines of its own (a heart starts on a line): the
    // timings and the image, the curves' cursors, the curves.
    alignas(64) float rotateFactor = 0.0f;
    float timeElapsed = 0.0f;
    float rotateDuration = 0.3f;
    bool isActive = false;

private:
    // The life, taken in the first frame after a spawn (the spawner sets it just after spawning), and the
    // reciprocals of the life and of the spin's duration: a frame multiplies by them instead of dividing.
    int _lifeTakenMs = -1;
    float _perLife = 0.0f;
    float _rotateTaken = 0.0f, _perRotate = 0.0f;
    // The image's transform, found with the image.
    engine::Ref<engine::Transform> _imageTransform;
    // Where each curve was last evaluated: most frames fall in the same segment and skip the keys.
    alignas(64) engine::CurveCursor _spinCursor;
    engine::CurveCursor _scaleCursor;

public:
    engine::AnimationCurve spinCurve;
    engine::AnimationCurve scaleCurve;
    engine::Ref<engine::Sprite> goldenImage;
    engine::Ref<engine::Sprite> normalImage;
    engine::Ref<engine::Material> goldenParticleMaterial;
    engine::Ref<engine::Material> normalParticleMaterial;
    engine::Ref<engine::ParticleRenderer> uiParticleSystem;

private:
    void SetLook(engine::Sprite* sprite, engine::Material* material);
    engine::ParticleSystem* Particles();
    engine::ParticleRenderer* ParticleRendererOf();
    engine::Image* ImageOf();

    engine::Ref<engine::ParticleSystem> _particles;
    engine::Ref<engine::ParticleRenderer> _renderer;
    engine::Ref<engine::Image> _image;
};
