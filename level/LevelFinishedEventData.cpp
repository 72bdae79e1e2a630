/*
 * Writes the record as one line of text, without its stars and mouse.
 */
#include "level/LevelFinishedEventData.h"

std::string LevelFinishedEventData::ToString() const {
    return "Chapter=" + std::to_string(level.chapter()) + ", Level=" + std::to_string(level.number()) +
           ", Type=" + LevelTypeName(level.type()) + ", Won=" + (won ? "True" : "False");
}
