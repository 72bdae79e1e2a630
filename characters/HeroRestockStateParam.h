#pragma once
#include "app/data/TimedAnimation.h"
#include "stations/RestockButton.h"
#include "stations/WorkStateParam.h"

// The hero's restock work on a restock button, with a copy of the button's work animation: a work
// parameter on the restock button that selects HeroRestockState.
class HeroRestockStateParam : public WorkStateParam<RestockButton> {
public:
    HeroRestockStateParam(RestockButton* button, const TimedAnimation& animation);
};
