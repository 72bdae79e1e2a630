#pragma once

namespace KTN {

class TimeExtensions {
public:
    // The engine's scaled game time since start in whole milliseconds (truncated toward zero).
    static int timeMilli();
};

}  // namespace KTN
