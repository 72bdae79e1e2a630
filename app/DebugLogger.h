#pragma once
#include <string_view>

// Lines meant for development only: written to the engine's log only while `enabled` is on
// (set from the build configuration).
class DebugLogger {
public:
    static inline bool enabled = false;

    static void Log(std::string_view message);
    static void LogWarning(std::string_view message);
};
