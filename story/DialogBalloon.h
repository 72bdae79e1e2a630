#pragma once
#include <string>

#include "story/Balloon.h"
#include "story/BalloonParameters.h"

// A balloon showing one line of dialog, its tail pointing at the speaker.
class DialogBalloon : public Balloon {
public:
    ENGINE_TYPE(DialogBalloon, Balloon)

    BalloonParameters::BalloonPointer pointer = BalloonParameters::BalloonPointer::None;
    std::string text;
};
