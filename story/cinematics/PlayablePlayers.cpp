/*
 * Supplies one player function per kind of playable asset and registers each under its type. Each
 * function casts the asset without a check, so the pairing made in SetPlayablePlayers is what
 * keeps the casts valid.
 */
#include "story/cinematics/PlayablePlayers.h"

#include "app/data/LevelBalancing.h"
#include "app/data/PlayableSettingsAsset.h"
#include "engine/Log.h"
#include "story/cinematics/CineDirectorController.h"
#include "story/cinematics/InGameCinematicSceneLoader.h"
#include "story/dialogues/OverlayDialog.h"
#include "story/dialogues/OverlayDialogManager.h"

namespace {

// Without a director the request is dropped silently.
void PlayTimeline(PlayableSettingsAsset& asset) {
    if (CineDirectorController* director = CineDirectorController::Instance())
        director->SetupForPlayFromGamePlay(static_cast<TimelineSettingsAsset&>(asset).PlayableAsset);
}

// The routine runs on the loader, so the caller returns at once while the cinematic is still
// opening.
void PlayLevel(PlayableSettingsAsset& asset) {
    if (InGameCinematicSceneLoader* loader = InGameCinematicSceneLoader::Instance())
        loader->StartRoutine(loader->StartCinematic(static_cast<LevelBalancing*>(&asset)));
}

// Unlike the other two players, this one logs the asset's name when its manager is absent.
void PlayOverlayDialog(PlayableSettingsAsset& asset) {
    if (OverlayDialogManager* manager = OverlayDialogManager::Instance())
        manager->SummonDialog(static_cast<OverlayDialog*>(&asset));
    else
        engine::Debug::LogError("No overlay dialog manager to play " + asset.GetName());
}

}  // namespace

// A function registered under another type would cast the asset to a class it is not, which is
// undefined behaviour.
void SetPlayablePlayers() {
    PlayableSettingsAsset::SetPlayer(typeid(TimelineSettingsAsset), &PlayTimeline);
    PlayableSettingsAsset::SetPlayer(typeid(LevelBalancing), &PlayLevel);
    PlayableSettingsAsset::SetPlayer(typeid(OverlayDialog), &PlayOverlayDialog);
}
