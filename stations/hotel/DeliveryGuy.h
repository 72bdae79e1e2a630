#pragma once
#include "characters/Customer.h"
#include "characters/CustomerParameters.h"
#include "engine/Object.h"
#include "engine/Routine.h"
#include "engine/TypeInfo.h"

class DeliveryStation;
class LevelComposition;

// The customer who brings a delivery station's goods: he waits at his start point, walks to the station when
// called, asks to be served and walks back, available again after the station's waiting time.
class DeliveryGuy : public Customer {
public:
    ENGINE_TYPE(DeliveryGuy, Customer)
    void Describe(engine::FieldVisitor& visitor) override;
    // Listens for the start of the shift and checkouts, and is a dummy: the shift's end does not wait for
    // him.
    engine::Routine OnFirstFrame() override;

    void SetupPosition(LevelComposition* comp);
    engine::Routine GoToDeliveryStation();
    // At the station, at the end of his walk: his asking state is queued for the walk's end to enter.
    void AskForServe();
    // Served: the station's delivery, then the walk back and the reuse delay.
    void ValidateCurrentOrder() override;
    // After the level's last checkout he stops asking and walks back.
    void ExitForDeliveryGuy(Customer* customer);
    engine::Routine SetReuseDelay();

    bool ReadyToGiveItems = false;
    Service* fakeService = nullptr;
    CustomerParameters customerParameters;
    bool avilable = true;
    engine::Ref<DeliveryStation> deliveryStation;

private:
    void StopAsking();
    // Balloon closed, states dropped, the walk to the start point, then idle.
    void WalkBack();
};
