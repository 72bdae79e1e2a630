#pragma once
#include <exception>
#include <functional>
#include <string>

// The message of what `action` throws; "(no error)" when it throws nothing.
inline std::string MessageOf(const std::function<void()>& action) {
    try {
        action();
    } catch (const std::exception& e) {
        return e.what();
    }
    return "(no error)";
}
