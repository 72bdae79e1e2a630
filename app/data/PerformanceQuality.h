#pragma once

// The graphics-quality levels of the performance manager.
enum class PerformanceQuality : int {
    Low = 0,
    Medium = 1,
    High = 2,
    Ultra = 3,
};
