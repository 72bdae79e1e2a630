#pragma once
#include <glm/glm.hpp>
#include <vector>

#include "engine/Component.h"
#include "engine/Object.h"
#include "engine/Routine.h"
#include "engine/TypeInfo.h"
#include "framework/KTNComponent.h"
#include "framework/MinMaxRange.h"

namespace engine {
class Animator;
class Collider;
class Material;
class SpriteRenderer;
class Transform;
}  // namespace engine
class LevelComposition;

// Small components of the locations' scenes that turn, follow, open or flicker, on game time.

// Turns 100 degrees a second about y from the angles it had at its first frame.
class Rotate : public engine::Component {
public:
    ENGINE_TYPE(Rotate, engine::Component)
    engine::Routine OnFirstFrame() override;
    void OnFrame() override;

    glm::vec3 angle{0.0f};
};

// Places its rect transform at a random local point of the ranges when created.
class RandomPosition : public engine::Component {
public:
    ENGINE_TYPE(RandomPosition, engine::Component)
    void Describe(engine::FieldVisitor& visitor) override;
    void OnCreated() override;
    void RandomizePosition();

    float xMin = 0.0f, xMax = 0.0f, yMin = 0.0f, yMax = 0.0f;
};

// Turns about the world up axis.
class GemSimpleRotate : public engine::Component {
public:
    ENGINE_TYPE(GemSimpleRotate, engine::Component)
    void Describe(engine::FieldVisitor& visitor) override;
    void OnFrame() override;

    float gemRotationSpeed = 5.0f;  // degrees a second
};

// A marker without behaviour.
class LerpTo : public engine::Component {
public:
    ENGINE_TYPE(LerpTo, engine::Component)
};

// Keeps its world position at the anchor's (on all axes or one, the others fixed) plus an offset.
class SimpleFollow : public engine::Component {
public:
    ENGINE_TYPE(SimpleFollow, engine::Component)
    void Describe(engine::FieldVisitor& visitor) override;
    void OnFrame() override;

    enum class AxisFollow { All, X, Y, Z };
    engine::Ref<engine::Transform> anchor;
    glm::vec3 offset{0.0f};
    bool rotationOffset = false;
    AxisFollow axisFollow = AxisFollow::All;
    glm::vec3 localPosOnLockedAxis{0.0f};
};

// A door that stays open ("Open" on its animator) while any collider is inside its trigger.
class DoorsAnimator : public KTN::KTNComponent {
public:
    ENGINE_TYPE(DoorsAnimator, KTN::KTNComponent)
    void Describe(engine::FieldVisitor& visitor) override;
    void OnContactBegan(engine::Collider* other) override;
    void OnContactEnded(engine::Collider* other) override;

    engine::Ref<engine::Animator> animator;
    std::vector<engine::Ref<engine::Collider>> colliders;
};

// Switches its animator on at its first frame.
class StartAnimator : public engine::Component {
public:
    ENGINE_TYPE(StartAnimator, engine::Component)
    void Describe(engine::FieldVisitor& visitor) override;
    engine::Routine OnFirstFrame() override;

    engine::Ref<engine::Animator> animator;
};

// Gives the image on its object the mobile material at its first frame.
class MaterialSwapper : public engine::Component {
public:
    ENGINE_TYPE(MaterialSwapper, engine::Component)
    void Describe(engine::FieldVisitor& visitor) override;
    engine::Routine OnFirstFrame() override;

    engine::Ref<engine::Material> mobileMaterial;
};

// At each start of shift switches its object off and on again 0.1 s later.
class EnviromentReEnabler : public engine::Component {
public:
    ENGINE_TYPE(EnviromentReEnabler, engine::Component)
    void OnEnabled() override;
    void OnStart(LevelComposition* composition);
    void Reenable();
};

// A marker without behaviour.
class SpriteEnvironment : public engine::Component {
public:
    ENGINE_TYPE(SpriteEnvironment, engine::Component)
};

// A flickering screen: its sprite's alpha moves from one random value to the next over random durations.
// A duration shorter than one frame counts as one frame (with one warning), so a range that gives 0 or
// less cannot stall the frame.
class TVEnvironmentAlpha : public engine::Component {
public:
    ENGINE_TYPE(TVEnvironmentAlpha, engine::Component)
    void Describe(engine::FieldVisitor& visitor) override;
    void OnEnabled() override;

    KTN::Core::MinMaxRange tvSpeed;
    KTN::Core::MinMaxRange alphaValue;
    engine::Ref<engine::SpriteRenderer> tvSprite;
    float lerpTime = 0.0f;
    float nextDuration = 0.0f;
    float nextAlpha = 0.0f;
    float previousAlpha = 1.0f;

private:
    void DrawStep();
    engine::Routine Flicker();
    bool warned = false;
};
