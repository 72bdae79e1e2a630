#pragma once
#include <functional>
#include <string_view>

namespace KTN::Core {

// The framework core's log sink: three settable writers, which start as the engine's log, warning and
// error writers when the class is first used. Code may replace them to redirect the core's logging; a
// writer set to none drops its lines.
class CoreDebug {
public:
    using LogWriter = std::function<void(std::string_view)>;

    static void Log(std::string_view text);
    static void LogWarning(std::string_view text);
    static void LogError(std::string_view text);
    // Sets the three writers to the engine's; true.
    static bool InitLogAction();

    static LogWriter& LogFunction();
    static LogWriter& LogWarningFunction();
    static LogWriter& LogErrorFunction();
    // 1 once the class is set up.
    static int init();
};

}  // namespace KTN::Core
