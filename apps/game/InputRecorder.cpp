#include "InputRecorder.h"

#include <fmt/format.h>

#include "engine/Log.h"
#include "engine/Presenter.h"
#include "engine/Screen.h"

bool InputRecorder::Open(const std::filesystem::path& path, int screenWidth, int screenHeight) {
    file = path;
    width = screenWidth;
    height = screenHeight;
    out.open(file, std::ios::trunc);
    if (!out) {
        engine::Debug::LogError(fmt::format("Can't write the recording {}", file.string()));
        return false;
    }
    out << "# Recorded in the game's window; play it back with --input.\n";
    return true;
}

void InputRecorder::Frame(long long frame, float seconds, std::span<const engine::PlayerPress> presses) {
    if (!out.is_open()) return;
    if (frameTime != seconds) out << fmt::format("frame {} frame-time {}\n", frame, seconds);
    frameTime = seconds;
    if (engine::Screen::width() != width || engine::Screen::height() != height) {
        width = engine::Screen::width();
        height = engine::Screen::height();
        out << fmt::format("frame {} screen {} {}\n", frame, width, height);
    }
    for (const engine::PlayerPress& press : presses) {
        if (press.kind == engine::PlayerPress::Kind::Pointer)
            out << fmt::format("frame {} tap-at {} {}\n", frame, press.position.x, press.position.y);
        else
            out << fmt::format("frame {} key {}\n", frame, press.key);
    }
}

void InputRecorder::Quit(long long frame) {
    if (out.is_open()) out << fmt::format("frame {} quit\n", frame);
}

bool InputRecorder::Close() {
    if (!out.is_open()) return true;
    out.close();
    if (out.fail()) {
        engine::Debug::LogError(fmt::format("The recording {} could not be written whole", file.string()));
        return false;
    }
    return true;
}
