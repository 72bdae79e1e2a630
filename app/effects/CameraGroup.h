#pragma once
#include <glm/vec2.hpp>
#include <vector>

#include "engine/Color.h"
#include "engine/Object.h"
#include "engine/TypeInfo.h"
#include "framework/Singleton.h"

namespace engine {
class Camera;
class Image;
class Transform;
}  // namespace engine
class LevelComposition;

// The level's camera rig: the orthographic size of all its cameras (the base size of the screen's ratio,
// divided by a cinematic's zoom), its position, and the full-screen mask over the view that fades to and
// from black.
class CameraGroup : public KTN::Singleton<CameraGroup> {
public:
    ENGINE_TYPE(CameraGroup, KTN::Singleton<CameraGroup>)
    void Describe(engine::FieldVisitor& visitor) override;
    // Resets the base size and position, then listens: startOfShift resets them again, a request to close
    // the loading screen fades back from black at the frame's end, introFinished fades in.
    void OnEnabled() override;
    void OnDisabled() override;

    // The screen's long side over its short side: the game is shown in landscape whichever way the device
    // reports its size.
    static float MeasureRatio();
    // The supported ratio nearest to the screen's gives the base size and the rig's position.
    void ResetBaseOrthographicSizeAndZoom();
    // The base size and every camera's size; a zero size writes "Trying to set orthographic size to zero".
    void SetOrthographicSize(float wantedSize);
    // Every camera's size becomes the base size / zoomFactor (the base is kept). A zero factor or base size
    // resets once when allowRetry, then writes "Trying to set orthographic size to zero" and stops.
    void SetZoom(float zoomFactor, bool allowRetry = false);
    // Moves the rig to (x, y), keeping its z.
    void SetPosition(const glm::vec2& position);
    // Runs ResetBaseOrthographicSizeAndZoom after `time` game seconds.
    void ResetAfter(float time);
    // The mask's colour; "Missing camera mask!" without a mask.
    void SetCamera(const engine::Color& colour);
    // Fades the mask to or from black over `time` game seconds; dropped while a fade runs.
    void FadeCamera(bool toBlack, float time);
    // Fades from black over 1 s, unless an in-level cinematic holds the level paused.
    void FadeCameraIn();

    std::vector<engine::Ref<engine::Camera>> cameras;
    float orthographicSize = 0.0f;
    engine::Ref<engine::Image> cameraMask;
    engine::Ref<engine::Transform> OverlayDaialogAnchorLeft;
    engine::Ref<engine::Transform> OverlayDaialogAnchorRight;
    bool fading = false;

private:
    void SetCamerasSize(float size);
    engine::Routine FadeTimer(float time);
    engine::Routine FadeBackAtEndOfFrame();
    engine::Routine ResetLater(float time);
    void OnRequestCloseLoadingScreen();
    void OnStartOfShift(LevelComposition* composition);
};
