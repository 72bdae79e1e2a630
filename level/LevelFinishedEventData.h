#pragma once
#include <string>

#include "level/Level.h"

// The record handed to the publisher's promotion layer when a shift ends.
struct LevelFinishedEventData {
    Level level;
    int stars = 0;
    bool won = false;
    bool isMouseCollected = false;

    // "Chapter=3, Level=3, Type=Story, Won=True".
    std::string ToString() const;
};
