#pragma once
#include "engine/TypeInfo.h"
#include "framework/KTNComponent.h"

// The loading screen's manager. Until the loading canvas and its animator are in, the screen "opens" in
// one frame: a request to open is answered with `loadingScreenOpened` in the next frame.
class LoadingScreenManager : public KTN::KTNComponent {
public:
    ENGINE_TYPE(LoadingScreenManager, KTN::KTNComponent)

    void OnEnabled() override;
    void OnDisabled() override;

    void ShowLoadingScreen();
    void HideLoadingScreen();

    // Whether the screen is open (asked and not yet closed).
    bool isOpen = false;

private:
    engine::Routine Opening();
};
