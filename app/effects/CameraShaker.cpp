/*
 * Runs camera shakes as routines that each add their offset to a shared sum, which the frame step
 * applies to the object's base and then clears. The number of running shakes decides whether the
 * component is on. Shake captures the base, and StopShake restores it, whether called directly,
 * through the stop event or by the component switching off. The 3D variant reuses the routine and
 * the count but applies the sum to the Euler angles in the late frame step.
 */
#include "app/effects/CameraShaker.h"

#include "app/effects/ShakeParameters.h"
#include "engine/FieldVisitor.h"
#include "engine/Log.h"
#include "engine/Time.h"
#include "engine/Transform.h"
#include "framework/EventHolder.h"
#include "framework/GameEventSystem.h"
#include "framework/Listener.h"

namespace KTN {

void ShakeParameters::Describe(engine::FieldVisitor& v) {
    Asset::Describe(v);
    v.Field("duration", duration);
    v.Field("verticalMove", verticalMove);
    v.Field("verticalRange", verticalRange);
    v.Field("horizontalMove", horizontalMove);
    v.Field("horizontalRange", horizontalRange);
    v.Field("delayBeforeRepeat", delayBeforeRepeat);
}

void CameraShaker::Describe(engine::FieldVisitor& v) {
    KTNComponent::Describe(v);
    v.Field("defaultShake", defaultShake);
}

void CameraShaker::OnCreated() {
    {
        auto context = GameEventSystem::Context(this);
        InitEvents(context);
    }
    currentShake = glm::vec3(0.0f);
    shakeCount(0);
}

void CameraShaker::OnDestroyed() {
    GameEventSystem::UnregisterFromAllEvents(this);
}

void CameraShaker::InitEvents(EventHolder& events) {
    events.cameraShake.AddListener(Listener::Of(this, &CameraShaker::OnShake));
    events.cameraStopShake.AddListener(Listener::Of(this, &CameraShaker::OnStopShake));
}

engine::Routine CameraShaker::WaitForDelay(int timeInMili) {
    co_await engine::WaitForSeconds{static_cast<float>(timeInMili) / 1000.0f};
}

void CameraShaker::shakeCount(int value) {
    _sk = value;
    SetEnabled(value > 0);
}

void CameraShaker::Shake(ShakeParameters* parameters) {
    if (!parameters) parameters = defaultShake;
    // Captured only while empty: a second shake starting midway would otherwise take the displaced
    // position as its base.
    if (!baseShakePosition) baseShakePosition = GetTransform()->GetPosition();
    StartRoutine(ShakeRoutine(parameters));
}

engine::Routine CameraShaker::ShakeRoutine(ShakeParameters* parameters) {
    if (!parameters) co_return;
    if (parameters->duration <= 0) {
        engine::Debug::LogError("Camera shake '" + parameters->GetName() + "' has a duration of " +
                                std::to_string(parameters->duration) + " ms; it needs more than 0");
        co_return;
    }
    shakeCount(shakeCount() + 1);
    // Both ranges are read once before the loop, so the repeats of this shake keep the same
    // strength.
    const float horizontal = parameters->horizontalRange.Value();
    const float vertical = parameters->verticalRange.Value();
    // Progress per second: a duration of 500 ms gives 2, so a frame of 0.1 s moves t on by 0.2.
    const float speed = 1000.0f / static_cast<float>(parameters->duration);
    while (true) {
        float t = 0.0f;
        while (t < 1.0f) {
            currentShake += glm::vec3(horizontal * parameters->horizontalMove.Evaluate(t),
                                      vertical * parameters->verticalMove.Evaluate(t), 0.0f);
            co_await engine::WaitForNextFrame{};
            t += speed * engine::Time::DeltaTime();
        }
        // A positive delay repeats the shake until its routine is stopped from outside; otherwise
        // it plays once.
        if (parameters->delayBeforeRepeat <= 0) break;
        co_await WaitForDelay(parameters->delayBeforeRepeat);
    }
    // Other shakes still need the component on and the base kept, so this one only takes itself
    // off the count.
    if (shakeCount() > 1) {
        shakeCount(shakeCount() - 1);
        co_return;
    }
    // The last shake ends: switching off returns the object to its base, without stopping this routine.
    finishing = true;
    shakeCount(0);
    finishing = false;
}

void CameraShaker::OnFrame() {
    if (!baseShakePosition) return;
    GetTransform()->SetPosition(*baseShakePosition + currentShake);
    // The routines add their offsets anew for the next frame; an uncleared sum would grow from
    // frame to frame.
    currentShake = glm::vec3(0.0f);
}

void CameraShaker::OnDisabled() {
    // The last shake ended (or a stop switched the component off): back to the base.
    if (!stopping) StopShake();
}

void CameraShaker::StopShake() {
    stopping = true;
    if (baseShakePosition) GetTransform()->SetPosition(*baseShakePosition);
    // Switches the component off, which can lead into OnDisabled; the stopping flag keeps that
    // from entering here again.
    shakeCount(0);
    baseShakePosition.reset();
    currentShake = glm::vec3(0.0f);
    if (!finishing) StopAllRoutines();
    stopping = false;
}

}  // namespace KTN

void MorvaneCineCameraShaker::StartShake(KTN::ShakeParameters* shakeParameters) {
    Shake(shakeParameters);
}

void MorvaneCineCameraShaker::Stop() {
    StopShake();
}

void Morvane3DCameraShaker::StartShake(KTN::ShakeParameters* shakeParameters) {
    Shake(shakeParameters);
}

void Morvane3DCameraShaker::Shake(KTN::ShakeParameters* parameters) {
    if (!parameters) parameters = defaultShake;
    // Only the rotation is captured. baseShakePosition is not set here, so the inherited StopShake
    // has no position to restore.
    if (!baseRotation) baseRotation = GetTransform()->GetEulerAngles();
    StartRoutine(ShakeRoutine(parameters));
}

void Morvane3DCameraShaker::StopShake() {
    if (baseRotation) GetTransform()->SetEulerAngles(*baseRotation);
    CameraShaker::StopShake();
}

void Morvane3DCameraShaker::OnLateFrame() {
    if (!baseRotation) return;
    // The horizontal offset goes to the x angle and the vertical one to the y angle.
    GetTransform()->SetEulerAngles(*baseRotation + currentShake);
    currentShake = glm::vec3(0.0f);
}
