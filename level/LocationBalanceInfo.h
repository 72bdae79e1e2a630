#pragma once
#include <vector>

namespace engine {
class FieldVisitor;
}
class Location;
class StationParameters;

// A location with the station kinds of its levels, for the order generator of the debug tools.
struct LocationBalanceInfo {
    void Describe(engine::FieldVisitor& visitor);
    ::Location* Location = nullptr;
    std::vector<StationParameters*> StationParameterses;
};
