/*
 * Passes customers' work events on to one station's animator, as triggers plus one boolean.
 * OnEnabled fills in a station and animator that were not set, hashes the parameter names and adds
 * the listeners; OnDisabled removes them. The start and stop handlers go through Concerns, which
 * filters by station and remembers the customer, while the leave handler acts on that remembered
 * customer.
 */
#include "stations/StationController.h"

#include <algorithm>

#include "characters/Customer.h"
#include "characters/CustomerAndAnimation.h"
#include "characters/CustomerParameters.h"
#include "engine/Animator.h"
#include "engine/FieldVisitor.h"
#include "engine/SceneObject.h"
#include "engine/TypeRegistry.h"
#include "framework/EventHolder.h"
#include "framework/GameEventSystem.h"
#include "stations/Service.h"
#include "stations/Station.h"

// The hashed ids and myCustomer are left out because they are run state: OnEnabled and Concerns
// fill them.
void StationController::Describe(engine::FieldVisitor& visitor) {
    KTNComponent::Describe(visitor);
    visitor.Field("services", services);
    visitor.Field("station", station);
    visitor.Field("animator", animator);
    visitor.Field("triggerWhenCustomerStartsWorking", triggerWhenCustomerStartsWorking);
    visitor.Field("triggerWhenCustomerStopsWorking", triggerWhenCustomerStopsWorking);
    visitor.Field("triggerWhenCustomerLeaves", triggerWhenCustomerLeaves);
    visitor.Field("booleanCustomerHasService", booleanCustomerHasService);
}

void StationController::OnEnabled() {
    if (!station) station = GetSceneObject()->GetComponentInChildren<Station>(true);
    if (!animator && station) animator = station->GetComponent<engine::Animator>();
    auto context = KTN::GameEventSystem::Context(this);
    KTN::EventHolder& events = context;
    // A trigger with an empty name gets no listener, so its handler is not called at all.
    if (!triggerWhenCustomerStartsWorking.empty()) {
        startId = engine::Animator::StringToHash(triggerWhenCustomerStartsWorking);
        events.customerStartedWork.AddListener(
            KTN::Listener::Of(this, &StationController::OnCustomerStartedWork));
    }
    if (!triggerWhenCustomerStopsWorking.empty()) {
        stopId = engine::Animator::StringToHash(triggerWhenCustomerStopsWorking);
        events.customerFinishedWork.AddListener(
            KTN::Listener::Of(this, &StationController::OnCustomerFinishedWork));
    }
    if (!triggerWhenCustomerLeaves.empty()) {
        leaveId = engine::Animator::StringToHash(triggerWhenCustomerLeaves);
        events.customerStartedMoving.AddListener(
            KTN::Listener::Of(this, &StationController::OnCustomerStartedMoving));
    }
    hasServiceId = engine::Animator::StringToHash(booleanCustomerHasService);
}

void StationController::OnDisabled() {
    KTN::GameEventSystem::UnregisterFromAllEvents(this);
}

// A test with side effects. A match replaces myCustomer and writes the boolean before the caller
// sets its trigger, so the animator has the new value when the trigger arrives. On a mismatch the
// remembered customer and the boolean both stay as they were.
bool StationController::Concerns(Customer* customer) {
    if (customer == nullptr || !station || customer->currentStation() != station.Get()) return false;
    myCustomer = customer;
    // Stays false for a customer without parameters, which overwrites what the previous customer
    // left in the animator.
    bool hasService = false;
    if (const CustomerParameters* parameters = customer->Parameters())
        hasService =
            std::any_of(parameters->orderList.begin(), parameters->orderList.end(), [&](const auto& order) {
                // Compares pointers, so an order counts when it refers to the very service object
                // listed here; one order is enough.
                return std::find(services.begin(), services.end(), order.service) != services.end();
            });
    if (engine::Animator* driven = animator.Get()) driven->SetBool(hasServiceId, hasService);
    return true;
}

void StationController::OnCustomerStartedWork(CustomerAndAnimation started) {
    if (Concerns(started.customer))
        if (engine::Animator* driven = animator.Get()) driven->SetTrigger(startId);
}

void StationController::OnCustomerFinishedWork(Customer* customer) {
    if (Concerns(customer))
        if (engine::Animator* driven = animator.Get()) driven->SetTrigger(stopId);
}

// Goes by the remembered customer and not by currentStation, so it works whatever station the
// customer reports once it moves. Within this class only the start and stop handlers remember a
// customer, so the leave trigger depends on at least one of those being listened for.
void StationController::OnCustomerStartedMoving(Customer* customer) {
    if (customer == nullptr || customer != myCustomer.Get()) return;
    if (engine::Animator* driven = animator.Get()) driven->SetTrigger(leaveId);
    // Forgotten after leaving, so further moves of the same customer set no trigger until it works
    // here again.
    myCustomer.Reset();
}

void RegisterTypesOfStationController(engine::TypeRegistry& registry) {
    registry.Register<StationController>();
}
