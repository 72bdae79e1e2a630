#include "framework/debug/DebugLogger.h"

#include "app/data/Config.h"
#include "engine/Log.h"

namespace {
bool Enabled() {
    const Config* config = Config::Existing();
    return config != nullptr && config->EnableDebugLogging;
}
}  // namespace

void DebugLogger::Log(std::string_view message) {
    if (Enabled()) engine::Debug::Log(message, engine::LogType::Log);
}

void DebugLogger::LogWarning(std::string_view message) {
    if (Enabled()) engine::Debug::Log(message, engine::LogType::Warning);
}
