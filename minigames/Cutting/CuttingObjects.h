#pragma once
#include <glm/glm.hpp>

#include "engine/Component.h"
#include "engine/Listeners.h"
#include "engine/Object.h"
#include "engine/Routine.h"
#include "engine/TypeInfo.h"

namespace engine {
class Camera;
class CircleCollider2D;
class Rigidbody2D;
class SceneObject;
class Sprite;
class Transform;
}  // namespace engine

namespace CuttingMiniGame {

class ThrowableCuttingObject;

// The knife of the cutting game, driven by the primary pointer: a press starts a cut with a blade trail,
// and while the press lasts the knife's kinematic body follows the pointer's world point; its trigger circle
// is on only in frames in which the pointer moved fast enough (distance x frame time x 100 above
// `minCuttingVelocity`), so a knife held still cuts nothing.
class KnifeDraggable : public engine::Component {
public:
    ENGINE_TYPE(KnifeDraggable, engine::Component)
    void Describe(engine::FieldVisitor& visitor) override;
    engine::Routine OnFirstFrame() override;
    void OnFrame() override;

    // Runs the cut listeners with the object.
    void ObjectCut(ThrowableCuttingObject* cutObject);

    engine::SceneObject* bladeTrailTemplate = nullptr;
    float minCuttingVelocity = 0.001f;
    engine::Listeners<> OnCut;
    engine::Listeners<ThrowableCuttingObject*> OnObjectCut;
    bool isCutting = false;
    glm::vec2 previousPosition{0.0f};
    engine::Ref<engine::SceneObject> currentBladeTrail;
    engine::Ref<engine::Rigidbody2D> rb;
    engine::Ref<engine::Camera> cam;
    engine::Ref<engine::CircleCollider2D> circleCollider;

private:
    glm::vec2 PointerWorld() const;
    void StartCutting();
    void StopCutting();
};

// A fruit of the cutting game: it rests at its spawn point until thrown up by an impulse along its up
// direction; a knife's touch cuts it into two halves that fly apart.
class ThrowableCuttingObject : public engine::Component {
public:
    ENGINE_TYPE(ThrowableCuttingObject, engine::Component)
    void Describe(engine::FieldVisitor& visitor) override;
    // Only a collider whose object's name holds "Knife" cuts.
    void OnContactBegan(engine::Collider* other) override;

    // Records the start position.
    void Init();
    void Throw();
    // Throw after `delay` seconds of game time.
    void ThrowDelayed(float delay);
    engine::Sprite* EffectSprite() const;
    glm::vec2 StartPosition() const { return startPosition; }

    // The two halves: a scene object whose first two children carry 2D bodies.
    engine::SceneObject* objectSliced = nullptr;
    float startForce = 15.0f;
    engine::Ref<engine::Sprite> effectSprite;

private:
    engine::Routine ThrowRoutine();
    void SpawnHalves(glm::vec2 knifePosition);

    glm::vec2 startPosition{0.0f};
    engine::Ref<engine::Rigidbody2D> rb;
};

}  // namespace CuttingMiniGame
