#pragma once
#include <vector>

#include "engine/Asset.h"
#include "engine/Object.h"
#include "engine/TypeInfo.h"

class CustomerParameters;
class LevelCustomerList;
class Location;

// The balancing asset of one level (one shift).
class LevelBalancing : public engine::Asset {
public:
    ENGINE_TYPE(LevelBalancing, engine::Asset)
    void Describe(engine::FieldVisitor& visitor) override;

    // The location whose level compositions use this balancing: the last such location of the levels
    // manifest, cached while it is alive; none when no location lists it.
    Location* location();
    // The first customer list of the loaded scenes, cached while it is alive.
    LevelCustomerList* CustomerListHolder();
    // The customers of the level in spawn order: the holder's list, or none without a holder.
    std::vector<CustomerParameters>* customerOrderList();

    int levelNumber = 0;
    bool isChallenge = false;
    bool isGameIntro = false;
    bool showShop = true;
    // The score needed for each star, in star order.
    std::vector<int> starScore{100, 200, 300};
    // Length of the shift in level milliseconds.
    int serviceDuration = 300000;

private:
    engine::Ref<Location> _location;
    engine::Ref<LevelCustomerList> _customerListHolder;
};
