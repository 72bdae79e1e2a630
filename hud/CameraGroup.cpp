/*
 * Keeps the camera rig's position, zoom and mask state in one shared object. Game events start
 * fades, which run as routines and are guarded by one flag so that they cannot overlap. Zoom is a
 * division of a base orthographic size, which comes from the application parameters for the
 * screen's shape, so the base has to be known before a zoom can take effect. The shaker at the end
 * just holds its parameters and a running flag.
 */
#include "hud/CameraGroup.h"

#include <algorithm>
#include <glm/vec3.hpp>

#include "app/data/ApplicationParameters.h"
#include "engine/Camera.h"
#include "engine/FieldVisitor.h"
#include "engine/Log.h"
#include "engine/SceneObject.h"
#include "engine/Transform.h"
#include "framework/EventHolder.h"
#include "framework/GameEventSystem.h"
#include "framework/Listener.h"
#include "hud/ShakeParameters.h"
#include "level/clock/LevelClock.h"

void CameraGroup::Describe(engine::FieldVisitor& v) {
    Singleton::Describe(v);
    v.Field("hasCameraMask", hasCameraMask);
    v.Field("baseOrthographicSize", baseOrthographicSize);
}

void CameraGroup::OnEnabled() {
    auto context = KTN::GameEventSystem::Context(this);
    KTN::EventHolder& events = context;
    events.introFinished.AddListener(KTN::Listener::Of(this, &CameraGroup::OnIntroFinished));
    events.requestCloseLoadingScreen.AddListener(
        KTN::Listener::Of(this, &CameraGroup::OnRequestCloseLoadingScreen));
}

void CameraGroup::OnDisabled() {
    KTN::GameEventSystem::UnregisterFromAllEvents(this);
}

// While a cinematic has the level paused, the screen is left as it is.
void CameraGroup::OnIntroFinished() {
    if (!LevelClock::cinematicPaused()) FadeCamera(false, 1.0f);
}

void CameraGroup::OnRequestCloseLoadingScreen() {
    StartRoutine(FadeBackAtEndOfFrame());
}

// The wait lets the current frame finish before the half-second fade begins.
engine::Routine CameraGroup::FadeBackAtEndOfFrame() {
    co_await engine::WaitForEndOfFrame{};
    FadeCamera(false, 0.5f);
}

void CameraGroup::FadeCamera(bool toBlack, float seconds) {
    if (isFading) return;
    StartRoutine(Fade(toBlack, seconds));
}

// isFading is set before the wait, so requests made during the fade are dropped, not queued.
// isBlack keeps its old value until the time is up.
engine::Routine CameraGroup::Fade(bool toBlack, float seconds) {
    isFading = true;
    co_await engine::WaitForSeconds{seconds};
    isBlack = toBlack;
    isFading = false;
}

void CameraGroup::SetCamera(const engine::Color& colour) {
    if (!hasCameraMask) {
        engine::Debug::LogWarning("Missing camera mask!");
        return;
    }
    cameraMaskColor = colour;
}

void CameraGroup::SetPosition(const glm::vec2& position) {
    engine::Transform* transform = GetTransform();
    const glm::vec3 now = transform->GetPosition();
    transform->SetPosition(glm::vec3(position.x, position.y, now.z));
}

// The retry passes allowRetry as false, so the recursion ends after one reset. If the reset finds
// a base size the zoom goes through, while a zero factor still ends in the warning.
void CameraGroup::SetZoom(float zoomFactor, bool allowRetry) {
    if (zoomFactor == 0.0f || baseOrthographicSize == 0.0f) {
        if (allowRetry) {
            ResetBaseOrthographicSizeAndZoom();
            SetZoom(zoomFactor, false);
        } else {
            engine::Debug::LogWarning("Trying to set orthographic size to zero");
        }
        return;
    }
    // A larger factor shows less of the world: a base size of 5 with a factor of 2 gives an
    // orthographic size of 2.5.
    zoom = zoomFactor;
    for (engine::Camera* camera : GetSceneObject()->GetComponentsInChildren<engine::Camera>(true))
        camera->orthographicSize = baseOrthographicSize / zoomFactor;
}

void CameraGroup::ResetBaseOrthographicSizeAndZoom() {
    const ApplicationParameters* parameters = ApplicationParameters::Instance();
    const glm::vec2 screen = engine::Camera::ScreenSize();
    if (parameters && screen.x > 0.0f && screen.y > 0.0f) {
        // Long side over short side makes the ratio independent of orientation: 1920 x 1080 and
        // 1080 x 1920 both look up about 1.78.
        const ApplicationParameters::sScreenRatio ratio =
            parameters->NearestRatio(std::max(screen.x, screen.y) / std::min(screen.x, screen.y));
        baseOrthographicSize = ratio.cameraZoom;
        SetPosition(glm::vec2(ratio.cameraPositionOffset.x, ratio.cameraPositionOffset.y));
    }
    // This runs even when no ratio could be read; the cameras then go back to the base size
    // already held.
    zoom = 1.0f;
    for (engine::Camera* camera : GetSceneObject()->GetComponentsInChildren<engine::Camera>(true))
        camera->orthographicSize = baseOrthographicSize;
}

void MorvaneCineCameraShaker::StartShake(KTN::ShakeParameters* shakeParameters) {
    parameters = shakeParameters;
    shaking = true;
}

void MorvaneCineCameraShaker::Stop() {
    shaking = false;
}
