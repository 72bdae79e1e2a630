#pragma once
#include <string>

// A plain centred message and its display time; copied to each listener.
struct FeedbackSimpleText {
    std::string text;
    int delayBeforeDisappear = 0;  // milliseconds
};
