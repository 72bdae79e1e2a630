/*
 * Keeps a level-time wait going while the cinematic loader is paused; otherwise the base wait
 * decides.
 */
#include "story/PausableWaitCinematic.h"

#include "story/InGameCinematicSceneLoader.h"

bool PausableWaitCinematic::KeepWaiting() {
    const InGameCinematicSceneLoader* loader = InGameCinematicSceneLoader::Instance();
    if (loader != nullptr && loader->Pause) return true;
    return WaitForLevelTime::KeepWaiting();
}
