/*
 * Runs the line of customers at the checkout. A customer first holds a spot as a reservation and
 * becomes its occupant in CustomerHasArrived, which also clears the reservation. When a customer
 * checks out or leaves, OnCustomerLeavesCheckout moves the line up and hands one free spot to the
 * front of customerQueue. Spots link to each other and are handed out by pointer, so customerSpots
 * must keep its size once customers hold spots. The current checkout is recorded in a
 * RuntimeLocal, where Instance finds it.
 */
#include "stations/CheckoutStation.h"

#include <algorithm>
#include <stdexcept>

#include "characters/Customer.h"
#include "characters/Hero.h"
#include "engine/FieldVisitor.h"
#include "engine/Log.h"
#include "engine/RuntimeLocal.h"
#include "engine/Transform.h"
#include "engine/TypeRegistry.h"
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

void CheckoutStation::Describe(engine::FieldVisitor& visitor) {
    Station::Describe(visitor);
    visitor.Field("heroCheckoutAnimation", heroCheckoutAnimation);
    visitor.Field("heroCheckoutWithRightHand", heroCheckoutWithRightHand);
    visitor.Field("luggagePoints", luggagePoints);
    visitor.Field("onCustomerCheckoutSFX", onCustomerCheckoutSFX);
}

engine::Routine CheckoutStation::Init() {
    BuildSpots();
    return Station::Init();
}

void CheckoutStation::BuildSpots() {
    // Filled spots are left as they are, so a repeated call cannot reset occupants or invalidate
    // spot pointers.
    if (!customerSpots.empty()) return;
    const int count = customerPoints.Count();
    if (count < 1) engine::Debug::LogError("CheckoutStation has no customerPoints defined!");
    customerSpots.resize(static_cast<size_t>(std::max(count, 0)));
    for (int i = 0; i < count; ++i) {
        Spot& spot = customerSpots[static_cast<size_t>(i)];
        if (const ::AnchorPoint* point = customerPoints.Item(i)) spot.AnchorPoint = *point;
        if (static_cast<size_t>(i) < luggagePoints.size())
            spot.luggagePoint = luggagePoints[static_cast<size_t>(i)];
    }
    // Linked only once the vector has its final size, because resizing could move the spots and
    // leave nextSpot dangling.
    for (size_t i = 0; i < customerSpots.size(); ++i)
        customerSpots[i].nextSpot = i == 0 ? nullptr : &customerSpots[i - 1];
}

void CheckoutStation::OnEnabled() {
    Station::OnEnabled();
    // The first checkout wins; a destroyed or disabled one counts as none.
    auto& recorded = engine::RuntimeLocal<CheckoutStationState>::Get().instance;
    if (!recorded.IsAlive()) recorded = this;
    // BuildSpots returns early for spots set up by code, before linking them, so they get their
    // links here. While the list is still empty the loop does nothing.
    for (size_t i = 0; i < customerSpots.size(); ++i)
        customerSpots[i].nextSpot = i == 0 ? nullptr : &customerSpots[i - 1];
    auto context = KTN::GameEventSystem::Context(this);
    KTN::EventHolder& events = context;
    // A checkout both scores and frees a place, so it has two handlers; a customer who just leaves
    // triggers only the second.
    events.customerCheckout.AddListener(KTN::Listener::Of(this, &CheckoutStation::OnCustomerCheckOut));
    events.customerCheckout.AddListener(KTN::Listener::Of(this, &CheckoutStation::OnCustomerLeavesCheckout));
    events.customerLeavesCheckout.AddListener(
        KTN::Listener::Of(this, &CheckoutStation::OnCustomerLeavesCheckout));
}

void CheckoutStation::OnDisabled() {
    Station::OnDisabled();
    auto& state = engine::RuntimeLocal<CheckoutStationState>::Get();
    // Only the recorded checkout clears the entry; disabling a second one leaves the first in
    // place.
    if (state.instance.Get() == this) state.instance.Reset();
}

CheckoutStation* CheckoutStation::Instance() {
    const auto* state = engine::RuntimeLocal<CheckoutStationState>::TryGet();
    return state ? state->instance.Get() : nullptr;
}

AnchorPoint* CheckoutStation::GetNearestCharacterPoint(CharacterBehaviour* character) {
    if (character == nullptr || dynamic_cast<Hero*>(character) != nullptr)
        return Station::GetNearestCharacterPoint(character);
    auto* customer = dynamic_cast<Customer*>(character);
    // A character that is neither hero nor customer takes the first spot without a live
    // reservation, occupied or not.
    if (customer == nullptr) {
        for (Spot& spot : customerSpots)
            if (!spot.customerReservation.IsAlive()) return &spot.AnchorPoint;
        return Station::GetNearestCharacterPoint(character);
    }
    // Matches reservations only, so a customer must ask before CustomerHasArrived clears its
    // reservation; afterwards this would throw.
    for (Spot& spot : customerSpots)
        if (spot.customerReservation.Get() == customer) return &spot.AnchorPoint;
    throw std::runtime_error("A Customer arrived at the Checkout Station without having a Spot.");
}

void CheckoutStation::CustomerHasArrived(Customer* customer) {
    for (Spot& spot : customerSpots) {
        if (spot.customerReservation.Get() != customer) continue;
        // Occupied first and unreserved after, so the spot at no moment counts as free.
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
    // Stops at the first taken spot from the back, so nobody is placed ahead of someone in line:
    // with spots 0 and 2 taken out of four, the result is 3, not 1.
    for (auto it = customerSpots.rbegin(); it != customerSpots.rend() && it->IsFree(); ++it) found = &*it;
    return found;
}

bool CheckoutStation::IsQueueFull() const {
    // With no spots this is true, as all_of is for an empty range.
    return std::all_of(customerSpots.begin(), customerSpots.end(),
                       [](const Spot& spot) { return spot.occupant.IsAlive(); });
}

void CheckoutStation::AddCustomerToQueue(Customer* customer) {
    for (const auto& queued : customerQueue)
        if (queued.Get() == customer) return;
    customerQueue.emplace_back(customer);
}

void CheckoutStation::RemoveCustomerFromQueue(Customer* customer) {
    std::erase_if(customerQueue,
                  [customer](const engine::Ref<Customer>& queued) { return queued.Get() == customer; });
}

bool CheckoutStation::ACustomerIsWaitingToCheckout() const {
    return std::any_of(customerSpots.begin(), customerSpots.end(),
                       [](const Spot& spot) { return !spot.IsFree(); });
}

bool CheckoutStation::FirstCustomerIsReadyToCheckout() const {
    return !customerSpots.empty() && customerSpots.front().occupant.IsAlive();
}

Customer* CheckoutStation::GetFirstCustomerInQueue() const {
    // The head spot's occupant, not the front of customerQueue.
    return customerSpots.empty() ? nullptr : customerSpots.front().occupant.Get();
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
    // The bound i + 1 < size() leaves out the last spot and, unlike size() - 1, cannot wrap around
    // when there are no spots.
    for (size_t i = 0; i + 1 < customerSpots.size(); ++i) StopHighlightsOn(customerSpots[i], true);
    // The line moves before the overflow queue is served, so customers already in the chain come
    // first.
    MoveCustomers();
    // Customers destroyed while they waited have no claim on a spot.
    std::erase_if(customerQueue, [](const engine::Ref<Customer>& queued) { return !queued.IsAlive(); });
    if (customerQueue.empty()) return;
    Spot* spot = GetFirstFreeSpot();
    if (spot == nullptr) return;
    // The purge above leaves only live customers, so the front can be used without a null test.
    Customer* first = customerQueue.front().Get();
    spot->customerReservation = first;
    first->GiveCheckoutSpot(spot);
    RemoveCustomerFromQueue(first);
}

void CheckoutStation::MoveCustomers() {
    for (size_t i = 0; i + 1 < customerSpots.size(); ++i) {
        if (!customerSpots[i].IsFree()) {
            StopHighlightsOn(customerSpots[i], false);
            continue;
        }
        // Finds the nearest taken spot behind: with 0 and 1 free and 2 occupied, the customer at 2
        // is sent straight to 0.
        size_t behind = i + 1;
        while (behind < customerSpots.size() && customerSpots[behind].IsFree()) ++behind;
        if (behind == customerSpots.size() || !customerSpots[behind].occupant.IsAlive()) return;
        customerSpots[behind].occupant->MoveToNextSpot(&customerSpots[i]);
    }
}

Customer* CheckoutStation::OccupantAt(int customerPointIndex) const {
    if (customerPointIndex < 0 || static_cast<size_t>(customerPointIndex) >= customerSpots.size())
        return nullptr;
    return customerSpots[static_cast<size_t>(customerPointIndex)].occupant.Get();
}

void CheckoutStation::OnPointerEnterCustomerPoint(int customerPointIndex) {
    if (Customer* occupant = OccupantAt(customerPointIndex)) occupant->HighlightFade();
}

void CheckoutStation::OnPointerExitCustomerPoint(int customerPointIndex) {
    if (Customer* occupant = OccupantAt(customerPointIndex)) occupant->StopHighlightFade();
}

void CheckoutStation::OnPointerClickCustomerPoint(int customerPointIndex) {
    // A tap on any occupant counts as a tap on the station; it does not pick out that customer for
    // service.
    if (OccupantAt(customerPointIndex) != nullptr) OnClicked();
}

void RegisterTypesOfCheckoutStation(engine::TypeRegistry& registry) {
    registry.Register<CheckoutStation>();
}
