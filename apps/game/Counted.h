#pragma once
#include <string>
#include <string_view>

// "1 star", "3 stars": a count with its noun, plural but for one.
inline std::string Counted(long long count, std::string_view noun) {
    return std::to_string(count) + " " + std::string(noun) + (count == 1 ? "" : "s");
}
