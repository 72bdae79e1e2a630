#pragma once
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <vector>

#include "engine/AnimationCurve.h"
#include "engine/Component.h"
#include "engine/Object.h"
#include "engine/TypeInfo.h"

namespace engine {
class SceneObject;
class Transform;
}  // namespace engine

// Ants marching clockwise round a circle of `radius` about the component's position, one turn per
// 1 / `antSpeed` seconds of game time; an ant inside `antVisibilityRange` (|x| and y, world units) is clear.
class StaticCircle : public engine::Component {
public:
    ENGINE_TYPE(StaticCircle, engine::Component)
    void Describe(engine::FieldVisitor& visitor) override;
    // Makes the ants.
    engine::Routine OnFirstFrame() override;
    void OnFrame() override;

    engine::Ref<engine::SceneObject> ant;
    int antCount = 0;
    float antSpeed = 10.0f;
    float radius = 3.0f;
    glm::vec2 antVisibilityRange{0.0f};
    std::vector<engine::Ref<engine::SceneObject>> ants;
    float antProgress = 0.0f;
    float startAngle = 0.0f;  // radians
};

// Ants marching along a curve from `startPoint` to `endPoint`: x runs between the two points, y is
// `yMultiplier` x `curve` at the fraction of the way in x (world units, not offset by the start's y).
class AntAnimatedHint : public engine::Component {
public:
    ENGINE_TYPE(AntAnimatedHint, engine::Component)
    void Describe(engine::FieldVisitor& visitor) override;
    // Reads the two points and makes the ants.
    engine::Routine OnFirstFrame() override;
    void OnFrame() override;

    engine::Ref<engine::Transform> startPoint;
    engine::Ref<engine::Transform> endPoint;
    engine::Ref<engine::SceneObject> ant;
    int antCount = 0;
    float antSpeed = 10.0f;
    engine::AnimationCurve curve;
    float yMultiplier = 1.0f;
    std::vector<engine::Ref<engine::SceneObject>> ants;
    float antProgress = 0.0f;
    glm::vec3 startPosition{0.0f};
    glm::vec3 endPosition{0.0f};
    glm::vec3 startToEnd{0.0f};
    float xDistance = 0.0f;
};
