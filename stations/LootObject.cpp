/*
 * Turns picking up a product into a loot event: Execute only announces the loot, and the listeners
 * of that event do the rest.
 */
#include "stations/LootObject.h"

#include "app/data/GameParameters.h"
#include "engine/FieldVisitor.h"
#include "framework/EventHolder.h"
#include "framework/GameEventSystem.h"
#include "stations/Product.h"

void LootObject::Describe(engine::FieldVisitor& visitor) {
    visitor.Field("product", product);
}

void LootObject::Execute() {
    KTN::GameEventSystem::Events().loot.Invoke(this);
}

int LootObject::GetMaxMoodGain() const {
    const GameParameters* parameters = GameParameters::Instance();
    // Falls back to the compiled-in default, so a gain is available even when no game parameters
    // are loaded.
    return parameters ? parameters->maxMoodGainForBasicService : GameParameters::kDefaultBasicServiceGain;
}

std::string LootObject::ToString() const {
    return "Loot " + (engine::IsAlive(product) ? product->GetName() : std::string());
}
