#include "engine/Log.h"

#include <unistd.h>

#include <cstdio>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <utility>

#include "engine/RuntimeLocal.h"
#include "engine/TextFileWriter.h"

namespace engine {
namespace {

struct LogState {
    bool echo = true;
    bool verbose = true;
    int terminal = -1;  // whether standard error is a terminal; -1 until first asked
    OutputFile file;
    std::string filePath;
    size_t nextSink = 1;
    std::map<size_t, std::vector<LogLine>*> sinks;
};

LogState& State() {
    // Never destroyed: destructors of other statics may still log at exit.
    static LogState& state = *new LogState;
    return state;
}

// A colour value of a <color=...> tag as red, green and blue; false when it is none.
bool ParseColour(std::string_view value, int& r, int& g, int& b) {
    static const std::map<std::string_view, const char*> named = {
        {"black", "#000000"}, {"white", "#FFFFFF"},  {"red", "#FF0000"},    {"green", "#00FF00"},
        {"blue", "#0000FF"},  {"yellow", "#FFFF00"}, {"orange", "#FFA500"}, {"grey", "#808080"},
        {"gray", "#808080"},  {"cyan", "#00FFFF"},   {"magenta", "#FF00FF"}};
    if (auto it = named.find(value); it != named.end()) value = it->second;
    if (value.size() != 7 && value.size() != 9) return false;
    if (value[0] != '#') return false;
    int parts[3];
    for (int i = 0; i < 3; ++i) {
        int v = 0;
        for (int k = 0; k < 2; ++k) {
            const char c = value[1 + i * 2 + k];
            const int d = c >= '0' && c <= '9'   ? c - '0'
                          : c >= 'a' && c <= 'f' ? c - 'a' + 10
                          : c >= 'A' && c <= 'F' ? c - 'A' + 10
                                                 : -1;
            if (d < 0) return false;
            v = v * 16 + d;
        }
        parts[i] = v;
    }
    r = parts[0];
    g = parts[1];
    b = parts[2];
    return true;
}

}  // namespace

std::string MarkupForTerminal(std::string_view text, bool ansi) {
    // What is open, innermost last: the escape that sets each.
    std::vector<std::pair<char, std::string>> open;
    std::string out;
    out.reserve(text.size());
    auto reapply = [&] {
        out += "\x1b[0m";
        for (const auto& [kind, escape] : open) out += escape;
    };
    // Nesting past this shows further opening tags as text, so that what a closing tag writes back stays
    // bounded however much markup a line holds.
    constexpr size_t kMaxOpen = 64;
    size_t i = 0;
    size_t close = 0;  // the first '>' at or after the last '<' looked at: found again only once passed
    while (i < text.size()) {
        if (text[i] != '<') {
            out += text[i++];
            continue;
        }
        if (close <= i) close = text.find('>', i);
        if (close == std::string_view::npos) {
            out += text.substr(i);
            break;
        }
        const std::string_view tag = text.substr(i + 1, close - i - 1);
        std::string escape;
        char kind = 0;
        bool closing = false;
        int r = 0, g = 0, b = 0;
        if (tag == "b") {
            kind = 'b';
            escape = "\x1b[1m";
        } else if (tag == "i") {
            kind = 'i';
            escape = "\x1b[3m";
        } else if (tag.rfind("color=", 0) == 0 && ParseColour(tag.substr(6), r, g, b)) {
            kind = 'c';
            escape =
                "\x1b[38;2;" + std::to_string(r) + ";" + std::to_string(g) + ";" + std::to_string(b) + "m";
        } else if (tag == "/b" || tag == "/i" || tag == "/color") {
            kind = tag == "/b" ? 'b' : tag == "/i" ? 'i' : 'c';
            closing = true;
        } else {
            out += '<';  // not markup: as it is
            ++i;
            continue;
        }
        if (!closing && open.size() >= kMaxOpen) {
            out += text.substr(i, close + 1 - i);
            i = close + 1;
            continue;
        }
        i = close + 1;
        if (!closing) {
            open.emplace_back(kind, escape);
            if (ansi) out += escape;
            continue;
        }
        // A closing tag ends the innermost open tag of its kind; one that closes nothing is dropped.
        for (auto it = open.rbegin(); it != open.rend(); ++it) {
            if (it->first != kind) continue;
            open.erase(std::next(it).base());
            if (ansi) reapply();
            break;
        }
    }
    if (ansi && !open.empty()) out += "\x1b[0m";
    return out;
}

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
    if (state.echo && (state.verbose || type != LogType::Log)) {
        if (state.terminal < 0) state.terminal = isatty(fileno(stderr)) ? 1 : 0;
        const std::string shown = MarkupForTerminal(message, state.terminal == 1);
        std::fprintf(stderr, "[%s] %s\n", LogTypeName(type), shown.c_str());
    }
    for (auto& [id, lines] : state.sinks) lines->push_back(LogLine{type, std::string(message)});
    if (state.file.IsOpen() && !state.file.Write("[" + std::string(LogTypeName(type)) + "] " +
                                                 MarkupForTerminal(message, false) + "\n")) {
        // Said once, on standard error whatever the echo, and the file takes no more lines.
        const std::string failed = "The log file " + state.filePath + " could not be written (" +
                                   state.file.Failure() + "); later lines are not kept in it";
        state.file.Close();
        std::fprintf(stderr, "[error] %s\n", failed.c_str());
        for (auto& [id, lines] : state.sinks) lines->push_back(LogLine{LogType::Error, failed});
    }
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

void SetVerbose(bool verbose) {
    State().verbose = verbose;
}

bool Verbose() {
    return State().verbose;
}

bool SetLogFile(const std::filesystem::path& path) {
    LogState& state = State();
    state.file.Close();
    state.filePath = path.string();
    if (path.empty()) return true;
    std::string why;
    if (state.file.Open(path, false, why)) return true;
    LogError("The log file " + state.filePath + " " + why + "; the game goes on without it");
    return false;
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
