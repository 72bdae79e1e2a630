/*
 * Describes a scheduled customer and its orders to a field visitor and answers simple questions
 * about them. The persistence checks read the order list on each call and store nothing, so they
 * follow any edit of the orders.
 */
#include "characters/CustomerParameters.h"

#include "app/data/ContentBounds.h"
#include "engine/FieldVisitor.h"
#include "stations/Service.h"
#include "stations/StationParameters.h"

void CustomerParameters::Order::Describe(engine::FieldVisitor& visitor) {
    visitor.Field("station", station);
    visitor.Field("service", service);
}

int CustomerParameters::Order::GetMaxMoodGain() const {
    return service ? service->GetMaxMoodGain() : 0;
}

void CustomerParameters::Describe(engine::FieldVisitor& visitor) {
    visitor.Field("SmcType", SmcType);
    visitor.Field("SpawnPoint", SpawnPoint);
    visitor.Field("FloorRequest", FloorRequest);
    visitor.Field("Luggage", Luggage);
    visitor.Field("MC", MC);
    visitor.Field("MCount", MCount);
    visitor.Field("officeOutfit", officeOutfit);
    // The only field here that is given bounds: 0 to the longest shift.
    visitor.Field("time", time, 0, ContentBounds::kMaxShiftMs);
    visitor.Field("initialMood", initialMood);
    visitor.Field("maxMood", maxMood);
    visitor.Field("orderList", orderList);
}

std::string CustomerParameters::ToString() const {
    return "Customer {Time =" + std::to_string(time) + "; mood = " + std::to_string(initialMood) + "/" +
           std::to_string(maxMood) + "; " + std::to_string(GetOrderCount()) + " order(s) }";
}

bool CustomerParameters::IsPersistant() const {
    // Relies on the lookup below, so the two answers cannot disagree.
    return PersistantStationParameters() != nullptr;
}

StationParameters* CustomerParameters::PersistantStationParameters() const {
    // List order decides when several stations qualify, and orders without a station are skipped.
    // For a list of no station, an ordinary station and a persistent one, the third order's
    // station is returned.
    for (const Order& order : orderList)
        if (order.station && order.station->customerIsPersistant) return order.station;
    return nullptr;
}
