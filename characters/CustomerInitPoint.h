#pragma once
#include "engine/TypeInfo.h"
#include "stations/Station.h"

class Customer;

// Where a customer's visit starts: the customer walks here from its spawn point and is placed on arrival.
class CustomerInitPoint : public Station {
public:
    ENGINE_TYPE(CustomerInitPoint, Station)

    // Despawns a customer whose service has ended; otherwise binds it here, clears its state queue, starts
    // its placement on this point and raises customerSpawned.
    void CustomerHasArrived(Customer* customer) override;
};
