#include "story/cinematics/PausableWaitCinematic.h"

#include "story/cinematics/InGameCinematicSceneLoader.h"

bool PausableWaitCinematic::KeepWaiting() {
    const InGameCinematicSceneLoader* loader = InGameCinematicSceneLoader::Instance();
    if (loader != nullptr && loader->Pause) return true;
    return WaitForLevelTime::KeepWaiting();
}
