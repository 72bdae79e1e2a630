#pragma once
#include <string_view>

// Lines meant for development only: written to the engine's log only while the build configuration
// enables debug logging (`Config::EnableDebugLogging`); with no `Config` they are not written. The
// configuration builds on the framework, so it plugs its switch in here when it is created.
class DebugLogger {
public:
    static void Log(std::string_view message);
    static void LogWarning(std::string_view message);

    // Asked at each line whether debug logging is on; none means off.
    using Switch = bool (*)();
    static void SetSwitch(Switch enabled);
};
