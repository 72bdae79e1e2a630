/*
 * Gives a customer luggage or clears it according to their orders: the first order for a listed
 * service decides. Missing parameters, an empty order list or no match all end in the luggage
 * being cleared.
 */
#include "characters/CanHaveLuggageOnlyIfDemandsServices.h"

#include <algorithm>

#include "characters/Customer.h"
#include "characters/CustomerParameters.h"
#include "characters/LuggageConstraint.h"
#include "engine/FieldVisitor.h"
#include "stations/Service.h"

void CanHaveLuggageOnlyIfDemandsServices::Describe(engine::FieldVisitor& visitor) {
    CustomerConstraint::Describe(visitor);
    visitor.Field("luggages", luggages);
    visitor.Field("services", services);
}

void CanHaveLuggageOnlyIfDemandsServices::FulFill(Customer* customer) {
    if (const CustomerParameters* parameters = customer->Parameters()) {
        for (const CustomerParameters::Order& order : parameters->orderList) {
            if (std::find(services.begin(), services.end(), order.service) == services.end()) continue;
            if (luggages) {
                luggages->FulFill(customer);
            } else {
                customer->SetLuggage(nullptr);
            }
            // Stops at the first match, so two matching orders do not apply `luggages` twice.
            return;
        }
    }
    customer->SetLuggage(nullptr);
}
