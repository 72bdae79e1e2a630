#include "story/TestAnimaticPlayer.h"

engine::Routine TestAnimaticPlayer::PlayAnimatics(std::string /*path*/, std::function<void()> onEndCallback,
                                                  bool /*isIntro*/, const AnimaticInfo* /*subtitlesInfo*/) {
    if (onEndCallback) onEndCallback();
    co_return;
}
