#include "hud/CameraGroup.h"

void CameraGroup::FadeCamera(bool toBlack, float seconds) {
    if (isFading) return;
    StartRoutine(Fade(toBlack, seconds));
}

engine::Routine CameraGroup::Fade(bool toBlack, float seconds) {
    isFading = true;
    co_await engine::WaitForSeconds{seconds};
    isBlack = toBlack;
    isFading = false;
}
