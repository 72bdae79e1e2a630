/*
 * Sends the core's log lines through three replaceable writers, kept in one sink per runtime. The
 * log calls and accessors reach it through Current(), which fills it on first use, so a writer
 * replaced through an accessor is not overwritten by a later log call. Only another InitLogAction
 * brings the engine's writers back.
 */
#include "framework/debug/CoreDebug.h"

#include <string>

#include "engine/Log.h"
#include "engine/RuntimeLocal.h"

namespace KTN::Core {

namespace {
struct Sink {
    CoreDebug::LogWriter log;
    CoreDebug::LogWriter warning;
    CoreDebug::LogWriter error;
    int init = 0;
};

// The runtime's sink, set up on first use.
Sink& Current() {
    Sink& sink = engine::RuntimeLocal<Sink>::Get();
    // InitLogAction fetches the sink directly, not through Current(), so this call cannot recurse.
    if (sink.init == 0) {
        sink.init = 1;
        CoreDebug::InitLogAction();
    }
    return sink;
}

void Write(const CoreDebug::LogWriter& writer, std::string_view text) {
    // Calling an empty std::function would throw std::bad_function_call, so the line is dropped.
    if (writer) writer(text);
}
}  // namespace

bool CoreDebug::InitLogAction() {
    Sink& sink = engine::RuntimeLocal<Sink>::Get();
    sink.init = 1;
    sink.log = [](std::string_view text) { engine::Debug::Log(std::string(text)); };
    sink.warning = [](std::string_view text) { engine::Debug::LogWarning(std::string(text)); };
    sink.error = [](std::string_view text) { engine::Debug::LogError(std::string(text)); };
    return true;
}

void CoreDebug::Log(std::string_view text) {
    Write(Current().log, text);
}
void CoreDebug::LogWarning(std::string_view text) {
    Write(Current().warning, text);
}
void CoreDebug::LogError(std::string_view text) {
    Write(Current().error, text);
}
CoreDebug::LogWriter& CoreDebug::LogFunction() {
    return Current().log;
}
CoreDebug::LogWriter& CoreDebug::LogWarningFunction() {
    return Current().warning;
}
CoreDebug::LogWriter& CoreDebug::LogErrorFunction() {
    return Current().error;
}
int CoreDebug::init() {
    return Current().init;
}

}  // namespace KTN::Core
