// The game's executable: plays headless from the first scene of the build list with an input script, and
// prints the course of the shift and its summary.
#include <fmt/format.h>

#include <CLI/CLI.hpp>
#include <exception>
#include <filesystem>
#include <iostream>
#include <optional>

#include "DemoComponents.h"
#include "InputScript.h"
#include "ScriptPlayer.h"
#include "ShiftLog.h"
#include "app/GameTypes.h"
#include "engine/BuildList.h"
#include "engine/FileRead.h"
#include "engine/Log.h"
#include "engine/Runtime.h"
#include "engine/SceneManager.h"
#include "engine/SettingsStore.h"
#include "engine/TypeRegistry.h"

namespace {

struct Options {
    std::string content = GAME_CONTENT_DIR;
    std::string storePath;
    std::string input;
    long long frames = 0;
    float frameTime = 1.0f / 30.0f;
};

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
    RegisterDemoTypes(registry);

    std::vector<std::string> scenes;
    std::string scriptName;
    const std::filesystem::path buildList = std::filesystem::path(options.content) / "build.json";
    if (!engine::ReadBuildList(buildList, scenes, &scriptName)) return 1;

    // The script: --input as given, else the build list's, inside the content folder.
    std::optional<std::filesystem::path> scriptFile;
    if (!options.input.empty())
        scriptFile = std::filesystem::path(options.input);
    else if (!scriptName.empty() &&
             !(scriptFile = engine::ContentFile(options.content, scriptName, "", "Input script")))
        return 1;
    InputScript script;
    if (scriptFile) {
        std::optional<InputScript> loaded = InputScript::Load(*scriptFile);
        if (!loaded) return 1;
        script = std::move(*loaded);
    }

    engine::Runtime runtime(options.content);
    ShiftLog shift(std::cout);
    ScriptPlayer player(runtime, std::move(script), scriptFile ? scriptFile->string() : std::string());
    runtime.Scenes().SetBuildList(scenes);
    runtime.Scenes().LoadScene(0);
    if (engine::Scene* first = runtime.Scenes().GetSceneByPath(scenes.front()); !first || first->loadFailed) {
        engine::Debug::LogError(fmt::format("The first scene '{}' of the build list {} could not be loaded",
                                            scenes.front(), buildList.string()));
        return 1;
    }
    long long played = 0;
    bool capped = false;
    while (!runtime.QuitRequested() && !shift.Ended()) {
        if (options.frames > 0 && played >= options.frames) break;
        // The default cap: the frames of the started level's service duration plus ten minutes.
        const double serviceSeconds = player.StartedServiceDuration().value_or(0) / 1000.0;
        const auto cap = static_cast<long long>((serviceSeconds + 600.0) / options.frameTime);
        if (options.frames == 0 && played >= cap) {
            capped = true;
            break;
        }
        player.Before(played);
        runtime.Step(options.frameTime);
        ++played;
    }
    if (capped)
        engine::Debug::LogError(fmt::format("The shift did not end within {} frames ({:.2f} s)", played,
                                            played * static_cast<double>(options.frameTime)));
    if (shift.Ended()) shift.PrintSummary();
    runtime.Quit();
    std::cout << fmt::format("Played {} frames ({:.2f} s)\n", played,
                             played * static_cast<double>(options.frameTime));
    store.Flush();
    return 0;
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
