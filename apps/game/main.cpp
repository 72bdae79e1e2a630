// The game's executable: boots the first scene of the build list and steps frames headless.
#include <fmt/format.h>

#include <CLI/CLI.hpp>
#include <exception>
#include <filesystem>
#include <iostream>

#include "DemoComponents.h"
#include "app/GameTypes.h"
#include "engine/BuildList.h"
#include "engine/Log.h"
#include "engine/Runtime.h"
#include "engine/SceneManager.h"
#include "engine/SettingsStore.h"
#include "engine/TypeRegistry.h"

namespace {

struct Options {
    std::string content = GAME_CONTENT_DIR;
    std::string storePath;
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
    const std::filesystem::path buildList = std::filesystem::path(options.content) / "build.json";
    if (!engine::ReadBuildList(buildList, scenes)) return 1;

    engine::Runtime runtime(options.content);
    runtime.Scenes().SetBuildList(scenes);
    runtime.Scenes().LoadScene(0);
    if (engine::Scene* first = runtime.Scenes().GetSceneByPath(scenes.front()); !first || first->loadFailed) {
        engine::Debug::LogError(fmt::format("The first scene '{}' of the build list {} could not be loaded",
                                            scenes.front(), buildList.string()));
        return 1;
    }
    long long played = 0;
    while (!runtime.QuitRequested() && (options.frames == 0 || played < options.frames)) {
        runtime.Step(options.frameTime);
        ++played;
    }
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
    cli.add_option("--frames", options.frames, "Frames to play; 0 plays until the game quits")
        ->check(CLI::NonNegativeNumber);
    cli.add_option("--frame-time", options.frameTime, "Seconds per frame")->check(CLI::PositiveNumber);
    CLI11_PARSE(cli, argc, argv);

    // Nothing thrown may reach the C++ runtime: it is said as an error line and the game exits with 1.
    try {
        return Play(options);
    } catch (const std::exception& e) {
        engine::Debug::LogError(fmt::format("The game stopped: {}", e.what()));
    } catch (...) {
        engine::Debug::LogError("The game stopped on an unknown error");
    }
    return 1;
}
