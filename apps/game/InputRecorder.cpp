/*
 * Turns the input of each step into script lines, keeping the last frame time and screen size so
 * that a line about either goes out just on a change. Open comes first, then Frame for every step,
 * then Quit and Close. While the file is not open, Frame, Quit and Close write nothing.
 */
#include "InputRecorder.h"

#include <fmt/format.h>

#include "engine/Log.h"
#include "engine/Presenter.h"
#include "engine/Screen.h"

bool InputRecorder::Open(const std::filesystem::path& path, int screenWidth, int screenHeight) {
    file = path;
    width = screenWidth;
    height = screenHeight;
    if (std::string why; !out.Open(file, false, why)) {
        engine::Debug::LogError(fmt::format("Can't write the recording {}: it {}", file.string(), why));
        return false;
    }
    Line("# Recorded in the game's window; play it back with --input.\n");
    return true;
}

void InputRecorder::Line(std::string_view text) {
    if (out.IsOpen() && !out.Failed()) out.Write(text);
}

void InputRecorder::Frame(long long frame, float seconds, std::span<const engine::PlayerInput> inputs) {
    if (!out.IsOpen()) return;
    // The optional is empty before the first frame and so differs from any number: the first frame
    // always writes its time. A plain {} gives the shortest digits that read back to the same
    // float, 0.016666668 for a sixtieth.
    if (frameTime != seconds) Line(fmt::format("frame {} frame-time {}\n", frame, seconds));
    frameTime = seconds;
    if (engine::Screen::width() != width || engine::Screen::height() != height) {
        width = engine::Screen::width();
        height = engine::Screen::height();
        Line(fmt::format("frame {} screen {} {}\n", frame, width, height));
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
                Line(fmt::format("frame {} {} {} {}\n", frame, verb, input.position.x, input.position.y));
                break;
            }
            case Kind::KeyDown:
            case Kind::KeyUp:
                Line(fmt::format("frame {} {} {}\n", frame,
                                 input.kind == Kind::KeyDown ? "key-down" : "key-up", input.key));
                break;
        }
    }
}

void InputRecorder::Quit(long long frame) {
    Line(fmt::format("frame {} quit\n", frame));
}

bool InputRecorder::Close() {
    // Nothing to end counts as success: a failed Open has already logged its own error.
    if (!out.IsOpen()) return true;
    const bool failed = out.Failed();
    // Taken before the writer closes, so the message below does not depend on what the writer
    // keeps afterwards.
    const std::string failure = out.Failure();
    out.Close();
    if (failed) {
        engine::Debug::LogError(
            fmt::format("The recording {} could not be written whole ({})", file.string(), failure));
        return false;
    }
    return true;
}
