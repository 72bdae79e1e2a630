#pragma once
#include <functional>
#include <string>

#include "engine/Component.h"
#include "engine/TypeInfo.h"
#include "story/AnimaticEventData.h"

class AnimaticInfo;

// The player of video animatics and of the intro video.
class TestAnimaticPlayer : public engine::Component {
public:
    using AnimaticEventData = ::AnimaticEventData;

    ENGINE_TYPE(TestAnimaticPlayer, engine::Component)

    // Plays one video animatic and ends when it has finished or was skipped, calling `onEndCallback`
    // when one is given. No video is played yet, so it ends at once.
    engine::Routine PlayAnimatics(std::string path, std::function<void()> onEndCallback, bool isIntro,
                                  const AnimaticInfo* subtitlesInfo);
};
