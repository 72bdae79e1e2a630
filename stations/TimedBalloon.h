#pragma once
#include "app/ui/Balloon.h"
#include "engine/Object.h"
#include "engine/TypeInfo.h"

namespace engine {
class Image;
}

// A balloon whose filler empties on the level clock, as the stations' timed requests show it; the
// objectives' balloon (ObjectiveBallon) is one too.
class TimedBalloon : public Balloon {
public:
    ENGINE_TYPE(TimedBalloon, Balloon)
    void Describe(engine::FieldVisitor& visitor) override;

    // The filler full now, empty `time` level milliseconds later.
    void InitFillAnimation(int time);
    // The filler stays where it is.
    void FreezeImageFill() { blockFill = true; }

    void OnFrame() override;

    engine::Ref<engine::Image> fillerImage;
    bool blockFill = false;
    // Level milliseconds.
    int serviceEndTime = 0;
    int fillTIme = 0;
};
