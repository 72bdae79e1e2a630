#pragma once
#include "engine/Object.h"
#include "engine/Routine.h"
#include "engine/TypeInfo.h"
#include "framework/KTNComponent.h"

namespace engine {
class Animator;
class SpriteRenderer;
class Transform;
}  // namespace engine
class BuyableObject;
class LevelComposition;
class Pulse;

// The frog bought as a shop decoration: right after its purchase it appears with particles and a pulse,
// then idles; before it is bought its animator stays off.
class FrogAnimController : public KTN::KTNComponent {
public:
    ENGINE_TYPE(FrogAnimController, KTN::KTNComponent)
    void Describe(engine::FieldVisitor& visitor) override;
    void OnEnabled() override;
    // Its routines stop.
    void OnDisabled() override;

    // The appearance when the pending free upgrade is this decoration's, else the common state.
    void CheckAnimation();
    void CommonAppear();
    engine::Routine JustBought();

    engine::Ref<engine::Animator> animator;
    engine::Ref<BuyableObject> buyableObject;
    engine::Ref<engine::SpriteRenderer> spriteRenderer;
    engine::Ref<engine::Transform> particleAnchor;
    engine::Ref<Pulse> pulse;
    int idleCount = 20;
    int counter = 0;

private:
    void OnStartOfShift(LevelComposition* composition);
    // Sets "Idle" every 30 game seconds, at most idleCount times over the component's life.
    engine::Routine IdleRoutine();
    void RestartIdle();
    engine::RoutineHandle idle;
};
