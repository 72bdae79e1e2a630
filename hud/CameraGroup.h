#pragma once
#include "engine/TypeInfo.h"
#include "framework/Singleton.h"

// The camera rig. Until the camera mask is drawn, a fade only tracks its state over its duration.
class CameraGroup : public KTN::Singleton<CameraGroup> {
public:
    ENGINE_TYPE(CameraGroup, KTN::Singleton<CameraGroup>)

    // Fades the camera mask to or from black over `seconds` of game time; ignored while a fade runs.
    void FadeCamera(bool toBlack, float seconds);

    bool isFading = false;
    bool isBlack = false;

private:
    engine::Routine Fade(bool toBlack, float seconds);
};
