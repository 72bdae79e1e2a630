/*
 * Passes development messages to the engine's log while `enabled` is on and drops them otherwise.
 * Callers build the text before the check, so that cost remains.
 */
#include "app/DebugLogger.h"

#include "engine/Log.h"

void DebugLogger::Log(std::string_view message) {
    if (enabled) engine::Debug::Log(message, engine::LogType::Log);
}

void DebugLogger::LogWarning(std::string_view message) {
    if (enabled) engine::Debug::Log(message, engine::LogType::Warning);
}
