/*
 * Shows a popup's total progress as the size of a fill. InitWithParams ties the gauge to one
 * popup, and the shared progress event then drives the fill while the component is enabled.
 */
#include "minigames/gestures/SimpleGameGauge.h"

#include "engine/FieldVisitor.h"
#include "engine/SceneObject.h"
#include "engine/Transform.h"
#include "framework/EventHolder.h"
#include "framework/GameEventSystem.h"
#include "framework/Listener.h"
#include "minigames/gestures/BaseGesture.h"

void SimpleGameGauge::Describe(engine::FieldVisitor& visitor) {
    Component::Describe(visitor);
    visitor.Field("gaugeContainer", gaugeContainer);
    visitor.Field("gaugeFill", gaugeFill);
    visitor.Field("minScale", minScale);
    visitor.Field("maxScale", maxScale);
}

void SimpleGameGauge::OnEnabled() {
    KTN::GameEventSystem::Events().onGestureProgress.AddListener(
        KTN::Listener::Of(this, &SimpleGameGauge::OnProgress), this);
}

void SimpleGameGauge::OnDisabled() {
    KTN::GameEventSystem::UnregisterFromAllEvents(this);
}

void SimpleGameGauge::InitWithParams(const GestureParameters& parameters, BaseGesture* gesture) {
    myGesture = gesture;
    if (gaugeContainer != nullptr) gaugeContainer->GetSceneObject()->SetActive(parameters.IsGauge());
    if (gaugeFill != nullptr) gaugeFill->localScale = glm::vec3(minScale);
}

void SimpleGameGauge::OnProgress(BaseGesture* gesture) {
    // The event carries the progress of any popup, so others are filtered out here. Until
    // InitWithParams has run, myGesture is null and nothing gets through.
    if (gesture == nullptr || gesture != myGesture || gaugeFill == nullptr) return;
    // A linear blend, equal on all axes: with the defaults 0.5 and 1, a progress of 0.4 gives a
    // scale of 0.7.
    gaugeFill->localScale = glm::vec3(minScale + (maxScale - minScale) * gesture->TotalProgress());
}
