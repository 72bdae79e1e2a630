#pragma once
#include <glm/vec2.hpp>

#include "engine/Color.h"
#include "engine/TypeInfo.h"
#include "framework/Singleton.h"

namespace KTN {
class ShakeParameters;
}

// The camera rig: its cameras' zoom, its position, and the camera mask (a full-screen colour over the
// view) that fades to and from black. Until the mask is drawn its colour is tracked as state.
class CameraGroup : public KTN::Singleton<CameraGroup> {
public:
    ENGINE_TYPE(CameraGroup, KTN::Singleton<CameraGroup>)
    void Describe(engine::FieldVisitor& visitor) override;
    // Fades back from black on introFinished (unless an in-level cinematic pauses the level) and after a
    // request to close the loading screen.
    void OnEnabled() override;
    void OnDisabled() override;

    // Fades the camera mask to or from black over `seconds` of game time; ignored while a fade runs.
    void FadeCamera(bool toBlack, float seconds);
    // The mask's colour; "Missing camera mask!" without a mask.
    void SetCamera(const engine::Color& colour);
    // Moves the rig to (x, y), keeping its z.
    void SetPosition(const glm::vec2& position);
    // Each camera's orthographic size becomes the base size / zoomFactor; a zero factor or base size resets
    // them once (with allowRetry), else "Trying to set orthographic size to zero" and nothing changes.
    void SetZoom(float zoomFactor, bool allowRetry);
    // Base size and offset from the application parameters' ratio nearest the screen's; the rig moves there.
    void ResetBaseOrthographicSizeAndZoom();

    bool isFading = false;
    bool isBlack = false;
    bool hasCameraMask = true;
    engine::Color cameraMaskColor{0.0f, 0.0f, 0.0f, 0.0f};
    float baseOrthographicSize = 0.0f;
    float zoom = 1.0f;

private:
    void OnIntroFinished();
    void OnRequestCloseLoadingScreen();
    engine::Routine Fade(bool toBlack, float seconds);
    engine::Routine FadeBackAtEndOfFrame();
};

// Shakes the camera it sits on while started.
class MorvaneCineCameraShaker : public engine::Component {
public:
    ENGINE_TYPE(MorvaneCineCameraShaker, engine::Component)
    virtual void StartShake(KTN::ShakeParameters* shakeParameters);
    void Stop();
    bool shaking = false;
    engine::Ref<KTN::ShakeParameters> parameters;
};

// The shaker of a perspective camera; it gives the base rotation back when its shake stops.
class Morvane3DCameraShaker : public MorvaneCineCameraShaker {
public:
    ENGINE_TYPE(Morvane3DCameraShaker, MorvaneCineCameraShaker)
};
