/*
 * Chooses a customer's luggage by a random draw, either from the constraint's own list or by
 * handing the customer to a drawn composite entry, which may draw again. Composite entries take
 * precedence: when there are any, luggages is not read.
 */
#include "characters/LuggageConstraint.h"

#include <stdexcept>

#include "characters/Customer.h"
#include "engine/FieldVisitor.h"
#include "engine/SceneObject.h"
#include "framework/CollectionsExtensions.h"
#include "stations/Luggage.h"

void CustomerConstraint::Describe(engine::FieldVisitor& visitor) {
    Asset::Describe(visitor);
    visitor.Field("priority", priority);
}

void LuggageConstraint::Describe(engine::FieldVisitor& visitor) {
    CustomerConstraint::Describe(visitor);
    visitor.Field("luggages", luggages);
    visitor.Field("compositeConstraint", compositeConstraint);
}

void LuggageConstraint::FulFill(Customer* customer) {
    // Tested before any draw, and again by a drawn entry, where it still passes because nothing
    // has been set in between.
    if (customer->LuggageHasBeenSet()) {
        throw std::runtime_error("customer " + customer->GetSceneObject()->GetName() +
                                 " already has been set a luggage");
    }
    using KTN::Core::CollectionsExtensions;
    if (!compositeConstraint.empty()) {
        LuggageConstraint* drawn = CollectionsExtensions::GetElementAtRandomIndex(compositeConstraint);
        // Empty entries take part in the draw, so putting some in the list makes "no luggage" a
        // possible result.
        if (engine::IsAlive(drawn)) {
            drawn->FulFill(customer);
        } else {
            customer->SetLuggage(nullptr);
        }
        return;
    }
    customer->SetLuggage(luggages.empty() ? nullptr
                                          : CollectionsExtensions::GetElementAtRandomIndex(luggages));
}
