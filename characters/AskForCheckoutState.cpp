/*
 * Keeps a customer asking for checkout until its mood runs out. Entering shows the checkout
 * station's balloon and takes the mood timing from that station's parameters. Each update then
 * only watches for a dead mood; when it comes, the customer leaves the checkout queue, loses its
 * queued states, gives up its station and walks to an exit.
 */
#include "characters/Customer.h"
#include "characters/CustomerMood.h"
#include "characters/CustomerOrderStates.h"
#include "characters/CustomerSpawner.h"
#include "characters/MoveToParam.h"
#include "stations/CheckoutStation.h"
#include "stations/StationParameters.h"

void AskForCheckoutState::begin() {
    CharacterState::begin();
    _customer = dynamic_cast<Customer*>(_context);
    if (_customer == nullptr) return;
    // Without a checkout station the balloon and the mood timing are skipped, but the customer
    // still turns to the camera.
    const CheckoutStation* checkout = CheckoutStation::Instance();
    if (checkout != nullptr) _customer->CreateStationBalloon(checkout->parameters);
    if (CustomerMood* mood = _customer->mood.Get(); mood && checkout && checkout->parameters)
        mood->SetStateToBeforeMoodDropping(checkout->parameters->beforeCustomerMoodDroppingDuration,
                                           checkout->parameters->customerMoodDroppingDuration);
    _customer->SetLookAtCamera();
}

void AskForCheckoutState::update(float /*deltaTime*/) {
    Customer* customer = _customer;
    const CustomerMood* mood = customer ? customer->mood.Get() : nullptr;
    if (mood == nullptr || !mood->IsDead()) return;
    if (CheckoutStation* checkout = CheckoutStation::Instance()) checkout->RemoveCustomerFromQueue(customer);
    // Dropped before the walk is set, so that no state queued earlier follows it.
    customer->ClearStateQueue();
    // The station it was served at is still held for it: freeing it lets the queues and seats waiting for
    // that kind move on.
    if (Station* served = customer->currentStation();
        served && (served->GetOccupant() == customer || served->GetCustomerReservation() == customer))
        served->FreeStation();
    customer->currentStation(nullptr);
    customer->ChangeState(std::make_shared<MoveToParam>(CustomerSpawner::GetFarthestExitPoint(customer, true),
                                                        NavmeshPoint::SpaceParam::WorldSpace));
}
