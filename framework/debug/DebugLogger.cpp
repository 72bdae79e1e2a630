#include "framework/debug/DebugLogger.h"

#include "engine/Log.h"

namespace {
// The same function whenever it is set, so one for the process serves every runtime.
DebugLogger::Switch enabledSwitch = nullptr;

bool Enabled() {
    return enabledSwitch != nullptr && enabledSwitch();
}
}  // namespace

void DebugLogger::SetSwitch(Switch enabled) {
    enabledSwitch = enabled;
}

void DebugLogger::Log(std::string_view message) {
    if (Enabled()) engine::Debug::Log(message, engine::LogType::Log);
}

void DebugLogger::LogWarning(std::string_view message) {
    if (Enabled()) engine::Debug::Log(message, engine::LogType::Warning);
}
