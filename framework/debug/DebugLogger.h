#pragma once
#include <string_view>

// Lines meant for development only: written to the engine's log only while the build configuration
// enables debug logging (`Config::EnableDebugLogging`); with no `Config` they are not written.
class DebugLogger {
public:
    static void Log(std::string_view message);
    static void LogWarning(std::string_view message);
};
