/*
 * Describes the settings of a station kind and answers questions about its name and services. The
 * lookups compare differently: Equal and GetServiceByName go by asset name, so a copy with the
 * same name matches, while ContainsAny goes by pointer.
 */
#include "stations/StationParameters.h"

#include <algorithm>
#include <string>

#include "app/data/ContentBounds.h"
#include "engine/FieldVisitor.h"
#include "engine/Log.h"
#include "engine/Sprite.h"
#include "engine/TypeRegistry.h"
#include "stations/Service.h"

void StationParameters::Describe(engine::FieldVisitor& visitor) {
    Asset::Describe(visitor);
    visitor.Field("services", services);
    visitor.Field("balloonSprite", balloonSprite);
    visitor.Field("upgradeBalloonSprite", upgradeBalloonSprite);
    visitor.Field("animateThinkingDots", animateThinkingDots);
    visitor.Field("textRequest", textRequest);
    visitor.Field("IsHidingCustomersMood", IsHidingCustomersMood);
    visitor.Field("customersImmidiateWalk", customersImmidiateWalk);
    visitor.Field("blockCustomerClick", blockCustomerClick);
    visitor.Field("beforeCustomerMoodDroppingDuration", beforeCustomerMoodDroppingDuration, 0,
                  ContentBounds::kMaxShiftMs);
    visitor.Field("customerMoodDroppingDuration", customerMoodDroppingDuration, 0,
                  ContentBounds::kMaxShiftMs);
    visitor.Field("customerIsPersistant", customerIsPersistant);
}

// The pointer test also settles the case of two nulls, so after the second test both names can be
// read.
bool StationParameters::Equal(const StationParameters* a, const StationParameters* b) {
    if (a == b) return true;
    if (a == nullptr || b == nullptr) return false;
    // Every asking customer compares kinds every frame: compare in place, from the end, since names of
    // one level's kinds often share their beginnings.
    const std::string& left = a->GetName();
    const std::string& right = b->GetName();
    if (left.size() != right.size()) return false;
    // The test comes before the decrement, so the unsigned index runs from size - 1 down to 0
    // without wrapping. Two empty names skip the loop and are equal.
    for (size_t i = left.size(); i-- > 0;)
        if (left[i] != right[i]) return false;
    return true;
}

Service* StationParameters::GetServiceByName(std::string_view serviceName) const {
    // With duplicate names the later entry wins: for the names a, b, a a search for a returns
    // index 2. An empty list starts at -1 and falls through to none.
    for (int i = Count() - 1; i >= 0; --i) {
        Service* service = services[i];
        if (!engine::IsAlive(service)) {
            engine::Debug::LogError(GetName() + " no service in list at " + std::to_string(i));
            // The search goes on past an empty entry. Those at lower indices than the match are
            // not reached and so not logged.
            continue;
        }
        if (service->GetName() == serviceName) return service;
    }
    return nullptr;
}

bool StationParameters::ContainsAny(const std::vector<Service*>& otherServices) const {
    return std::any_of(otherServices.begin(), otherServices.end(), [&](Service* s) {
        // The null test matters because services may hold empty entries, and a null in the given
        // list would otherwise match one of them.
        return s != nullptr && std::find(services.begin(), services.end(), s) != services.end();
    });
}

void RegisterTypesOfStationParameters(engine::TypeRegistry& registry) {
    registry.Register<StationParameters>();
}
