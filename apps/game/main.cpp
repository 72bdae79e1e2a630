// The game's executable: plays headless from the first scene of the build list with an input script, and
// prints the course of the shift and its summary; or plays in a window.
#include <fmt/format.h>

#include <CLI/CLI.hpp>
#include <charconv>
#include <exception>
#include <filesystem>
#include <iostream>
#include <memory>

#include "HeadlessRun.h"
#include "app/shell/GameTypes.h"
#include "engine/Log.h"
#include "engine/SettingsStore.h"
#include "engine/TypeRegistry.h"
#include "engine/WindowPresenter.h"

namespace {

struct Options {
    std::string content = GAME_CONTENT_DIR;
    std::string storePath;
    std::string input;
    long long frames = 0;
    float frameTime = 1.0f / 30.0f;
    bool window = false;
    std::vector<std::string> screenshots;  // FRAME:FILE
    std::string record;
};

// "FRAME:FILE" as a screenshot: a frame from 1, a colon, a file name; none when it is not one.
std::optional<Screenshot> ReadScreenshot(const std::string& text) {
    const auto colon = text.find(':');
    if (colon == std::string::npos || colon == 0 || colon + 1 >= text.size()) return std::nullopt;
    Screenshot shot;
    const char* end = text.data() + colon;
    auto [ptr, ec] = std::from_chars(text.data(), end, shot.frame);
    if (ec != std::errc() || ptr != end || shot.frame < 1) return std::nullopt;
    shot.file = text.substr(colon + 1);
    return shot;
}

int Play(const Options& options) {
    engine::SettingsStore store;
    const std::filesystem::path storeFile = options.storePath.empty()
                                                ? engine::SettingsStore::DefaultPath()
                                                : std::filesystem::path(options.storePath);
    if (!store.Open(storeFile)) {
        engine::Debug::LogError(
            fmt::format("The stored settings {} could not be opened", storeFile.string()));
        return 1;
    }
    engine::SettingsStore::SetCurrent(&store);
    struct Uninstall {
        ~Uninstall() { engine::SettingsStore::SetCurrent(nullptr); }
    } uninstall;

    auto& registry = engine::TypeRegistry::Global();
    RegisterGameTypes(registry);

    HeadlessRun run{options.content, options.input, options.frames, options.frameTime};
    for (const std::string& text : options.screenshots) run.screenshots.push_back(*ReadScreenshot(text));
    run.record = options.record;
    std::unique_ptr<engine::WindowPresenter> window;
    if (options.window) {
        window = engine::WindowPresenter::Open("Shift");
        if (!window) {
            if (engine::WindowPresenter::LibraryLoaded())
                std::cerr << "No display: --window needs a graphical session (or run without --window)\n";
            else
                std::cerr << "No SDL2 library (" << engine::WindowPresenter::LastError()
                          << "): --window needs libsdl2-2.0-0, which scripts/setup.sh installs\n";
            return 1;
        }
        run.window = true;
        run.presenter = window.get();
    }
    const int code = run.Play(std::cout);
    store.Flush();
    return code;
}

}  // namespace

int main(int argc, char** argv) {
    CLI::App cli{"Plays the game headless from its first scene, stepping frames with a fixed frame time."};
    Options options;
    cli.add_option("--content", options.content, "Content folder (scenes, resources, streaming assets)")
        ->check(CLI::ExistingDirectory);
    cli.add_option("--store", options.storePath, "Stored-settings file (default: the user's data folder)");
    cli.add_option("--input", options.input,
                   "Input script to play (default: the build list's \"inputScript\")");
    cli.add_option(
           "--frames", options.frames,
           "Frames to play; 0 plays until the shift ends, capped at its service duration plus ten minutes")
        ->check(CLI::NonNegativeNumber);
    cli.add_option("--frame-time", options.frameTime, "Seconds per frame")->check(CLI::PositiveNumber);
    CLI::Option* window = cli.add_flag(
        "--window", options.window,
        "Play in a window with the mouse (or touch) and keys, at the frame rate the game asks for");
    cli.add_option("--screenshot", options.screenshots,
                   "FRAME:FILE: after frame FRAME, write what the screen shows to FILE (PNG); repeatable")
        ->check(CLI::Validator(
            [](std::string& text) {
                return ReadScreenshot(text)
                           ? std::string()
                           : "'" + text + "' is not FRAME:FILE (a frame from 1, a colon, a file)";
            },
            "FRAME:FILE"));
    cli.add_option("--record", options.record,
                   "Write the window's input to FILE as an input script that --input plays back")
        ->needs(window);
    CLI11_PARSE(cli, argc, argv);

    // Every error, assert or exception line makes the exit code non-zero. Nothing thrown may reach the C++
    // runtime: it is said as an error line and the game exits with 1.
    engine::LogCapture log(false);
    const auto faults = [&log] {
        return log.Count(engine::LogType::Error) + log.Count(engine::LogType::Assert) +
               log.Count(engine::LogType::Exception);
    };
    try {
        const int code = Play(options);
        return code != 0 || faults() > 0 ? 1 : 0;
    } catch (const std::exception& e) {
        engine::Debug::LogError(fmt::format("The game stopped: {}", e.what()));
    } catch (...) {
        engine::Debug::LogError("The game stopped on an unknown error");
    }
    return 1;
}
