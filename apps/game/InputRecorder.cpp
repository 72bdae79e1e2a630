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

void InputRecorder::Frame(long long frame, float seconds, std::span<const engine::PlayerInput> inputs) {
    if (!out.is_open()) return;
    if (frameTime != seconds) out << fmt::format("frame {} frame-time {}\n", frame, seconds);
    frameTime = seconds;
    if (engine::Screen::width() != width || engine::Screen::height() != height) {
        width = engine::Screen::width();
        height = engine::Screen::height();
        out << fmt::format("frame {} screen {} {}\n", frame, width, height);
    }
    using Kind = engine::PlayerInput::Kind;
    for (const engine::PlayerInput& input : inputs) {
        switch (input.kind) {
            case Kind::PointerDown:
            case Kind::PointerMove:
            case Kind::PointerUp: {
                const char* verb = input.kind == Kind::PointerDown   ? "press-at"
                                   : input.kind == Kind::PointerMove ? "move-to"
                                                                     : "release-at";
                out << fmt::format("frame {} {} {} {}\n", frame, verb, input.position.x, input.position.y);
                break;
            }
            case Kind::KeyDown:
            case Kind::KeyUp:
                out << fmt::format("frame {} {} {}\n", frame,
                                   input.kind == Kind::KeyDown ? "key-down" : "key-up", input.key);
                break;
        }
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
