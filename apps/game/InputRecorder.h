#pragma once
#include <filesystem>
#include <optional>
#include <span>
#include <string_view>

#include "engine/TextFileWriter.h"

namespace engine {
struct PlayerInput;
}

// Writes what a player does in a window as input-script lines that --input plays back to the same result:
// the frame time whenever it changes ("frame N frame-time S"), the screen's size whenever it changes
// ("frame N screen W H"), the player's input at the step it went in ("frame N press-at X Y", "move-to",
// "release-at", "key-down K", "key-up K"), and the close of the window ("frame N quit"). Numbers are written
// so they read back exactly.
class InputRecorder {
public:
    // Starts the file; false, with an error line, when it cannot be written. `width` and `height` are the
    // screen's size at the start, which a replay starts with too.
    bool Open(const std::filesystem::path& file, int width, int height);
    // Before frame `frame` steps `frameTime` seconds with `inputs` handed to its input.
    void Frame(long long frame, float frameTime, std::span<const engine::PlayerInput> inputs);
    void Quit(long long frame);
    // Ends the file; false, with an error line, when a write failed.
    bool Close();

private:
    // A line to the file; the first failed write is said once, when the file ends.
    void Line(std::string_view text);

    std::filesystem::path file;
    // Never through a link, never waiting on a pipe, like the game's other output files.
    engine::OutputFile out;
    std::optional<float> frameTime;
    int width = 0, height = 0;
};
