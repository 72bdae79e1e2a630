#pragma once
#include "app/data/TimedAnimation.h"
#include "stations/Station.h"

class Customer;

// The hero plays its part of a gesture simple game for a customer at a station, with the service's hero
// animation: a station work parameter that selects HeroSimpleGameState.
class HeroSimpleGameStateParam : public StationWorkStateParam {
public:
    HeroSimpleGameStateParam(Station* station, const TimedAnimation& animation, Customer* customer);
};
