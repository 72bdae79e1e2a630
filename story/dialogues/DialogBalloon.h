#pragma once
#include <string>

#include "story/dialogues/Balloon.h"
#include "story/dialogues/BalloonParameters.h"

// A balloon showing one line of dialog, its tail pointing at the speaker.
class DialogBalloon : public Balloon {
public:
    ENGINE_TYPE(DialogBalloon, Balloon)

    BalloonParameters::BalloonPointer pointer = BalloonParameters::BalloonPointer::None;
    std::string text;
};
