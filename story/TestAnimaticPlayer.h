#pragma once
#include <string>

#include "engine/Component.h"
#include "engine/TypeInfo.h"
#include "story/AnimaticEventData.h"

// The player of video animatics and of the intro video.
class TestAnimaticPlayer : public engine::Component {
public:
    using AnimaticEventData = ::AnimaticEventData;

    ENGINE_TYPE(TestAnimaticPlayer, engine::Component)
};
