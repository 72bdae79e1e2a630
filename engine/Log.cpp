#include "engine/Log.h"

#include <cstdio>
#include <map>
#include <set>
#include <string>
#include <utility>

#include "engine/RuntimeLocal.h"

namespace engine {
namespace {

struct LogState {
    bool echo = true;
    size_t nextSink = 1;
    std::map<size_t, std::vector<LogLine>*> sinks;
};

LogState& State() {
    // Never destroyed: destructors of other statics may still log at exit.
    static LogState& state = *new LogState;
    return state;
}

}  // namespace

const char* LogTypeName(LogType type) {
    switch (type) {
        case LogType::Error:
            return "error";
        case LogType::Assert:
            return "assert";
        case LogType::Warning:
            return "warning";
        case LogType::Log:
            return "log";
        case LogType::Exception:
            return "exception";
    }
    return "log";
}

namespace Debug {

void Log(std::string_view message, LogType type) {
    LogState& state = State();
    if (state.echo) {
        std::fprintf(stderr, "[%s] %.*s\n", LogTypeName(type), static_cast<int>(message.size()),
                     message.data());
    }
    for (auto& [id, lines] : state.sinks) lines->push_back(LogLine{type, std::string(message)});
}

void LogOnce(uint64_t cause, std::string_view message, LogType type) {
    struct Written {
        std::set<std::pair<uint64_t, std::string>, std::less<>> lines;
    };
    if (!RuntimeLocal<Written>::Get().lines.emplace(cause, std::string(message)).second) return;
    Log(message, type);
}

void SetEcho(bool echo) {
    State().echo = echo;
}

}  // namespace Debug

LogCapture::LogCapture(bool silence) : previousEcho(State().echo) {
    sinkId = State().nextSink++;
    State().sinks[sinkId] = &lines;
    if (silence) State().echo = false;
}

LogCapture::~LogCapture() {
    State().sinks.erase(sinkId);
    State().echo = previousEcho;
}

int LogCapture::Count(LogType type, std::string_view text) const {
    int n = 0;
    for (auto& line : lines)
        if (line.type == type && line.message.find(text) != std::string::npos) ++n;
    return n;
}

bool LogCapture::Contains(std::string_view text) const {
    for (auto& line : lines)
        if (line.message.find(text) != std::string::npos) return true;
    return false;
}

}  // namespace engine
