#pragma once
#include "engine/TypeInfo.h"
#include "stations/Station.h"

// Where a customer's visit starts: the customer walks here from its spawn point and is placed on arrival.
class CustomerInitPoint : public Station {
public:
    ENGINE_TYPE(CustomerInitPoint, Station)
};
