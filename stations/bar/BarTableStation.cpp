/*
 * Picks where characters stand at a bar table, and passes a high-tea station's upgrade mark on to
 * its linked station and table.
 */
#include "stations/bar/BarTableStation.h"

#include <stdexcept>

#include "characters/Hero.h"
#include "engine/FieldVisitor.h"
#include "engine/TypeRegistry.h"
#include "stations/BuyableObject.h"

AnchorPoint* BarTableStation::GetNearestCharacterPoint(CharacterBehaviour* character) {
    if (dynamic_cast<Hero*>(character) != nullptr) return Station::GetNearestCharacterPoint(character);
    // An empty list is a scene setup error and throws with the station's name, so callers never
    // get a null point from this branch.
    if (customerPoints.Count() == 0)
        throw std::runtime_error("No customerPoints defined at Station '" + name() + "'");
    return customerPoints.First();
}

void HighTeaStation::Describe(engine::FieldVisitor& visitor) {
    Station::Describe(visitor);
    visitor.Field("secondHighTea", secondHighTea);
    visitor.Field("table", table);
}

void HighTeaStation::SetJustUpgraded(bool upgraded) {
    justUpgraded = upgraded;
    // The call is virtual: a twin that is itself a HighTeaStation passes the mark to its own
    // links, so these must not lead back here.
    if (engine::IsAlive(secondHighTea)) secondHighTea->SetJustUpgraded(upgraded);
    if (engine::IsAlive(table)) table->SetJustUpgraded(upgraded);
}

void RegisterTypesOfBarTableStation(engine::TypeRegistry& registry) {
    registry.Register<BarTableStation>();
    registry.Register<HighTeaStation>();
}
