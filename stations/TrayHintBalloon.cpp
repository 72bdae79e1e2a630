#include "stations/TrayHintBalloon.h"

#include "story/cinematics/InGameCinematicSceneLoader.h"

void TrayHintBalloon::OnEnabled() {
    Balloon::OnEnabled();
    if (InGameCinematicSceneLoader* loader = InGameCinematicSceneLoader::Instance()) {
        loader->Pause = true;
        pausedLoader = loader;
    }
}

void TrayHintBalloon::OnDisabled() {
    ReleasePause();
    Balloon::OnDisabled();
}

void TrayHintBalloon::Close(bool isForced) {
    Balloon::Close(isForced);
    ReleasePause();
}

void TrayHintBalloon::ReleasePause() {
    if (InGameCinematicSceneLoader* loader = pausedLoader.Get()) loader->Pause = false;
    pausedLoader.Reset();
}
