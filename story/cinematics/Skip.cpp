#include "story/cinematics/Skip.h"

#include "engine/RuntimeLocal.h"

namespace {
struct SkipState {
    bool fading = false;
    bool showSkipAfterDialog = false;
};
}  // namespace

bool Skip::Fading() {
    return engine::RuntimeLocal<SkipState>::Get().fading;
}

void Skip::Fading(bool value) {
    engine::RuntimeLocal<SkipState>::Get().fading = value;
}

bool Skip::ShowSkipAfterDialog() {
    return engine::RuntimeLocal<SkipState>::Get().showSkipAfterDialog;
}

void Skip::ShowSkipAfterDialog(bool value) {
    engine::RuntimeLocal<SkipState>::Get().showSkipAfterDialog = value;
}
