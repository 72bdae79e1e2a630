/*
 * Turns a gesture type into text, falling back to its number.
 */
#include "app/data/GestureType.h"

std::string GestureTypeName(GestureType type) {
    switch (type) {
        case GestureType::SingleSwipe:
            return "SingleSwipe";
        case GestureType::LoopSwipe:
            return "LoopSwipe";
        case GestureType::SingleCircle:
            return "SingleCircle";
        case GestureType::LoopCircle:
            return "LoopCircle";
        case GestureType::GaugeSwipe:
            return "GaugeSwipe";
        case GestureType::GaugeCircle:
            return "GaugeCircle";
        case GestureType::GaugeTouch:
            return "GaugeTouch";
        case GestureType::SliderSwipe:
            return "SliderSwipe";
    }
    // Reached by values without a case of their own, such as 0 or combined bits:
    // GestureParameters::Loop, which is 10, gives "10".
    return std::to_string(static_cast<int>(type));
}
