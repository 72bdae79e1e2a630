// The game's executable: plays headless from the first scene of the build list with an input script, and
// prints the course of the shift and its summary; or plays in a window.
#include <fmt/format.h>

#include <CLI/CLI.hpp>
#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <exception>
#include <filesystem>
#include <functional>
#include <iostream>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "HeadlessRun.h"
#include "InputScript.h"
#include "app/shell/GameTypes.h"
#include "engine/AudioDevice.h"
#include "engine/Log.h"
#include "engine/Random.h"
#include "engine/SettingsStore.h"
#include "engine/TypeRegistry.h"
#include "engine/WavFileOutput.h"
#include "engine/WindowPresenter.h"

namespace {

struct Options {
    std::string content = GAME_CONTENT_DIR;
    std::string storePath;
    std::string input;
    std::string logPath;
    long long frames = 0;
    float frameTime = 1.0f / 30.0f;
    bool verbose = false;
    long long listTappable = -1;
    std::string seed;  // empty: the default seed
    bool window = false;
    std::vector<std::string> screenshots;  // FRAME:FILE
    std::string record;
    std::string audioOut;
};

// The engine's longest frame, as in a script: a longer frame time would play a different game than it says.
constexpr float kLongestFrame = InputScript::kLongestFrame;

// An option check whose failure is said in plain words, named by the option.
CLI::Validator Check(std::string words, std::function<bool(const std::string&)> ok) {
    return CLI::Validator([words, ok](std::string& value) { return ok(value) ? std::string() : words; }, "");
}

bool WholeNumber(const std::string& text) {
    if (text.empty()) return false;
    return std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

bool Seconds(const std::string& text) {
    char* end = nullptr;
    const double value = std::strtod(text.c_str(), &end);
    return !text.empty() && end && *end == '\0' && std::isfinite(value) && value > 0.0;
}

bool AtMostLongestFrame(const std::string& text) {
    return std::strtod(text.c_str(), nullptr) <= kLongestFrame + 1e-6;
}
bool AtLeastShortestFrame(const std::string& text) {
    return std::strtod(text.c_str(), nullptr) >= InputScript::kShortestFrame - 1e-9;
}

// The seed of "--seed": a whole number from 0 to 4294967295; none for anything else ("random" is the
// caller's).
std::optional<uint32_t> ParseSeed(const std::string& text) {
    uint32_t seed = 0;
    const char* end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, seed);
    if (text.empty() || error != std::errc() || stop != end) return std::nullopt;
    return seed;
}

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

// An environment variable that is set and not empty.
bool Set(const char* name) {
    const char* value = std::getenv(name);
    return value != nullptr && *value != '\0';
}

int Play(const Options& options) {
    uint32_t seed = engine::Random::kDefaultSeed;
    if (options.seed == "random") {
        // Said before anything else, so that this run can be played again with --seed N.
        seed = engine::Random::ClockSeed();
        std::cout << "Seed: " << seed << std::endl;
    } else if (!options.seed.empty()) {
        seed = *ParseSeed(options.seed);
    }

    engine::SettingsStore store;
    const std::filesystem::path storeFile = options.storePath.empty()
                                                ? engine::SettingsStore::DefaultPath()
                                                : std::filesystem::path(options.storePath);
    // Every line, information included, goes to the log file beside the store (or where --log says).
    const std::filesystem::path logFile = options.logPath.empty() ? storeFile.parent_path() / "Player.log"
                                                                  : std::filesystem::path(options.logPath);
    std::error_code ignored;
    if (options.logPath.empty() && !logFile.parent_path().empty())
        std::filesystem::create_directories(logFile.parent_path(), ignored);
    engine::Debug::SetLogFile(logFile);  // a file that cannot be written is said, and the game goes on
    std::error_code missing;
    const bool storeIsNew = !std::filesystem::exists(storeFile, missing);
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
    run.listTappableAt = options.listTappable;
    run.seed = seed;
    for (const std::string& text : options.screenshots) run.screenshots.push_back(*ReadScreenshot(text));
    run.record = options.record;
    run.storeFile = storeFile.string();
    run.storeIsNew = storeIsNew;
    std::unique_ptr<engine::WavFileOutput> audioFile;
    if (!options.audioOut.empty()) {
        if (!(audioFile = engine::WavFileOutput::Open(options.audioOut))) return 1;
        run.audio = audioFile.get();
    }
    std::unique_ptr<engine::WindowPresenter> window;
    std::unique_ptr<engine::AudioDevice> speakers;  // closed before the window ends SDL
    if (options.window) {
        // Without a display SDL's video drivers print their own failures first; the game's line says it
        // alone (a chosen SDL_VIDEODRIVER is tried as asked).
        const bool display = Set("DISPLAY") || Set("WAYLAND_DISPLAY") || Set("SDL_VIDEODRIVER");
        window = display ? engine::WindowPresenter::Open("Shift") : nullptr;
        if (!window) {
            if (!display || engine::WindowPresenter::LibraryLoaded())
                std::cerr
                    << "No display: --window needs a graphical session; run it on a virtual one with "
                       "xvfb-run (xvfb-run -a ./build/default/apps/game --window), or without --window\n";
            else
                std::cerr << "No SDL2 library (" << engine::WindowPresenter::LastError()
                          << "): --window needs libsdl2-2.0-0, which scripts/setup.sh installs\n";
            return 1;
        }
        run.window = true;
        run.presenter = window.get();
        std::string reason;
        if ((speakers = engine::AudioDevice::Open(reason)))
            run.audio = speakers.get();
        else
            engine::Debug::Log("No audio device (" + reason + "): the game plays silently");
    }
    const int code = run.Play(std::cout);
    store.Flush();
    if (audioFile && !audioFile->Close()) return 1;
    return code;
}

}  // namespace

int main(int argc, char** argv) {
    CLI::App cli{"Plays the game headless from its first scene, stepping frames with a fixed frame time."};
    Options options;
    cli.add_option("--content", options.content, "Content folder (scenes, resources, streaming assets)")
        ->type_name("DIR")
        ->check(CLI::ExistingDirectory)
        ->capture_default_str();
    cli.add_option(
           "--store", options.storePath,
           "Stored-settings file, made when missing (default: the user's data folder, shared by every "
           "clone; the run's first line names it)")
        ->type_name("FILE")
        ->check(Check("a file name, not empty", [](const std::string& v) { return !v.empty(); }));
    cli.add_option("--input", options.input,
                   "Input script to play (default: the build list's \"inputScript\")")
        ->type_name("FILE");
    cli.add_option(
           "--frames", options.frames,
           "Frames to play; 0 plays until the shift ends, capped at its service duration plus ten minutes")
        ->type_name("N")
        ->check(Check("a whole number, 0 or more", WholeNumber))
        ->capture_default_str();
    cli.add_option("--frame-time", options.frameTime, "Seconds per frame, at most 0.333 (default: 1/30)")
        ->type_name("S")
        ->check(Check("seconds, more than 0", Seconds))
        ->check(Check("at most 0.333 s (the engine's longest frame)", AtMostLongestFrame))
        ->check(Check("at least 0.001 s (the level clock's millisecond)", AtLeastShortestFrame));
    cli.add_option("--list-tappable", options.listTappable,
                   "After this many frames, list every active object a tap can reach, with its screen point, "
                   "and exit")
        ->type_name("N")
        ->check(Check("a whole number, 0 or more", WholeNumber));
    cli.add_flag("--verbose", options.verbose,
                 "Show information lines on the terminal too (always in the log file)");
    cli.add_option("--log", options.logPath, "Log file (default: Player.log beside the stored settings)")
        ->type_name("FILE")
        ->check(Check("a file name, not empty", [](const std::string& v) { return !v.empty(); }));
    cli.add_option(
           "--seed", options.seed,
           "Seed of the game's random draws: N (0 to 4294967295) replays a run; \"random\" seeds from "
           "the clock and prints \"Seed: N\" first (default: a fixed seed)")
        ->type_name("N|random")
        ->check(Check("a whole number from 0 to 4294967295, or \"random\"",
                      [](const std::string& v) { return v == "random" || ParseSeed(v).has_value(); }));
    CLI::Option* window = cli.add_flag(
        "--window", options.window,
        "Play in a window with the mouse (or touch) and keys, in real time at the fixed frame time");
    cli.add_option("--screenshot", options.screenshots,
                   "After frame FRAME, write what the screen shows to FILE (PNG); repeatable")
        ->type_name("FRAME:FILE")
        ->check(CLI::Validator(
            [](std::string& text) {
                return ReadScreenshot(text)
                           ? std::string()
                           : "'" + text + "' is not FRAME:FILE (a frame from 1, a colon, a file)";
            },
            ""));
    cli.add_option("--record", options.record,
                   "Write the window's input to FILE as an input script that --input plays back")
        ->type_name("FILE")
        ->needs(window);
    cli.add_option("--audio-out", options.audioOut,
                   "Write the game's sound, the whole run's mix, to FILE (WAV, 16-bit stereo at 48 kHz); the "
                   "same run writes the same bytes")
        ->check(Check("a file name, not empty", [](const std::string& v) { return !v.empty(); }))
        ->excludes(window);
    try {
        cli.parse(argc, argv);
    } catch (const CLI::ParseError& e) {
        return cli.exit(e);
    }
    engine::Debug::SetVerbose(options.verbose);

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
