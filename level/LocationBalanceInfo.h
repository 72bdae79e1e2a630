#pragma once
#include <vector>

class Location;
class StationParameters;

// A location with the station kinds of its levels, for the order generator of the debug tools.
struct LocationBalanceInfo {
    ::Location* Location = nullptr;
    std::vector<StationParameters*> StationParameterses;
};
