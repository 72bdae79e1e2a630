/*
 * Turns a level and its type into text. ToString joins chapter, number and type with underscores,
 * so chapter 2, number 7 gives "2_7_" followed by the type's text.
 */
#include "services/Level.h"

#include <fmt/format.h>

#include "services/publisher/Types.h"

const char* LevelTypeName(LevelType type) {
    switch (type) {
        case LevelType::Story:
            return "Story";
        case LevelType::Bonus:
            return "Bonus";
        case LevelType::Challenge:
            return "Challenge";
        default:
            return "Unknown";
    }
}

std::string Level::ToString() const {
    return fmt::format("{0}_{1}_{2}", _chapter, _number, qbsdk::Types::toString(_type));
}
