#pragma once
#include <string>

// The kind of a gesture, one bit per kind; a gesture has exactly one kind. Stored as an int, so that a number
// read from content is a value of the type even when it names no kind (the readers refuse it then).
enum class GestureType : int {
    SingleSwipe = 1,
    LoopSwipe = 2,
    SingleCircle = 4,
    LoopCircle = 8,
    GaugeSwipe = 16,
    GaugeCircle = 32,
    GaugeTouch = 64,
    SliderSwipe = 128,
};

// The value's name ("LoopSwipe"); the number as text for a value without a name.
std::string GestureTypeName(GestureType type);
