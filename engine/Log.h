#pragma once
#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

enum class LogType { Error, Assert, Warning, Log, Exception };

const char* LogTypeName(LogType type);

// The engine's log: every line goes to the installed sinks, to the log file when one is set, and to standard
// error. Lines keep the rich-text markup they were written with (<color=#RRGGBB>, <b>, <i>): standard error
// shows it as terminal colour and weight when it is a terminal, and without the markup otherwise; the log
// file gets the text without markup.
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
// When false, information lines (LogType::Log) are not echoed to standard error; warnings, errors, asserts
// and exceptions always are. The log file and the sinks get every line either way. True by default.
void SetVerbose(bool verbose);
bool Verbose();
// Every later line also goes to this file, replaced now; an empty path closes it. False (and no file) when
// the file cannot be written.
bool SetLogFile(const std::filesystem::path& path);
}  // namespace Debug

// Rich-text markup as terminal escapes (`ansi`), or removed. Only <color=...>, <b>, <i> and their closing
// tags are markup; any other `<` stays as it is, and what is still open at the end is reset.
std::string MarkupForTerminal(std::string_view text, bool ansi);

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
