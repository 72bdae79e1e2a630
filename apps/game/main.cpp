// The game's executable: plays headless from the first scene of the build list with an input script, and
// prints the course of the shift and its summary.
#include <fmt/format.h>

#include <CLI/CLI.hpp>
#include <charconv>
#include <cstdint>
#include <exception>
#include <filesystem>
#include <iostream>
#include <optional>
#include <string>

#include "HeadlessRun.h"
#include "app/shell/GameTypes.h"
#include "engine/Log.h"
#include "engine/Random.h"
#include "engine/SettingsStore.h"
#include "engine/TypeRegistry.h"

namespace {

struct Options {
    std::string content = GAME_CONTENT_DIR;
    std::string storePath;
    std::string input;
    long long frames = 0;
    float frameTime = 1.0f / 30.0f;
    std::string seed;  // empty: the default seed
};

// The seed of "--seed": a whole number from 0 to 4294967295; none for anything else ("random" is the
// caller's).
std::optional<uint32_t> ParseSeed(const std::string& text) {
    uint32_t seed = 0;
    const char* end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, seed);
    if (text.empty() || error != std::errc() || stop != end) return std::nullopt;
    return seed;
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
    if (options.seed == "random") {
        // Said first, so that this run can be played again with --seed N.
        run.seed = engine::Random::ClockSeed();
        std::cout << "Seed: " << run.seed << std::endl;
    } else if (!options.seed.empty()) {
        run.seed = *ParseSeed(options.seed);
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
    cli.add_option(
           "--seed", options.seed,
           "Seed of the game's random draws: N (0 to 4294967295) replays a run; \"random\" seeds from "
           "the clock and prints \"Seed: N\" first (default: a fixed seed)")
        ->check(CLI::Validator(
            [](std::string& text) {
                return text == "random" || ParseSeed(text)
                           ? std::string()
                           : "a whole number from 0 to 4294967295 or \"random\"";
            },
            "N|random"));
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
