#pragma once
#include <typeindex>
#include <typeinfo>

#include "characters/BaseParam.h"
#include "characters/Customer.h"
#include "characters/TimedAnimation.h"
#include "engine/Object.h"
#include "stations/Station.h"

// The hero plays a gesture sequence for a customer at a station, with the service's hero animation. It
// selects the state registered under StateKey().
class HeroSimpleGameStateParam : public KTN::Core::BaseParam {
public:
    HeroSimpleGameStateParam(Station* station, const TimedAnimation& animation, Customer* customer)
        : BaseParam(typeid(HeroSimpleGameStateParam)),
          station(station),
          animation(animation),
          customer(customer) {}

    static std::type_index StateKey() { return typeid(HeroSimpleGameStateParam); }

    engine::Ref<Station> station;
    TimedAnimation animation;
    engine::Ref<Customer> customer;
};
