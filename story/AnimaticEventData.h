#pragma once
#include <string>

// What ended: the animatic's name and whether it was skipped.
struct AnimaticEventData {
    std::string Name;
    bool Skipped = false;
};
