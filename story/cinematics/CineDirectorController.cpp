#include "story/cinematics/CineDirectorController.h"

#include "engine/RuntimeLocal.h"

namespace {
struct CineDirectorState {
    bool cinePlaying = false;
};
}  // namespace

bool CineDirectorController::CinePlaying() {
    return engine::RuntimeLocal<CineDirectorState>::Get().cinePlaying;
}

void CineDirectorController::CinePlaying(bool value) {
    engine::RuntimeLocal<CineDirectorState>::Get().cinePlaying = value;
}
