#pragma once
#include "app/data/TimedAnimation.h"

class Customer;

// A customer starting a timed piece of work and the animation it plays; copied to each listener.
struct CustomerAndAnimation {
    TimedAnimation animation;
    Customer* customer = nullptr;
};
