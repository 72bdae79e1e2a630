#pragma once
#include <string>
#include <vector>

#include "engine/Object.h"
#include "engine/TypeInfo.h"
#include "framework/KTNComponent.h"

namespace engine {
class Animator;
}
class Customer;
class Service;
class Station;
struct CustomerAndAnimation;

// Drives a station's animator from its customers: triggers when one starts working, stops, and leaves,
// and a boolean telling whether the customer ordered one of `services`.
class StationController : public KTN::KTNComponent {
public:
    ENGINE_TYPE(StationController, KTN::KTNComponent)
    void Describe(engine::FieldVisitor& visitor) override;

    void OnEnabled() override;
    void OnDisabled() override;

    std::vector<Service*> services;
    engine::Ref<Station> station;
    engine::Ref<engine::Animator> animator;
    std::string triggerWhenCustomerStartsWorking;
    std::string triggerWhenCustomerStopsWorking;
    std::string triggerWhenCustomerLeaves;
    std::string booleanCustomerHasService = "hasService";
    int startId = 0;
    int stopId = 0;
    int leaveId = 0;
    int hasServiceId = 0;
    engine::Ref<Customer> myCustomer;

private:
    // The customer is at this station: remembered, and the has-service boolean set.
    bool Concerns(Customer* customer);
    void OnCustomerStartedWork(CustomerAndAnimation started);
    void OnCustomerFinishedWork(Customer* customer);
    void OnCustomerStartedMoving(Customer* customer);
};
