#pragma once
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

enum class LogType { Error, Assert, Warning, Log, Exception };

const char* LogTypeName(LogType type);

// The engine's log: every line goes to standard error and to the installed sinks.
namespace Debug {
void Log(std::string_view message, LogType type = LogType::Log);
inline void LogWarning(std::string_view message) {
    Log(message, LogType::Warning);
}
inline void LogError(std::string_view message) {
    Log(message, LogType::Error);
}
// Writes the line the first time for its cause (an object's instance id) and text in a runtime: for a fault
// that is checked every frame, one line while it lasts instead of one a frame.
void LogOnce(uint64_t cause, std::string_view message, LogType type = LogType::Error);
// When false, lines are not echoed to standard error (sinks still get them).
void SetEcho(bool echo);
}  // namespace Debug

struct LogLine {
    LogType type;
    std::string message;
};

// Captures every log line written while it lives (tests read them).
class LogCapture {
public:
    explicit LogCapture(bool silence = true);
    ~LogCapture();
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    const std::vector<LogLine>& Lines() const { return lines; }
    // Number of lines of this type whose message contains `text`.
    int Count(LogType type, std::string_view text = {}) const;
    bool Contains(std::string_view text) const;
    void Clear() { lines.clear(); }

private:
    std::vector<LogLine> lines;
    bool previousEcho;
    size_t sinkId;
};

}  // namespace engine
