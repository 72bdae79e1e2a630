#pragma once
#include <glm/vec3.hpp>
#include <optional>

#include "engine/TypeInfo.h"
#include "framework/KTNComponent.h"

namespace KTN {

class EventHolder;
class ShakeParameters;

// Moves its object by the summed offsets of the running shakes, applied once a frame on top of the position
// captured at the first shake. It is switched on only while shakes run; switching off puts the object back.
class CameraShaker : public KTNComponent {
public:
    ENGINE_TYPE(CameraShaker, KTNComponent)
    void Describe(engine::FieldVisitor& visitor) override;
    void OnCreated() override;
    void OnDestroyed() override;
    void OnDisabled() override;
    void OnFrame() override;

    // Listens to cameraShake and cameraStopShake.
    virtual void InitEvents(EventHolder& events);
    virtual engine::Routine WaitForDelay(int timeInMili);

    // A shake of these parameters (defaultShake when none) from the current base.
    virtual void Shake(ShakeParameters* parameters);
    // Back to the base, no running shake, the component off.
    virtual void StopShake();

    int shakeCount() const { return _sk; }
    void shakeCount(int value);

    ShakeParameters* defaultShake = nullptr;
    std::optional<glm::vec3> baseShakePosition;
    glm::vec3 currentShake{0.0f};

protected:
    CameraShaker() = default;
    engine::Routine ShakeRoutine(ShakeParameters* parameters);
    // Shake and StopShake as the catalogue's listeners call them (virtually, for the 3D shaker).
    void OnShake(ShakeParameters* parameters) { Shake(parameters); }
    void OnStopShake() { StopShake(); }

private:
    int _sk = 0;
    bool stopping = false;   // inside StopShake: switching off must not stop again
    bool finishing = false;  // the last shake's routine is ending: it is not stopped from inside
};

}  // namespace KTN

// The shaker the cinematics' camera-shake track puts on the camera for a clip.
class MorvaneCineCameraShaker : public KTN::CameraShaker {
public:
    ENGINE_TYPE(MorvaneCineCameraShaker, KTN::CameraShaker)
    virtual void StartShake(KTN::ShakeParameters* shakeParameters);
    void Stop();
};

// A shaker that turns its object instead of moving it.
class Morvane3DCameraShaker : public MorvaneCineCameraShaker {
public:
    ENGINE_TYPE(Morvane3DCameraShaker, MorvaneCineCameraShaker)
    void StartShake(KTN::ShakeParameters* shakeParameters) override;
    void Shake(KTN::ShakeParameters* parameters) override;
    void StopShake() override;
    void OnFrame() override {}
    void OnLateFrame() override;

    std::optional<glm::vec3> baseRotation;
};
