#pragma once
#include "engine/Component.h"
#include "engine/TypeInfo.h"

namespace engine {
class Transform;
}
class BaseGesture;
struct GestureParameters;

// The gauge inside a gesture popup: shown for gauge kinds, its fill scaled with the popup's progress.
class SimpleGameGauge : public engine::Component {
public:
    ENGINE_TYPE(SimpleGameGauge, engine::Component)
    void Describe(engine::FieldVisitor& visitor) override;

    void OnEnabled() override;
    void OnDisabled() override;
    // Binds the gauge to its popup: shown exactly for gauge kinds, the fill at minScale.
    void InitWithParams(const GestureParameters& parameters, BaseGesture* gesture);
    // The fill follows its own popup's total progress from minScale to maxScale.
    void OnProgress(BaseGesture* gesture);

    engine::Transform* gaugeContainer = nullptr;
    engine::Transform* gaugeFill = nullptr;
    float minScale = 0.5f;
    float maxScale = 1.0f;
    BaseGesture* myGesture = nullptr;
};
