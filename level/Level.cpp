/*
 * Turns level types into text and a level into its identifier. Both spellings of a type come from
 * one switch, so a new type needs one new case here.
 */
#include "level/Level.h"

#include <fmt/format.h>

namespace {
// A level type's member name and its lower-case text.
struct LevelTypeTexts {
    const char* name;
    const char* text;
};

LevelTypeTexts TextsOf(LevelType type) {
    switch (type) {
        case LevelType::Story:
            return {"Story", "story"};
        case LevelType::Bonus:
            return {"Bonus", "bonus"};
        case LevelType::Challenge:
            return {"Challenge", "challenge"};
        // Also catches a stored number outside the enum, so the callers get text and not a null
        // pointer.
        default:
            return {"Unknown", "unknown"};
    }
}
}  // namespace

const char* LevelTypeName(LevelType type) {
    return TextsOf(type).name;
}

const char* LevelTypeText(LevelType type) {
    return TextsOf(type).text;
}

std::string Level::ToString() const {
    return fmt::format("{0}_{1}_{2}", _chapter, _number, LevelTypeText(_type));
}
