#include "meta/worldmap/WorldMap_UI.h"

#include <memory>

#include "app/data/LevelBalancing.h"
#include "engine/RuntimeLocal.h"
#include "framework/SavedType.h"
#include "level/LevelsManifest.h"

namespace {
struct WorldMapState {
    KTN::SavedString lastSelectedLevelName{"LAST_PLAYED_LEVEL", ""};
};
}  // namespace

LevelBalancing* WorldMap_UI::lastSelectedlevel() {
    const std::string& name = engine::RuntimeLocal<WorldMapState>::Get().lastSelectedLevelName.Value();
    return name.empty() ? nullptr : LevelsManifest::GetLevelByName(name);
}

void WorldMap_UI::lastSelectedlevel(const LevelBalancing* level) {
    engine::RuntimeLocal<WorldMapState>::Get().lastSelectedLevelName.SetValue(level ? level->GetName() : "");
}
