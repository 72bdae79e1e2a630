#pragma once
#include <string>

#include "engine/Component.h"
#include "engine/TypeInfo.h"

// The player of video animatics and of the intro video.
class TestAnimaticPlayer : public engine::Component {
public:
    // What ended: the animatic's name and whether it was skipped.
    struct AnimaticEventData {
        std::string Name;
        bool Skipped = false;
    };

    ENGINE_TYPE(TestAnimaticPlayer, engine::Component)
};
