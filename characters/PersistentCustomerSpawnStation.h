#pragma once
#include "engine/TypeInfo.h"
#include "stations/Station.h"

class LevelComposition;
class PersistentCustomer;

// The home station of a persistent customer: seats it when the level loads; its first customer point is
// the seat and its customerWaitingAnimation the seated animation.
class PersistentCustomerSpawnStation : public Station {
public:
    ENGINE_TYPE(PersistentCustomerSpawnStation, Station)

    void OnEnabled() override;
    // Spawns the station's persistent customer at its seat, unless it already has an occupant.
    void OnLevelLoaded(LevelComposition* composition);
    // The station's own highlight, then its occupant's.
    void OnPointerEnter() override;
    void OnPointerExit() override;
    // Reserves the station for the customer, makes it the occupant and its home.
    void LinkPersistentCustomer(PersistentCustomer* persistentCustomer);
};
