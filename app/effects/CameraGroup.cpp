/*
 * Keeps a base orthographic size for the screen's ratio, writes sizes derived from it to the
 * cameras, moves the rig and fades a full-screen mask. Enabling first resets size and position,
 * then subscribes to the events that reset them again or fade the view in. A zoom divides the base
 * without changing it, so zooms do not build on one another. Fades share the fading flag, which a
 * timer routine holds for the fade's length so that a second request is dropped.
 */
#include "app/effects/CameraGroup.h"

#include <algorithm>
#include <cmath>
#include <glm/vec3.hpp>

#include "app/data/ApplicationParameters.h"
#include "engine/Camera.h"
#include "engine/FieldVisitor.h"
#include "engine/Graphic.h"
#include "engine/Log.h"
#include "engine/Transform.h"
#include "engine/Tween.h"
#include "framework/EventHolder.h"
#include "framework/GameEventSystem.h"
#include "framework/Listener.h"
#include "level/clock/LevelClock.h"

namespace {
constexpr const char* kZeroSize = "Trying to set orthographic size to zero";
// A small tolerance instead of an exact test, since SetZoom divides by the factor: 0.000001 counts
// as zero.
bool IsZero(float value) {
    return std::fabs(value) < 1e-5f;
}
}  // namespace

void CameraGroup::Describe(engine::FieldVisitor& v) {
    Singleton::Describe(v);
    v.Field("cameras", cameras);
    v.Field("orthographicSize", orthographicSize);
    v.Field("cameraMask", cameraMask);
    v.Field("OverlayDaialogAnchorLeft", OverlayDaialogAnchorLeft);
    v.Field("OverlayDaialogAnchorRight", OverlayDaialogAnchorRight);
}

void CameraGroup::OnEnabled() {
    ResetBaseOrthographicSizeAndZoom();
    // The context stays in a local for as long as the reference taken from it is used.
    auto context = KTN::GameEventSystem::Context(this);
    KTN::EventHolder& events = context;
    events.startOfShift.AddListener(KTN::Listener::Of(this, &CameraGroup::OnStartOfShift));
    events.requestCloseLoadingScreen.AddListener(
        KTN::Listener::Of(this, &CameraGroup::OnRequestCloseLoadingScreen));
    events.introFinished.AddListener(KTN::Listener::Of(this, &CameraGroup::FadeCameraIn));
}

void CameraGroup::OnDisabled() {
    // Pairs with the subscriptions of OnEnabled, so switching the rig off and on does not register
    // its listeners twice.
    KTN::GameEventSystem::UnregisterFromAllEvents(this);
}

float CameraGroup::MeasureRatio() {
    const glm::vec2 screen = engine::Camera::ScreenSize();
    const float shortSide = std::min(screen.x, screen.y);
    // 1920 x 1080 and 1080 x 1920 both give about 1.78; a screen without a size gives 0 rather
    // than a division by zero.
    return shortSide > 0.0f ? std::max(screen.x, screen.y) / shortSide : 0.0f;
}

void CameraGroup::ResetBaseOrthographicSizeAndZoom() {
    const ApplicationParameters* parameters = ApplicationParameters::Instance();
    // Without supported ratios the rig keeps the size its scene gave it.
    if (!parameters || parameters->supportedRatios.empty()) {
        SetCamerasSize(orthographicSize);
        return;
    }
    const ApplicationParameters::sScreenRatio ratio = parameters->NearestRatio(MeasureRatio());
    orthographicSize = ratio.cameraZoom;
    SetOrthographicSize(ratio.cameraZoom);
    SetPosition(glm::vec2(ratio.cameraPositionOffset.x, ratio.cameraPositionOffset.y));
}

void CameraGroup::SetOrthographicSize(float wantedSize) {
    if (IsZero(wantedSize)) {
        engine::Debug::LogError(kZeroSize);
        return;
    }
    orthographicSize = wantedSize;
    SetCamerasSize(wantedSize);
}

void CameraGroup::SetZoom(float zoomFactor, bool allowRetry) {
    // The body runs at most twice, because the first reset clears allowRetry. A zero base can
    // recover through the reset; a zero factor is not changed by it and ends in the error.
    while (IsZero(zoomFactor) || IsZero(orthographicSize)) {
        if (!allowRetry) {
            engine::Debug::LogError(kZeroSize);
            return;
        }
        ResetBaseOrthographicSizeAndZoom();
        allowRetry = false;
    }
    // A base of 6 with a factor of 2 sets the cameras to 3, a closer view, and the base stays 6
    // for the next zoom.
    SetCamerasSize(orthographicSize / zoomFactor);
}

void CameraGroup::SetCamerasSize(float size) {
    for (const engine::Ref<engine::Camera>& camera : cameras)
        if (engine::Camera* c = camera.Get()) c->orthographicSize = size;
}

void CameraGroup::SetPosition(const glm::vec2& position) {
    engine::Transform* transform = GetTransform();
    const glm::vec3 now = transform->GetPosition();
    transform->SetPosition(glm::vec3(position.x, position.y, now.z));
}

void CameraGroup::ResetAfter(float time) {
    StartRoutine(ResetLater(time));
}

engine::Routine CameraGroup::ResetLater(float time) {
    co_await engine::WaitForSeconds{time};
    ResetBaseOrthographicSizeAndZoom();
}

void CameraGroup::SetCamera(const engine::Color& colour) {
    engine::Image* mask = cameraMask.Get();
    if (!mask) {
        engine::Debug::LogWarning("Missing camera mask!");
        return;
    }
    mask->color = colour;
}

void CameraGroup::FadeCamera(bool toBlack, float time) {
    if (fading) return;
    // Started before the mask is checked, so a fade without a mask also holds off further requests
    // for its length.
    StartRoutine(FadeTimer(time));
    // Without a mask the fade only takes its time: one warning, not one per step.
    if (!cameraMask) {
        engine::Debug::LogWarning("Missing camera mask!");
        return;
    }
    // Only the mask's alpha moves, from 0 to 1 towards black and from 1 to 0 back to the view.
    engine::Tweens::Value(GetSceneObject(), toBlack ? 0.0f : 1.0f, toBlack ? 1.0f : 0.0f, time,
                          [this](float value) {
                              SetCamera(engine::Color{0.0f, 0.0f, 0.0f, value});
                          });
}

engine::Routine CameraGroup::FadeTimer(float time) {
    fading = true;
    co_await engine::WaitForSeconds{time};
    fading = false;
}

void CameraGroup::FadeCameraIn() {
    if (!LevelClock::cinematicPaused()) FadeCamera(false, 1.0f);
}

void CameraGroup::OnStartOfShift(LevelComposition*) {
    ResetBaseOrthographicSizeAndZoom();
}

void CameraGroup::OnRequestCloseLoadingScreen() {
    StartRoutine(FadeBackAtEndOfFrame());
}

engine::Routine CameraGroup::FadeBackAtEndOfFrame() {
    co_await engine::WaitForEndOfFrame{};
    FadeCamera(false, 0.5f);
}
