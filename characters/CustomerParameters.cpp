#include "characters/CustomerParameters.h"

#include "engine/FieldVisitor.h"
#include "stations/StationParameters.h"

void CustomerParameters::Order::Describe(engine::FieldVisitor& visitor) {
    visitor.Field("station", station);
}

void CustomerParameters::Describe(engine::FieldVisitor& visitor) {
    visitor.Field("time", time);
    visitor.Field("orderList", orderList);
}

bool CustomerParameters::IsPersistant() const {
    for (const Order& order : orderList)
        if (order.station && order.station->customerIsPersistant) return true;
    return false;
}
