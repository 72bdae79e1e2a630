/*
 * Chooses how an asset plays from its runtime type and passes it to the director, the cinematic
 * loader or the dialogue manager. It also describes the timeline reference that the first of these
 * needs.
 */
#include "app/data/PlayableSettingsAsset.h"

#include <stdexcept>
#include <string>
#include <typeinfo>

#include "app/data/LevelBalancing.h"
#include "engine/FieldVisitor.h"
#include "engine/Log.h"
#include "engine/TimelineAsset.h"
#include "story/cinematics/CineDirectorController.h"
#include "story/cinematics/InGameCinematicSceneLoader.h"
#include "story/dialogues/OverlayDialog.h"
#include "story/dialogues/OverlayDialogManager.h"

// typeid compares the exact dynamic type, so a class derived from LevelBalancing matches no branch
// and reaches the throw. Each branch returns even when its director, loader or manager is absent;
// the exception therefore means an unknown kind, not a missing player.
void PlayableSettingsAsset::SummonPlayable() {
    if (typeid(*this) == typeid(TimelineSettingsAsset)) {
        if (CineDirectorController* director = CineDirectorController::Instance())
            director->SetupForPlayFromGamePlay(static_cast<TimelineSettingsAsset*>(this)->PlayableAsset);
        return;
    }
    if (typeid(*this) == typeid(LevelBalancing)) {
        if (InGameCinematicSceneLoader* loader = InGameCinematicSceneLoader::Instance())
            loader->StartRoutine(loader->StartCinematic(static_cast<LevelBalancing*>(this)));
        return;
    }
    if (typeid(*this) == typeid(OverlayDialog)) {
        if (OverlayDialogManager* manager = OverlayDialogManager::Instance())
            manager->SummonDialog(static_cast<OverlayDialog*>(this));
        else
            engine::Debug::LogError("No overlay dialog manager to play " + GetName());
        return;
    }
    throw std::logic_error(std::string("No playable action for ") + TypeName());
}

void TimelineSettingsAsset::Describe(engine::FieldVisitor& visitor) {
    PlayableSettingsAsset::Describe(visitor);
    visitor.Field("PlayableAsset", PlayableAsset);
}
