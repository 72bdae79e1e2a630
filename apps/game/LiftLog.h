#pragma once
#include <ostream>
#include <string>

#include "engine/Object.h"

class LiftStation;

// What a player sees of the lobby lift, printed with the level time: each departure with the riders inside
// ("Lift: departs, 1 inside") and each arrival back ("Lift: back"). Frame() looks at the level's lift after
// every frame; a lift that goes with its scene ends its trip untold.
class LiftLog {
public:
    explicit LiftLog(std::ostream& out) : out(out) {}

    void Frame();

private:
    std::ostream& out;
    engine::Ref<LiftStation> lift;
    bool travelling = false;
};
