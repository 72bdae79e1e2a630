#pragma once
// Check, log, return in one line, and the one form of where a component's fault is.
//
//     ENGINE_FAIL_IF(!clip, Where(this, "no clip to play"));
//
// logs "AudioSource on 'Speaker': no clip to play" as an error and returns when there is no clip. The text
// is built only when the check fails, so a check on a path taken every frame costs its test alone.
#include <string>
#include <string_view>

#include "engine/Log.h"

namespace engine {

class Component;

// "<Type> on '<object>': <text>": the component's type name and its object's name ("(no object)" when it
// has none).
std::string Where(const Component* component, std::string_view text);

}  // namespace engine

// When `failed`, logs `text` as an error line and returns from the calling function.
#define ENGINE_FAIL_IF(failed, text) ENGINE_LOG_RETURN_IF_(failed, LogError, text)
// The same for a function that answers a value: returns `value`.
#define ENGINE_FAIL_IF_V(failed, value, text) ENGINE_LOG_RETURN_IF_(failed, LogError, text, value)
// The same with a warning line.
#define ENGINE_WARN_IF(failed, text) ENGINE_LOG_RETURN_IF_(failed, LogWarning, text)

#define ENGINE_LOG_RETURN_IF_(failed, log, text, ...) \
    do {                                              \
        if (failed) [[unlikely]] {                    \
            ::engine::Debug::log(text);               \
            return __VA_ARGS__;                       \
        }                                             \
    } while (false)
