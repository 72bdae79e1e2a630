#include "meta/worldmap/WorldMapLevelPopup.h"

#include "engine/RuntimeLocal.h"

namespace {
struct LevelPopupState {
    bool playButtonBlocker = false;
};
}  // namespace

bool& WorldMapLevelPopup::playButtonBlocker() {
    return engine::RuntimeLocal<LevelPopupState>::Get().playButtonBlocker;
}
