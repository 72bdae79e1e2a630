/*
 * Gives the station its own customer once a level has loaded, and passes pointer highlights on to
 * whoever sits there. Enabling subscribes to the level event; its handler creates the customer,
 * links the two both ways, places it on the seat and only then starts it. The link is what the
 * customer's states later use to find their way back to this station.
 */
#include "characters/PersistentCustomerSpawnStation.h"

#include "characters/AnchorPoint.h"
#include "characters/CustomerSpawner.h"
#include "characters/PersistentCustomer.h"
#include "engine/LogCheck.h"
#include "engine/SceneObject.h"
#include "engine/Transform.h"
#include "framework/EventHolder.h"
#include "framework/GameEventSystem.h"
#include "framework/Listener.h"

void PersistentCustomerSpawnStation::OnEnabled() {
    Station::OnEnabled();
    KTN::GameEventSystem::Events().levelLoaded.AddListener(
        KTN::Listener::Of(this, &PersistentCustomerSpawnStation::OnLevelLoaded), this);
}

void PersistentCustomerSpawnStation::OnLevelLoaded(LevelComposition* /*composition*/) {
    if (IsOccupied()) {
        Log("Persistant station already has a customer");
        return;
    }
    CustomerSpawner* spawner = CustomerSpawner::Instance();
    // The first customer point serves as the seat, so reordering the station's points moves its
    // customer.
    AnchorPoint* seat = customerPoints.First();
    // Both pointers are used unchecked below, so this test has to stay ahead of the spawn.
    ENGINE_FAIL_IF(spawner == nullptr || seat == nullptr,
                   GetSceneObject()->GetName() +
                       ": no customer spawner or customer point to seat a persistent customer");
    PersistentCustomer* customer = spawner->InstantiateCustomer<PersistentCustomer>(seat, nullptr);
    if (customer == nullptr) return;
    // Linking comes before placing because the next line reaches the customer through occupant,
    // and before OnSpawn so that SpawnStation is already set when the customer starts.
    LinkPersistentCustomer(customer);
    occupant->GetTransform()->SetPosition(seat->WorldPosition());
    customer->OnSpawn();
}

void PersistentCustomerSpawnStation::OnPointerEnter() {
    Station::OnPointerEnter();
    // The cast gives null for an empty station or an occupant of another type, and then just the
    // station's own highlight changes.
    if (auto* customer = dynamic_cast<PersistentCustomer*>(occupant.Get())) customer->OnPointerEnter();
}

void PersistentCustomerSpawnStation::OnPointerExit() {
    Station::OnPointerExit();
    if (auto* customer = dynamic_cast<PersistentCustomer*>(occupant.Get())) customer->OnPointerExit();
}

void PersistentCustomerSpawnStation::LinkPersistentCustomer(PersistentCustomer* persistentCustomer) {
    if (persistentCustomer == nullptr) return;
    // Reservation precedes arrival, the same order PersistentBackToStationState uses when the
    // customer returns.
    ReserveStation(persistentCustomer);
    CustomerHasArrived(persistentCustomer);
    persistentCustomer->SpawnStation = this;
}
