#include "story/cinematics/InGameCinematicSceneLoader.h"

#include "engine/SceneObject.h"

void InGameCinematicSceneLoader::OnEnabled() {
    GetSceneObject()->KeepAcrossLoads();
    if (!instance) instance = this;
}
