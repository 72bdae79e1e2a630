/*
 * Hands the location and its station list to a field visitor under their member names.
 */
#include "level/LocationBalanceInfo.h"

#include "engine/FieldVisitor.h"
#include "level/Location.h"
#include "stations/StationParameters.h"

void LocationBalanceInfo::Describe(engine::FieldVisitor& visitor) {
    visitor.Field("Location", Location);
    visitor.Field("StationParameterses", StationParameterses, 256);
}
