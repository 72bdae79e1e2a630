#include "services/Level.h"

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
