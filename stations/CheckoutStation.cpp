#include "stations/CheckoutStation.h"

#include <algorithm>
#include <stdexcept>

#include "characters/Customer.h"
#include "engine/FieldVisitor.h"
#include "engine/RuntimeLocal.h"
#include "engine/Transform.h"
#include "framework/EventHolder.h"
#include "framework/GameEventSystem.h"
#include "framework/Listener.h"
#include "framework/SFX.h"
#include "framework/SFXSingletonPlayer.h"

namespace {
struct CheckoutStationState {
    engine::Ref<CheckoutStation> instance;
};
}  // namespace

void CheckoutStation::Spot::Describe(engine::FieldVisitor& visitor) {
    visitor.Field("AnchorPoint", AnchorPoint);
    visitor.Field("luggagePoint", luggagePoint);
}

void CheckoutStation::Spot::FreeSpot() {
    occupant.Reset();
    customerReservation.Reset();
}

void CheckoutStation::Describe(engine::FieldVisitor& visitor) {
    Station::Describe(visitor);
    visitor.Field("spots", spots);
    visitor.Field("heroCheckoutWithRightHand", heroCheckoutWithRightHand);
    visitor.Field("heroCheckoutAnimation", heroCheckoutAnimation);
    visitor.Field("onCustomerCheckoutSFX", onCustomerCheckoutSFX);
}

void CheckoutStation::OnEnabled() {
    Station::OnEnabled();
    engine::RuntimeLocal<CheckoutStationState>::Get().instance = this;
    for (size_t i = 0; i < spots.size(); ++i) spots[i].nextSpot = i == 0 ? nullptr : &spots[i - 1];
    auto context = KTN::GameEventSystem::Context(this);
    KTN::EventHolder& events = context;
    events.customerCheckout.AddListener(KTN::Listener::Of(this, &CheckoutStation::OnCustomerCheckOut));
    events.customerCheckout.AddListener(KTN::Listener::Of(this, &CheckoutStation::OnCustomerLeavesCheckout));
    events.customerLeavesCheckout.AddListener(
        KTN::Listener::Of(this, &CheckoutStation::OnCustomerLeavesCheckout));
}

void CheckoutStation::OnDisabled() {
    Station::OnDisabled();
    auto& state = engine::RuntimeLocal<CheckoutStationState>::Get();
    if (state.instance.Get() == this) state.instance.Reset();
}

CheckoutStation* CheckoutStation::Instance() {
    const auto* state = engine::RuntimeLocal<CheckoutStationState>::TryGet();
    return state ? state->instance.Get() : nullptr;
}

AnchorPoint* CheckoutStation::GetNearestCharacterPoint(CharacterBehaviour* character) {
    auto* customer = dynamic_cast<Customer*>(character);
    if (customer == nullptr) return Station::GetNearestCharacterPoint(character);
    for (Spot& spot : spots)
        if (spot.customerReservation.Get() == customer) return &spot.AnchorPoint;
    throw std::runtime_error("A Customer arrived at the Checkout Station without having a Spot.");
}

void CheckoutStation::CustomerHasArrived(Customer* customer) {
    for (Spot& spot : spots) {
        if (spot.customerReservation.Get() != customer) continue;
        spot.occupant = customer;
        spot.customerReservation.Reset();
        customer->currentStation(this);
        customer->ChangeLuggageParent(spot.luggagePoint.Get(), 0);
        return;
    }
}

bool CheckoutStation::CanHeroWorkOnButton(Hero* /*hero*/) {
    return FirstCustomerIsReadyToCheckout();
}

CheckoutStation::Spot* CheckoutStation::GetFirstFreeSpot() {
    Spot* found = nullptr;
    for (auto it = spots.rbegin(); it != spots.rend() && it->IsFree(); ++it) found = &*it;
    return found;
}

bool CheckoutStation::IsQueueFull() const {
    return std::all_of(spots.begin(), spots.end(), [](const Spot& spot) { return spot.occupant.IsAlive(); });
}

void CheckoutStation::AddCustomerToQueue(Customer* customer) {
    for (const auto& queued : queue)
        if (queued.Get() == customer) return;
    queue.emplace_back(customer);
}

void CheckoutStation::RemoveCustomerFromQueue(Customer* customer) {
    std::erase_if(queue,
                  [customer](const engine::Ref<Customer>& queued) { return queued.Get() == customer; });
}

bool CheckoutStation::ACustomerIsWaitingToCheckout() const {
    return std::any_of(spots.begin(), spots.end(), [](const Spot& spot) { return !spot.IsFree(); });
}

bool CheckoutStation::FirstCustomerIsReadyToCheckout() const {
    return !spots.empty() && spots.front().occupant.IsAlive();
}

Customer* CheckoutStation::GetFirstCustomerInQueue() const {
    return spots.empty() ? nullptr : spots.front().occupant.Get();
}

void CheckoutStation::OnCustomerCheckOut(Customer* customer) {
    KTN::SFXSingletonPlayer::StaticPlay(onCustomerCheckoutSFX, audioMixerGroup);
    if (customer != nullptr && !customer->WithoutSMCPoints)
        KTN::GameEventSystem::Events().OnCustomerSmcScore.Invoke(customer);
}

namespace {
// The blink of an occupant, or every highlight of a customer still walking to the spot.
void StopHighlightsOn(CheckoutStation::Spot& spot, bool blinkOnly) {
    if (Customer* occupant = spot.occupant.Get()) {
        if (blinkOnly)
            occupant->StopHighlightBlink();
        else
            occupant->StopAllHighlights();
    } else if (Customer* coming = spot.customerReservation.Get()) {
        coming->StopAllHighlights();
    }
}
}  // namespace

void CheckoutStation::OnCustomerLeavesCheckout(Customer* /*customer*/) {
    for (size_t i = 0; i + 1 < spots.size(); ++i) StopHighlightsOn(spots[i], true);
    MoveCustomers();
    // Customers destroyed while they waited have no claim on a spot.
    std::erase_if(queue, [](const engine::Ref<Customer>& queued) { return !queued.IsAlive(); });
    if (queue.empty()) return;
    Spot* spot = GetFirstFreeSpot();
    if (spot == nullptr) return;
    Customer* first = queue.front().Get();
    spot->customerReservation = first;
    first->GiveCheckoutSpot(spot);
    RemoveCustomerFromQueue(first);
}

void CheckoutStation::MoveCustomers() {
    for (size_t i = 0; i + 1 < spots.size(); ++i) {
        if (!spots[i].IsFree()) {
            StopHighlightsOn(spots[i], false);
            continue;
        }
        size_t behind = i + 1;
        while (behind < spots.size() && spots[behind].IsFree()) ++behind;
        if (behind == spots.size() || !spots[behind].occupant.IsAlive()) return;
        spots[behind].occupant->MoveToNextSpot(&spots[i]);
    }
}
