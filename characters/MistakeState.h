#pragma once
#include "characters/IdleState.h"

// The hero's mistake: faces the camera as when idle and, when nothing else is queued, plays the
// "mistake" trigger. May be interrupted, so the next queued parameter starts in the next frame.
class MistakeState : public IdleState {
public:
    void begin() override;
};
