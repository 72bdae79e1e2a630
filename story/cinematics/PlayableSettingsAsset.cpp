#include "story/cinematics/PlayableSettingsAsset.h"

#include <stdexcept>
#include <string>
#include <typeinfo>

#include "app/data/LevelBalancing.h"
#include "engine/FieldVisitor.h"
#include "engine/TimelineAsset.h"
#include "story/cinematics/CineDirectorController.h"
#include "story/cinematics/InGameCinematicSceneLoader.h"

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
    throw std::logic_error(std::string("No playable action for ") + TypeName());
}

void TimelineSettingsAsset::Describe(engine::FieldVisitor& visitor) {
    PlayableSettingsAsset::Describe(visitor);
    visitor.Field("PlayableAsset", PlayableAsset);
}
