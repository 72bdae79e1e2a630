/*
 * Moves an object along its own up axis in step with gesture progress. The first frame stores the
 * rest position, and each progress event heard while the component is enabled sets the position
 * anew from it, so offsets do not add up over events.
 */
#include "minigames/gestures/Shaker.h"

#include <cmath>

#include "engine/FieldVisitor.h"
#include "engine/Routine.h"
#include "engine/Transform.h"
#include "framework/EventHolder.h"
#include "framework/GameEventSystem.h"
#include "framework/Listener.h"
#include "minigames/gestures/BaseGesture.h"

void Shaker::Describe(engine::FieldVisitor& visitor) {
    Component::Describe(visitor);
    visitor.Field("shakeAmplitude", shakeAmplitude);
    visitor.Field("shakeSpeed", shakeSpeed);
}

void Shaker::OnCreated() {
    myTransform = GetTransform();
}

engine::Routine Shaker::OnFirstFrame() {
    startPosition = myTransform->localPosition;
    co_return;
}

void Shaker::OnEnabled() {
    KTN::GameEventSystem::Events().onGestureProgress.AddListener(
        KTN::Listener::Of(this, &Shaker::OnGestureProgress), this);
}

void Shaker::OnDisabled() {
    KTN::GameEventSystem::UnregisterFromAllEvents(this);
}

void Shaker::OnGestureProgress(BaseGesture* gesture) {
    if (gesture == nullptr || myTransform == nullptr) return;
    // A derived speed is stored in the field, so later events reuse it. With 4 strokes to go it
    // becomes 3; at progress 0.5 the sine of 1.5 pi is -1 and the object sits one full amplitude
    // below rest.
    if (shakeSpeed <= 0.0f) {
        const int count = gesture->CountToGo();
        shakeSpeed = count == 1 ? 1.0f : static_cast<float>(count - 1);
    }
    const glm::vec3 up = myTransform->Up();
    myTransform->localPosition =
        startPosition + up * shakeAmplitude * std::sin(gesture->TotalProgress() * shakeSpeed * 3.1415927f);
}
