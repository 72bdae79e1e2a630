#include "story/cinematics/CinematicOverlayDialogBehaviour.h"

#include "engine/RuntimeLocal.h"

namespace {
struct OverlayState {
    bool on = false;
};
}  // namespace

bool CinematicOverlayDialogBehaviour::OverlayDialogOn() {
    return engine::RuntimeLocal<OverlayState>::Get().on;
}

void CinematicOverlayDialogBehaviour::OverlayDialogOn(bool value) {
    engine::RuntimeLocal<OverlayState>::Get().on = value;
}
