#pragma once
#include <glm/vec2.hpp>

#include "engine/TypeInfo.h"
#include "level/TutorialHintBalloon.h"

// The speech balloon of a minigame hint: it shows the pointer of its side only and places itself so that
// the pointer's tip lands on `HintPoint`, fades the pointer in, then opens ("OpenWobble" or "Open").
class MinigameTutorialHintBalloon : public TutorialHintBalloon {
public:
    ENGINE_TYPE(MinigameTutorialHintBalloon, TutorialHintBalloon)

    // Side, place and fade; the animator on; one frame later the open trigger.
    engine::Routine Init() override;
    // The "Close" trigger; unless forced, the balloon's object goes a second later.
    void Close(bool isForced) override;

    glm::vec2 HintPoint{0.0f};
};
